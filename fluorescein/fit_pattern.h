#pragma once

// Which reference photograph a fit resembles, named from the model's own
// figures the way a fitter reads the pattern: first the centre (which of the
// central fit window's photographs, or the ideal), then the edge (which of the
// peripheral fit window's).

#include "fluorescein/tear_layer.h"

namespace fluorescein {

enum class CentralPattern { Flat, Ideal, Steep, Toric };
enum class PeripheralPattern { Tight, Ideal, Loose };

struct FitPattern
{
    CentralPattern central;
    PeripheralPattern peripheral;
};

// The figures the names are read from, all measured from the lens centre.
struct PatternFigures
{
    double centre = 0;       // µm under the lens centre
    double pupilLeast = 0;   // µm, the thinnest film within PupilZone
    double centralLeast = 0; // µm, the thinnest film within CentralZone
    // Where the cornea's flatter meridian is thinnest beyond CentralZone, the
    // film there (both sides, mean) and along the steeper meridian at the same
    // distance (both sides, the thinner one). With the rule, and on a
    // spherical cornea, the flatter meridian is the horizontal one.
    double flatterLeast = 0;
    double steeperThere = 0;
    double edgeClearance = 0; // µm under the lens edge, left and right, mean
};

// Half-widths, in mm: the pupil of the reference eye (3.6 mm across), and the
// central 5 mm a fitter judges the alignment of an optic zone by.
inline constexpr double PupilZone = 1.8;
inline constexpr double CentralZone = 2.5;

PatternFigures MeasurePattern(const TearLayer &tears);
FitPattern NameFitPattern(const PatternFigures &figures);
FitPattern NameFitPattern(const TearLayer &tears);

// For reports and test names: "flat", "ideal", "steep", "toric"; "tight",
// "ideal", "loose".
const char *PatternName(CentralPattern pattern);
const char *PatternName(PeripheralPattern pattern);

} // namespace fluorescein
