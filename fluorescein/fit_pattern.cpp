/*
 * Names a fit's pattern. Features reduces FitFigures to the centre's brightness, the difference
 * between vertical and horizontal brightness at BandReach, and the mean side edge band.
 * NameFitPattern sets these against the fixed boundaries, once for the centre and once for the
 * periphery. PatternName and ResemblingPhoto turn the result into a word or a reference
 * photograph.
 */
#include "fluorescein/fit_pattern.h"

#include "fluorescein/slit_lamp_camera.h"

#include <cmath>

namespace fluorescein {

PatternFeatures Features(const FitFigures &figures)
{
    const auto brightness = [&figures](Side side) {
        return FilmBrightness(figures.atBandReach[side]);
    };
    PatternFeatures features;
    features.centre = FilmBrightness(figures.centre);
    // Absolute, so either meridian being brighter counts as a band.
    features.band = std::abs((brightness(Up) + brightness(Down)) / 2
                             - (brightness(Left) + brightness(Right)) / 2);
    features.edgeBand = SideMean(figures.edgeBand);
    return features;
}

const PatternBoundaries &Boundaries()
{
    // Halfway between the ideal scene's feature and each fault scene's, as
    // tst_fit_pattern measures them afresh on the six scenes: a changed
    // photograph fails it until these follow. Settling the six lenses here
    // instead cost the predicted fit's first opening some 40 ms.
    static constexpr PatternBoundaries boundaries{
        .flatCentre = 0.085959449770100449,
        .steepCentre = 0.33815114894732745,
        .toricBand = 0.38104795466776059,
        .tightEdge = 0.19800000000000015,
        .looseEdge = 0.51100000000000034,
    };
    return boundaries;
}

FitPattern NameFitPattern(const PatternFeatures &seen, const PatternBoundaries &at)
{
    FitPattern pattern{CentralPattern::Ideal, PeripheralPattern::Ideal};
    // The band is tested first, so a toric cornea is named toric whatever its centre's brightness.
    if (seen.band > at.toricBand)
        pattern.central = CentralPattern::Toric;
    else if (seen.centre < at.flatCentre)
        pattern.central = CentralPattern::Flat;
    else if (seen.centre > at.steepCentre)
        pattern.central = CentralPattern::Steep;

    // Strict comparisons: a value on a boundary stays ideal. An edge band of 0.3 mm, between 0.198
    // and 0.511, is ideal.
    if (seen.edgeBand < at.tightEdge)
        pattern.peripheral = PeripheralPattern::Tight;
    else if (seen.edgeBand > at.looseEdge)
        pattern.peripheral = PeripheralPattern::Loose;
    return pattern;
}

FitPattern NameFitPattern(const FitFigures &figures)
{
    return NameFitPattern(Features(figures), Boundaries());
}

FitPattern NameFitPattern(const TearLayer &tears)
{
    return NameFitPattern(MeasureFit(tears));
}

const char *PatternName(CentralPattern pattern)
{
    switch (pattern) {
    case CentralPattern::Flat:
        return "flat";
    case CentralPattern::Ideal:
        return "ideal";
    case CentralPattern::Steep:
        return "steep";
    case CentralPattern::Toric:
        return "toric";
    }
    return "";
}

const char *PatternName(PeripheralPattern pattern)
{
    switch (pattern) {
    case PeripheralPattern::Tight:
        return "tight";
    case PeripheralPattern::Ideal:
        return "ideal";
    case PeripheralPattern::Loose:
        return "loose";
    }
    return "";
}

FitPhoto ResemblingPhoto(const FitPattern &pattern)
{
    // A central fault chooses the photograph; the periphery decides only when the centre is ideal.
    switch (pattern.central) {
    case CentralPattern::Flat: return FitPhoto::central_flat;
    case CentralPattern::Steep: return FitPhoto::central_steep;
    case CentralPattern::Toric: return FitPhoto::toric_cornea;
    case CentralPattern::Ideal: break;
    }
    switch (pattern.peripheral) {
    case PeripheralPattern::Tight: return FitPhoto::peripheral_tight;
    case PeripheralPattern::Loose: return FitPhoto::peripheral_loose;
    case PeripheralPattern::Ideal: break;
    }
    return FitPhoto::ideal_fit;
}

} // namespace fluorescein
