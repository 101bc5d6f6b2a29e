/*
 * Measures a TearLayer's film for the pattern names. MeasureFit samples tears.thickness on rings
 * and spokes of the central zone, at the four half-meridians, all round the lens edge and along
 * both diameters. FilmAlong gives each diameter's evenly spaced profile, which Bearing turns into
 * bearing zones. EdgeBand walks inwards from past the edge, and SideMean averages the left and
 * right readings.
 */
#include "fluorescein/fit_figures.h"

#include "fluorescein/slit_lamp_camera.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace fluorescein {

namespace {

// Stretches of a profile thinner than Assumed.visibleFilm, their ends placed
// where the film crosses it between two points.
std::vector<Zone> Bearing(const std::vector<FilmPoint> &profile)
{
    const double threshold = Assumed.visibleFilm;
    auto crossing = [threshold](const FilmPoint &a, const FilmPoint &b) {
        // Linear interpolation: 30 µm at 1.00 mm and 10 µm at 1.01 mm cross a 20 µm threshold at
        // 1.005 mm. Called only between a point at or above the threshold and one below it, so the
        // divisor is never zero.
        return a.mm + (b.mm - a.mm) * (threshold - a.micrometres) / (b.micrometres - a.micrometres);
    };
    std::vector<Zone> zones;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        if (profile[i].micrometres >= threshold)
            continue;
        // A thin first point starts the zone at the profile's own start.
        const double from = i == 0 ? profile[i].mm : crossing(profile[i - 1], profile[i]);
        std::size_t j = i;
        while (j + 1 < profile.size() && profile[j + 1].micrometres < threshold)
            ++j;
        // A zone still thin at the last point ends there.
        const double to = j + 1 == profile.size() ? profile[j].mm
                                                  : crossing(profile[j], profile[j + 1]);
        zones.push_back({from, to});
        // The loop's ++i then resumes just past the zone.
        i = j;
    }
    return zones;
}

} // namespace

std::vector<FilmPoint> FilmAlong(const TearLayer &tears, QPointF direction, double from,
                                 double to, double step)
{
    // The nearest whole number of steps, stretched to end on `to` exactly: a
    // last point past a lens edge would read the meniscus as film.
    const int count = std::max(1, int(std::lround(std::abs(to - from) / step)));
    std::vector<FilmPoint> points;
    points.reserve(std::size_t(count) + 1);
    for (int i = 0; i <= count; ++i) {
        // From -5 to 5 mm at 0.01 mm: 1000 steps, 1001 points.
        const double mm = from + (to - from) * i / count;
        points.push_back({mm, tears.thickness(direction * mm)});
    }
    return points;
}

double EdgeBand(const TearLayer &tears, QPointF direction)
{
    const double half = HalfBrightnessFilm();
    const double edge = tears.model().lens.radius();
    // Inwards from well beyond the meniscus to the first dark stretch.
    const double step = 0.002;
    // A 4.6 mm radius gives 5.6 / 0.002 = 2800 steps.
    const int count = int(std::lround((edge + 1) / step));
    double width = 0;
    for (int i = 0; i <= count; ++i) {
        const double mm = (edge + 1) * (count - i) / count;
        // Dark samples before the first bright one are passed over; after it, the first dark
        // sample ends the band, so only one unbroken bright stretch is counted.
        if (tears.thickness(direction * mm) >= half)
            width += step;
        else if (width > 0)
            break;
    }
    return width;
}

FitFigures MeasureFit(const TearLayer &tears)
{
    FitFigures figures;
    figures.centre = tears.thickness({0, 0});

    // Start at the largest double so the first sample wins; if bubbles cover every sample they
    // stay there.
    figures.pupilLeast = std::numeric_limits<double>::max();
    figures.centralLeast = std::numeric_limits<double>::max();
    const int rings = 10;
    const int spokes = 24;
    for (int ring = 0; ring <= rings; ++ring) {
        const double r = CentralZone * ring / rings;
        // Ring 0 is the centre, sampled once: 241 points, rings 0.25 mm apart.
        for (int spoke = 0; spoke < (ring == 0 ? 1 : spokes); ++spoke) {
            const double angle = 2 * std::numbers::pi * spoke / spokes;
            const QPointF at = QPointF(std::cos(angle), std::sin(angle)) * r;
            // A bubble is air under the lens, not the lens on the cornea.
            if (tears.bubble(at) > 0)
                continue;
            const double film = tears.thickness(at);
            figures.centralLeast = std::min(figures.centralLeast, film);
            // Rings 0 to 7, out to 1.75 mm, fall within the pupil.
            if (r <= PupilZone)
                figures.pupilLeast = std::min(figures.pupilLeast, film);
        }
    }

    const double edge = tears.model().lens.radius();
    for (std::size_t side = 0; side < Sides.size(); ++side) {
        figures.atBandReach[side] = tears.thickness(Sides[side] * (BandReach * edge));
        figures.edgeClearance[side] = tears.thickness(Sides[side] * edge);
        figures.edgeBand[side] = EdgeBand(tears, Sides[side]);
    }
    const int count = 72;
    figures.edgeLeast = std::numeric_limits<double>::max();
    // 72 samples, one every 5 degrees.
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * i / count;
        const double film = tears.thickness(QPointF(std::cos(angle), std::sin(angle)) * edge);
        figures.edgeLeast = std::min(figures.edgeLeast, film);
        figures.edgeMost = std::max(figures.edgeMost, film);
    }

    const double step = 0.01;
    figures.horizontalBearing = Bearing(FilmAlong(tears, {1, 0}, -edge, edge, step));
    figures.verticalBearing = Bearing(FilmAlong(tears, {0, 1}, -edge, edge, step));
    // Stays 0 with no bubbles.
    for (const Bubble &bubble : tears.model().bubbles)
        figures.bubble = std::max(figures.bubble, 2 * bubble.radius);
    return figures;
}

double SideMean(const std::array<double, 4> &perSide)
{
    return (perSide[Left] + perSide[Right]) / 2;
}

} // namespace fluorescein
