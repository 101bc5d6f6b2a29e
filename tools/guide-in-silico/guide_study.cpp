/*
 * Builds the study population and, for each cornea, follows the guide through the model. The first
 * base curve comes from the K readings formatted as text. Each prediction is then named by the
 * reference photograph it resembles, and the guide's step for that photograph moves the base curve
 * by BaseCurveStep. This stops on a referral, a failed prediction, an ideal centre or MostLenses
 * lenses. An ideal centre hands the last lens to FollowTheEdge, which walks the edge lift index.
 * Summarise then counts the finished runs by their end and by lenses tried.
 */
#include "guide_study.h"

#include "calc/base_curve.h"
#include "calc/fitting_state.h"
#include "calc/numeric_fields.h"
#include "fluorescein/predicted_fit.h"
#include "guide/photograph_meanings.h"

using namespace fluorescein;

std::vector<StudyCornea> StudyPopulation()
{
    std::vector<StudyCornea> population;
    // Integer tenths avoid piling up a floating step, so 72 gives exactly 7.20. That makes 13 K
    // values × 6 toricities × 5 Q values = 390 corneas.
    for (int k = 72; k <= 84; ++k) {
        for (const double toricity : {0.0, 0.1, 0.2, 0.3, 0.4, 0.6}) {
            for (const double q : {-0.45, -0.35, -0.25, -0.15, -0.05})
                population.push_back({k / 10.0, toricity, q});
        }
    }
    return population;
}

namespace {

// The guide's step for the photograph the pattern resembles.
GuideStep StepFor(const FitPattern &pattern)
{
    // Every step decision in both loops goes through this, so changing the photograph-to-step
    // table changes the whole study.
    return MeaningOf(ResemblingPhoto(pattern)).step;
}

// More edge lift is a grade towards "Flat 2.0" (the start of the scale), less
// towards "Steep -1.0".
void FollowTheEdge(TrialFit fit, GuideRun &run)
{
    // fit is a copy, so moving its index here leaves the caller's trial lens alone. The loop ends
    // when the index leaves [0, grades), when a prediction fails, or when a grade reads ideal.
    const int grades = int(Assumed.edgeLift.size());
    while (fit.edgeLiftIndex >= 0 && fit.edgeLiftIndex < grades) {
        const std::optional<PredictedFit> prediction = PredictedFit::of(fit);
        if (!prediction)
            return;
        // The centre read ideal on this lens: the periphery's photographs name it.
        const FitPattern pattern{CentralPattern::Ideal,
                                 NameFitPattern(prediction->figures()).peripheral};
        // grades and edges grow together, one entry per prediction, so grades.back() is the last
        // grade tried.
        run.grades.push_back(fit.edgeLiftIndex);
        run.edges.push_back(pattern.peripheral);
        switch (StepFor(pattern)) {
        case GuideStep::IncreasedEdgeLift:
            run.edgeEnd = EdgeEnd::StillTight;
            // A lower index is a grade towards "Flat 2.0", so a tight periphery walks down the
            // scale. Stepping below 0 exits with edgeEnd still StillTight.
            --fit.edgeLiftIndex;
            break;
        case GuideStep::DecreasedEdgeLift:
            run.edgeEnd = EdgeEnd::StillLoose;
            // Stepping past the last grade exits with edgeEnd still StillLoose.
            ++fit.edgeLiftIndex;
            break;
        default:
            run.edgeEnd = EdgeEnd::Ideal;
            return;
        }
    }
}

} // namespace

GuideRun FollowTheGuide(const StudyCornea &cornea)
{
    GuideRun run;
    run.cornea = cornea;
    // The readings as the practitioner types them, through the guide's own rule.
    QString flatK = FormatTwoPlaces(cornea.flatK);
    // With the rule the steep K is the flatter reading minus the toricity: 7.80 and 0.3 give
    // "7.80" and "7.50".
    QString steepK = FormatTwoPlaces(cornea.flatK - cornea.toricity);
    const Checked<double> first = InitialBaseCurve(flatK, steepK);
    if (!first.ok())
        return run;

    TrialFit fit;
    fit.flatK = cornea.flatK;
    // The model gets the unformatted numbers; only the first base curve passes through the
    // two-place text.
    fit.steepK = cornea.flatK - cornea.toricity;
    fit.baseCurve = first.value();
    fit.diameter = 9.60;
    // The starting grade, as the index FollowTheEdge then moves.
    fit.edgeLiftIndex = 2; // Standard
    fit.asphericity = cornea.asphericity;
    // When this bound ends the loop, end keeps the StillFlat or StillSteep set by the last step.
    while (int(run.lenses.size()) < MostLenses) {
        const std::optional<PredictedFit> prediction = PredictedFit::of(fit);
        if (!prediction) {
            run.end = GuideEnd::NotPredicted;
            return run;
        }
        const FitPattern pattern = NameFitPattern(prediction->figures());
        // lenses and patterns always get one entry each, in step, for every lens predicted.
        run.lenses.push_back(fit.baseCurve);
        run.patterns.push_back(pattern.central);
        // Unrounded, as the central fit picture window steps it.
        switch (StepFor(pattern)) {
        case GuideStep::SteeperBaseCurve:
            run.end = GuideEnd::StillFlat;
            // A steeper lens has a smaller radius, so the step is subtracted.
            fit.baseCurve -= BaseCurveStep;
            break;
        case GuideStep::FlatterBaseCurve:
            run.end = GuideEnd::StillSteep;
            fit.baseCurve += BaseCurveStep;
            break;
        case GuideStep::Referral:
            run.end = GuideEnd::Referral;
            return run;
        default:
            // A photograph of the periphery: the centre is right, Yes after the blink.
            run.end = GuideEnd::Ideal;
            // run.end stays Ideal whatever the edge loop finds; the edge outcome is kept only in
            // edgeEnd.
            FollowTheEdge(fit, run);
            return run;
        }
    }
    return run;
}

GuideSummary Summarise(const std::vector<GuideRun> &runs)
{
    GuideSummary summary;
    // There are MostLenses + 1 slots so that the lens count indexes directly. Slot 0 holds runs
    // that tried no lens, where the first base curve or the first prediction failed.
    summary.lensesToTheEnd.assign(MostLenses + 1, 0);
    int lenses = 0;
    for (const GuideRun &run : runs) {
        ++summary.corneas;
        // The first entry is the first trial lens, which is what idealFirst counts.
        if (!run.patterns.empty() && run.patterns.front() == CentralPattern::Ideal)
            ++summary.idealFirst;
        ++summary.lensesToTheEnd[run.lenses.size()];
        lenses += int(run.lenses.size());
        switch (run.end) {
        case GuideEnd::Ideal:
            ++summary.ideal;
            break;
        case GuideEnd::Referral:
            ++summary.referral;
            break;
        case GuideEnd::StillSteep:
            ++summary.stillSteep;
            break;
        case GuideEnd::StillFlat:
            ++summary.stillFlat;
            break;
        case GuideEnd::NotPredicted:
            ++summary.notPredicted;
            break;
        }
    }
    // Without this guard, an empty set of runs would divide by zero.
    if (summary.corneas > 0)
        summary.meanLenses = double(lenses) / summary.corneas;
    return summary;
}
