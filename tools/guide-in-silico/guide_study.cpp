#include "guide_study.h"

#include "calc/base_curve.h"
#include "calc/numeric_fields.h"
#include "fluorescein/predicted_fit.h"

using namespace fluorescein;

std::vector<StudyCornea> StudyPopulation()
{
    std::vector<StudyCornea> population;
    for (int k = 72; k <= 84; ++k) {
        for (const double toricity : {0.0, 0.1, 0.2, 0.3, 0.4, 0.6}) {
            for (const double q : {-0.45, -0.35, -0.25, -0.15, -0.05})
                population.push_back({k / 10.0, toricity, q});
        }
    }
    return population;
}

GuideRun FollowTheGuide(const StudyCornea &cornea)
{
    GuideRun run;
    run.cornea = cornea;
    // The readings as the practitioner types them, through the guide's own rule.
    QString flatK = FormatTwoPlaces(cornea.flatK);
    QString steepK = FormatTwoPlaces(cornea.flatK - cornea.toricity);
    const Checked<double> first = InitialBaseCurve(flatK, steepK);
    if (!first.ok())
        return run;

    TrialFit fit;
    fit.flatK = cornea.flatK;
    fit.steepK = cornea.flatK - cornea.toricity;
    fit.baseCurve = first.value();
    fit.diameter = 9.60;
    fit.edgeLiftIndex = 2; // Standard
    fit.asphericity = cornea.asphericity;
    // The step the central fit picture window applies, unrounded.
    const double step = 0.10;
    while (int(run.lenses.size()) < MostLenses) {
        const std::optional<PredictedFit> prediction = PredictedFit::of(fit);
        if (!prediction) {
            run.end = GuideEnd::NotPredicted;
            return run;
        }
        const CentralPattern pattern = NameFitPattern(prediction->tears()).central;
        run.lenses.push_back(fit.baseCurve);
        run.patterns.push_back(pattern);
        switch (pattern) {
        case CentralPattern::Ideal:
            run.end = GuideEnd::Ideal;
            return run;
        case CentralPattern::Toric:
            run.end = GuideEnd::Referral;
            return run;
        case CentralPattern::Flat:
            run.end = GuideEnd::StillFlat;
            fit.baseCurve -= step;
            break;
        case CentralPattern::Steep:
            run.end = GuideEnd::StillSteep;
            fit.baseCurve += step;
            break;
        }
    }
    return run;
}

GuideSummary Summarise(const std::vector<GuideRun> &runs)
{
    GuideSummary summary;
    summary.lensesToTheEnd.assign(MostLenses + 1, 0);
    int lenses = 0;
    for (const GuideRun &run : runs) {
        ++summary.corneas;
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
    if (summary.corneas > 0)
        summary.meanLenses = double(lenses) / summary.corneas;
    return summary;
}
