#include "fluorescein/fit_pattern.h"

#include "fluorescein/photo_renderer.h"
#include "fluorescein/reference_scenes.h"

#include <cmath>

namespace fluorescein {

namespace {

PatternFeatures SceneFeatures(const QString &name)
{
    for (const Scene &scene : ReferenceScenes()) {
        if (scene.name == name)
            return Features(MeasureFit(TearLayer(scene.fit)));
    }
    Q_UNREACHABLE();
}

double Halfway(double a, double b)
{
    return (a + b) / 2;
}

} // namespace

PatternFeatures Features(const FitFigures &figures)
{
    const auto brightness = [&figures](Side side) {
        return FilmBrightness(figures.atBandReach[side]);
    };
    PatternFeatures features;
    features.centre = FilmBrightness(figures.centre);
    features.band = std::abs((brightness(Up) + brightness(Down)) / 2
                             - (brightness(Left) + brightness(Right)) / 2);
    features.edgeBand = SideMean(figures.edgeBand);
    return features;
}

const PatternBoundaries &Boundaries()
{
    static const PatternBoundaries boundaries = [] {
        const PatternFeatures ideal = SceneFeatures(QStringLiteral("ideal_fit"));
        const PatternFeatures flat = SceneFeatures(QStringLiteral("central_flat"));
        const PatternFeatures steep = SceneFeatures(QStringLiteral("central_steep"));
        const PatternFeatures toric = SceneFeatures(QStringLiteral("toric_cornea"));
        const PatternFeatures tight = SceneFeatures(QStringLiteral("peripheral_tight"));
        const PatternFeatures loose = SceneFeatures(QStringLiteral("peripheral_loose"));
        return PatternBoundaries{Halfway(ideal.centre, flat.centre),
                                 Halfway(ideal.centre, steep.centre),
                                 Halfway(ideal.band, toric.band),
                                 Halfway(ideal.edgeBand, tight.edgeBand),
                                 Halfway(ideal.edgeBand, loose.edgeBand)};
    }();
    return boundaries;
}

FitPattern NameFitPattern(const PatternFeatures &seen, const PatternBoundaries &at)
{
    FitPattern pattern{CentralPattern::Ideal, PeripheralPattern::Ideal};
    if (seen.band > at.toricBand)
        pattern.central = CentralPattern::Toric;
    else if (seen.centre < at.flatCentre)
        pattern.central = CentralPattern::Flat;
    else if (seen.centre > at.steepCentre)
        pattern.central = CentralPattern::Steep;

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

} // namespace fluorescein
