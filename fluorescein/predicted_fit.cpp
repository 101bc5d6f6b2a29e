#include "fluorescein/predicted_fit.h"

#include "fluorescein/fit_pattern.h"

#include <algorithm>
#include <cmath>

namespace fluorescein {

namespace {

bool Within(double value, double least, double most)
{
    return std::isfinite(value) && value >= least && value <= most;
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
    , m_figures(MeasureFit(m_tears))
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

std::vector<IdealLens> IdealLenses(TrialFit fit, double first, double step, int steps)
{
    std::vector<IdealLens> lenses;
    for (int i = -steps; i <= steps; ++i) {
        fit.baseCurve = first + i * step;
        std::optional<IdealLens> lens;
        for (int grade = 0; grade < int(Assumed.edgeLift.size()); ++grade) {
            fit.edgeLiftIndex = grade;
            const std::optional<PredictedFit> prediction = PredictedFit::of(fit);
            if (!prediction)
                break;
            const FitPattern pattern = NameFitPattern(prediction->figures());
            // The grade moves the edge alone: a centre that is not ideal with
            // one is not with any.
            if (pattern.central != CentralPattern::Ideal)
                break;
            if (!lens)
                lens = IdealLens{fit.baseCurve, {}};
            if (pattern.peripheral == PeripheralPattern::Ideal)
                lens->grades.push_back(grade);
        }
        if (lens)
            lenses.push_back(*lens);
    }
    return lenses;
}

} // namespace fluorescein
