#include "fluorescein/fit_pattern.h"

#include "fluorescein/slit_lamp_camera.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace fluorescein {

namespace {

// Thinner than this the film looks dark: the lens bears there. Over the pupil
// that is a flat lens resting on the apex. A ring of light bearing between the
// pupil and the central zone's edge is how an aspheric lens aligns on a flatter
// cornea: still ideal.
constexpr double BearingFilm = Assumed.visibleFilm;

// Thicker than this under the centre the film reads as a pool: a steep lens.
// The alignment film is some 25-35 µm and each 0.10 mm steeper adds 15-20 µm
// there, so a lens one step steeper than alignment passes it and reads steep,
// as the guide's step expects.
constexpr double PoolFilm = 45;

// The band pattern: dark at both ends of the flatter meridian, near the edge,
// while the steeper meridian at the same distance glows at least half as
// bright as a pool. A spherical cornea bears or clears all round, so only
// toricity parts the two.
double BandFilm()
{
    return HalfBrightnessFilm();
}

// The film under the lens edge, µm. Thinner than where bearing starts, the edge
// rests on the cornea and only the meniscus shows, a thin bright line.
constexpr double TightEdge = BearingFilm;
// Thicker than this the band is a fault: one and a half times the 120 µm that
// ends the usual axial edge clearance of a standard lift. Beyond some 150 µm
// the film glows as bright as a pool, so the band widens into the lens.
constexpr double LooseEdge = 180;

} // namespace

PatternFigures MeasurePattern(const TearLayer &tears)
{
    PatternFigures figures;
    figures.centre = tears.thickness({0, 0});

    figures.pupilLeast = std::numeric_limits<double>::max();
    figures.centralLeast = std::numeric_limits<double>::max();
    const int rings = 10;
    const int spokes = 24;
    for (int ring = 0; ring <= rings; ++ring) {
        const double r = CentralZone * ring / rings;
        for (int spoke = 0; spoke < (ring == 0 ? 1 : spokes); ++spoke) {
            const double angle = 2 * std::numbers::pi * spoke / spokes;
            const QPointF at = QPointF(std::cos(angle), std::sin(angle)) * r;
            // A bubble is air under the lens, not the lens on the cornea.
            if (tears.bubble(at) > 0)
                continue;
            const double film = tears.thickness(at);
            figures.centralLeast = std::min(figures.centralLeast, film);
            if (r <= PupilZone)
                figures.pupilLeast = std::min(figures.pupilLeast, film);
        }
    }

    // Against the rule the band turns with the cornea: it lies along the
    // vertical meridian, the flatter one there.
    const Cornea &cornea = tears.model().cornea;
    const bool flatterIsVertical = cornea.steepRadius > cornea.flatRadius;
    const auto flatter = [flatterIsVertical](double r) {
        return flatterIsVertical ? QPointF(0, r) : QPointF(r, 0);
    };
    const auto steeper = [flatterIsVertical](double r) {
        return flatterIsVertical ? QPointF(r, 0) : QPointF(0, r);
    };
    const double edge = tears.model().lens.radius();
    const double step = 0.05;
    figures.flatterLeast = std::numeric_limits<double>::max();
    for (double r = CentralZone; r <= edge; r += step) {
        const double along = (tears.thickness(flatter(-r)) + tears.thickness(flatter(r))) / 2;
        if (along < figures.flatterLeast) {
            figures.flatterLeast = along;
            figures.steeperThere =
                std::min(tears.thickness(steeper(-r)), tears.thickness(steeper(r)));
        }
    }

    // The edge is judged left and right whichever way the cornea lies, as the
    // photographs show it: the lids cover the top of the lens and gravity
    // pools the tears at its bottom.
    figures.edgeClearance = (tears.thickness({-edge, 0}) + tears.thickness({edge, 0})) / 2;
    return figures;
}

FitPattern NameFitPattern(const PatternFigures &figures)
{
    FitPattern pattern{CentralPattern::Ideal, PeripheralPattern::Ideal};
    if (figures.flatterLeast < BearingFilm && figures.steeperThere >= BandFilm())
        pattern.central = CentralPattern::Toric;
    else if (figures.pupilLeast < BearingFilm)
        pattern.central = CentralPattern::Flat;
    else if (figures.centre > PoolFilm)
        pattern.central = CentralPattern::Steep;

    if (figures.edgeClearance < TightEdge)
        pattern.peripheral = PeripheralPattern::Tight;
    else if (figures.edgeClearance > LooseEdge)
        pattern.peripheral = PeripheralPattern::Loose;
    return pattern;
}

FitPattern NameFitPattern(const TearLayer &tears)
{
    return NameFitPattern(MeasurePattern(tears));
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
