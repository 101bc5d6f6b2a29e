#include "fluorescein/predicted_fit.h"

#include "fluorescein/fit_pattern.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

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

namespace {

// Where along a scale of positions, from `start` within [least, most], the
// verdict reads ideal (0); elsewhere it says which way ideal lies (-1 towards
// least, +1 towards most). Names along the scales of base curve and grade are
// ordered (flat, ideal, steep; tight, ideal, loose), so the ideal positions
// are one run: walked to rather than all tried, since each try settles a lens.
std::optional<std::pair<int, int>> IdealRun(int start, int least, int most,
                                            const std::function<int(int)> &verdict)
{
    std::map<int, int> seen;
    const auto at = [&](int position) {
        const auto found = seen.find(position);
        return found != seen.end() ? found->second : seen[position] = verdict(position);
    };
    int position = start;
    const int direction = at(position);
    while (at(position) != 0) {
        position += direction;
        // Off the scale, or past the ideal without meeting it.
        if (position < least || position > most || at(position) == -direction)
            return std::nullopt;
    }
    int first = position;
    int last = position;
    while (first > least && at(first - 1) == 0)
        --first;
    while (last < most && at(last + 1) == 0)
        ++last;
    return std::pair(first, last);
}

} // namespace

std::vector<IdealLens> IdealLenses(TrialFit fit, double first, double step, int steps)
{
    const int standard = 2;
    // Each lens tried settles on the cornea; a base curve's Standard lens is
    // judged for its centre and again for its edge, so both names are kept.
    std::map<std::pair<int, int>, std::optional<FitPattern>> tried;
    const auto pattern = [&](int i, int grade) -> const std::optional<FitPattern> & {
        const auto found = tried.find({i, grade});
        if (found != tried.end())
            return found->second;
        TrialFit lens = fit;
        lens.baseCurve = first + i * step;
        lens.edgeLiftIndex = grade;
        std::optional<FitPattern> named;
        if (const std::optional<PredictedFit> prediction = PredictedFit::of(lens))
            named = NameFitPattern(prediction->figures());
        return tried[{i, grade}] = named;
    };
    // Each base curve judged with Standard: the grade moves the edge alone.
    const auto centre = [&](int i) {
        const std::optional<FitPattern> &named = pattern(i, standard);
        if (!named)
            return 0 < i ? -1 : 1;
        switch (named->central) {
        case CentralPattern::Ideal:
            return 0;
        case CentralPattern::Flat:
            return -1; // steeper: a smaller base curve
        case CentralPattern::Steep:
        case CentralPattern::Toric:
            return 1;
        }
        return 0;
    };
    std::vector<IdealLens> lenses;
    const std::optional<std::pair<int, int>> curves = IdealRun(0, -steps, steps, centre);
    if (!curves)
        return lenses;
    for (int i = curves->first; i <= curves->second; ++i) {
        IdealLens lens{first + i * step, {}};
        // Every grade places where Standard did: the grade is no limit of the model.
        const auto edge = [&](int grade) {
            switch (pattern(i, grade)->peripheral) {
            case PeripheralPattern::Ideal:
                return 0;
            case PeripheralPattern::Tight:
                return -1; // more lift: towards "Flat 2.0", the start of the scale
            case PeripheralPattern::Loose:
                return 1;
            }
            return 0;
        };
        if (const auto grades = IdealRun(standard, 0, int(Assumed.edgeLift.size()) - 1, edge)) {
            for (int grade = grades->first; grade <= grades->second; ++grade)
                lens.grades.push_back(grade);
        }
        lenses.push_back(lens);
    }
    return lenses;
}

} // namespace fluorescein
