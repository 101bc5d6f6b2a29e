#pragma once

// Which reference photograph a fit resembles, named the way a fitter reads the
// pattern: by comparing it with the photographs. First the centre (which of
// the central fit window's photographs, or the ideal), then the edge (which of
// the peripheral fit window's). Each feature is measured on the six reference
// scenes themselves, and each boundary lies halfway between the ideal and a
// fault scene: a change to a photograph fails the test that measures them
// until the boundaries follow it.

#include "fluorescein/fit_figures.h"
#include "pictures/fit_photo.h"

namespace fluorescein {

enum class CentralPattern { Flat, Ideal, Steep, Toric };
enum class PeripheralPattern { Tight, Ideal, Loose };

struct FitPattern
{
    CentralPattern central;
    PeripheralPattern peripheral;
};

// The features the names compare, read from a fit's figures.
struct PatternFeatures
{
    // How bright the film under the lens centre looks, 0 for none to 1 for a
    // thick pool (FilmBrightness).
    double centre = 0;
    // How much brighter one meridian looks than the other at BandReach of the
    // radius: above and below against left and right, each the mean of its
    // two sides, either way round.
    double band = 0;
    double edgeBand = 0; // mm, the edge band at half brightness, left and right, mean
};

PatternFeatures Features(const FitFigures &figures);

// Each halfway between the ideal photograph's feature and a fault's.
struct PatternBoundaries
{
    double flatCentre;  // darker centres bear as `central_flat` does
    double steepCentre; // brighter ones pool as `central_steep` does
    double toricBand;   // stronger contrasts show `toric_cornea`'s band
    double tightEdge;   // narrower edge bands look like `peripheral_tight`
    double looseEdge;   // wider ones like `peripheral_loose`
};

// As measured on the reference scenes (tst_fit_pattern measures them again).
const PatternBoundaries &Boundaries();

// The nearest photograph by each feature: the band first, since it pools
// through the centre as a steep lens does, then the centre, then the edge.
FitPattern NameFitPattern(const PatternFeatures &features, const PatternBoundaries &boundaries);
FitPattern NameFitPattern(const FitFigures &figures);
FitPattern NameFitPattern(const TearLayer &tears);

// The reference photograph a fit looks like: a central fault first, as the
// guide asks about the centre before the periphery.
FitPhoto ResemblingPhoto(const FitPattern &pattern);

// For reports and test names: "flat", "ideal", "steep", "toric"; "tight",
// "ideal", "loose".
const char *PatternName(CentralPattern pattern);
const char *PatternName(PeripheralPattern pattern);

} // namespace fluorescein
