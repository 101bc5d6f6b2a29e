#include "fluorescein/predicted_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace fluorescein {

namespace {

bool Within(double value, double least, double most)
{
    return std::isfinite(value) && value >= least && value <= most;
}

// Stretches of a profile thinner than Assumed.visibleFilm, their ends placed
// where the film crosses it between two points.
std::vector<Zone> Bearing(const std::vector<FilmPoint> &profile)
{
    const double threshold = Assumed.visibleFilm;
    auto crossing = [threshold](const FilmPoint &a, const FilmPoint &b) {
        return a.mm + (b.mm - a.mm) * (threshold - a.micrometres) / (b.micrometres - a.micrometres);
    };
    std::vector<Zone> zones;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        if (profile[i].micrometres >= threshold)
            continue;
        const double from = i == 0 ? profile[i].mm : crossing(profile[i - 1], profile[i]);
        std::size_t j = i;
        while (j + 1 < profile.size() && profile[j + 1].micrometres < threshold)
            ++j;
        const double to = j + 1 == profile.size() ? profile[j].mm
                                                  : crossing(profile[j], profile[j + 1]);
        zones.push_back({from, to});
        i = j;
    }
    return zones;
}

} // namespace

std::optional<PredictedFit> PredictedFit::of(const TrialFit &fit)
{
    if (!Within(fit.flatK, LeastRadius, MostRadius) || !Within(fit.steepK, LeastRadius, MostRadius)
        || !Within(fit.baseCurve, LeastRadius, MostRadius)
        || !Within(fit.diameter, LeastDiameter, MostDiameter)
        || !Within(fit.asphericity, LeastAsphericity, MostAsphericity) || fit.edgeLiftIndex < 0
        || fit.edgeLiftIndex >= int(Assumed.edgeLift.size()))
        return std::nullopt;

    FitModel model;
    // The cornea's conic must reach past the lens wherever it rides: an oblate
    // one closes before its radius does.
    const double steepest = std::min(fit.flatK, fit.steepK);
    const double reach = fit.diameter / 2 + Length(model.lensCentre) + 1;
    if ((1 + fit.asphericity) * reach * reach >= steepest * steepest)
        return std::nullopt;
    // The cornea's radii are by meridian: horizontal, then vertical.
    const double flatter = std::max(fit.flatK, fit.steepK);
    const double steeper = std::min(fit.flatK, fit.steepK);
    const bool withTheRule = fit.steepMeridian == SteepMeridian::Vertical;
    model.cornea.flatRadius = withTheRule ? flatter : steeper;
    model.cornea.steepRadius = withTheRule ? steeper : flatter;
    model.cornea.asphericity = fit.asphericity;
    model.lens.baseCurve = fit.baseCurve;
    model.lens.diameter = fit.diameter;
    model.lens.opticZone = fit.diameter - Assumed.opticZoneMargin;
    model.lens.edgeLift = Assumed.edgeLift[std::size_t(fit.edgeLiftIndex)];
    return PredictedFit(model);
}

PredictedFit::PredictedFit(const FitModel &model)
    : m_tears(model)
{}

QImage PredictedFit::render(SlitLampCamera &camera, QSize size) const
{
    return camera.photograph(m_tears, size);
}

std::vector<FilmPoint> PredictedFit::horizontalProfile(double step) const
{
    const double edge = m_tears.model().lens.radius();
    return FilmAlong(m_tears, {1, 0}, -edge, edge, step);
}

std::vector<FilmPoint> PredictedFit::verticalProfile(double step) const
{
    const double edge = m_tears.model().lens.radius();
    return FilmAlong(m_tears, {0, 1}, -edge, edge, step);
}

PredictedFigures PredictedFit::figures() const
{
    PredictedFigures figures;
    figures.centralClearance = m_tears.thickness({0, 0});
    const double edge = m_tears.model().lens.radius();
    const int count = 72;
    figures.edgeClearanceLeast = std::numeric_limits<double>::max();
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * i / count;
        const double film = m_tears.thickness(QPointF(std::cos(angle), std::sin(angle)) * edge);
        figures.edgeClearance += film / count;
        figures.edgeClearanceLeast = std::min(figures.edgeClearanceLeast, film);
        figures.edgeClearanceMost = std::max(figures.edgeClearanceMost, film);
    }
    const double step = 0.01;
    figures.horizontalBearing = Bearing(horizontalProfile(step));
    figures.verticalBearing = Bearing(verticalProfile(step));
    return figures;
}

} // namespace fluorescein
