#include "ui/prediction/predicted_fit_text.h"

#include "calc/base_curve.h"
#include "calc/fitting_state.h"
#include "calc/numeric_fields.h"
#include "guide/photograph_meanings.h"
#include "ui/prediction/predicted_fit_input.h"

#include <QCoreApplication>

using fluorescein::Assumed;
using fluorescein::CentralPattern;
using fluorescein::FitPattern;
using fluorescein::PeripheralPattern;
using fluorescein::FitFigures;
using fluorescein::IdealLens;
using fluorescein::SteepMeridian;
using fluorescein::VisibleFilm;
using fluorescein::Zone;

namespace {

// The texts of the predicted fit, translated in a context of their own.
struct PredictedFit
{
    Q_DECLARE_TR_FUNCTIONS(PredictedFit)
};

// "3.00 to 4.20 mm left": a stretch of a meridian on one side of the centre.
QString sideText(double nearer, double farther, const QString &side)
{
    //: A stretch of a meridian: "3.00 to 4.20 mm left".
    return PredictedFit::tr("%1 to %2 %3").arg(FormatTwoPlaces(nearer), MillimetresText(farther),
                                                side);
}

// A stretch of a meridian, the negative side named first: "3.00 to 4.20 mm
// left", "from 2.53 mm left to 2.53 mm right" across the centre.
QString zoneText(Zone zone, const QString &negativeSide, const QString &positiveSide)
{
    if (zone.from < 0 && zone.to > 0)
        //: Across the centre: "from 2.53 mm left to 2.53 mm right".
        return PredictedFit::tr("from %1 %2 to %3 %4")
            .arg(MillimetresText(-zone.from), negativeSide, MillimetresText(zone.to),
                 positiveSide);
    if (zone.to <= 0)
        return sideText(-zone.to, -zone.from, negativeSide);
    return sideText(zone.from, zone.to, positiveSide);
}

QString zonesText(const std::vector<Zone> &zones, const QString &negativeSide,
                  const QString &positiveSide)
{
    if (zones.empty())
        return PredictedFit::tr("none");
    // A zone on one side and its mirror image on the other read as one.
    if (zones.size() == 2 && zones[0].to <= 0 && zones[1].from >= 0
        && FormatTwoPlaces(-zones[0].to) == FormatTwoPlaces(zones[1].from)
        && FormatTwoPlaces(-zones[0].from) == FormatTwoPlaces(zones[1].to))
        return sideText(zones[1].from, zones[1].to,
                        PredictedFit::tr("%1 and %2").arg(negativeSide, positiveSide));
    QStringList texts;
    for (const Zone &zone : zones)
        texts << zoneText(zone, negativeSide, positiveSide);
    return texts.join(QStringLiteral(", "));
}

} // namespace

QString MillimetresText(double value)
{
    return FormatTwoPlaces(value) + QString::fromUtf16(u"\u00a0mm");
}

QString MicrometresText(double value)
{
    return FormatPlaces(value, 0) + QString::fromUtf16(u"\u00a0\u00b5m");
}

QString LensText(const PredictionInput &input)
{
    const auto value = [](const LensValue &value, const QString &text) {
        return value.stored ? PredictedFit::tr("%1 (stored)").arg(text) : text;
    };
    const QString name = EdgeLiftName(input.edgeLiftIndex.value.value_or(-1))
                             .value_or(QString())
                             .replace(u' ', QChar::Nbsp);
    return PredictedFit::tr("On K %1 and %2, the trial lens B.C. %3, diameter %4, edge lift %5.")
        .arg(FormatTwoPlaces(*input.flatK.value), MillimetresText(*input.steepK.value),
             value(input.baseCurve, MillimetresText(*input.baseCurve.value)),
             value(input.diameter, MillimetresText(*input.diameter.value)),
             value(input.edgeLiftIndex, name));
}

QString VerdictText(const FitPattern &pattern)
{
    const FitPhoto photo = ResemblingPhoto(pattern);
    QString action = Translated("PhotographMeanings", MeaningOf(photo).predictedAction);
    if (action.contains(u"%1"))
        action = action.arg(MillimetresText(BaseCurveStep));
    //: %1 is the caption of a photograph's option, %2 what the guide would do.
    return PredictedFit::tr("Looks like the photograph \"%1\": the guide would %2.")
        .arg(OptionText(photo), action);
}

QString EyeText(const PredictionInput &input)
{
    const QString eye = EyeName(input.eye);
    return eye.isEmpty() ? eye : eye.front().toUpper() + eye.mid(1) + u'.';
}

QString StoredValuesText(const PredictionInput &input)
{
    QStringList stored;
    if (input.baseCurve.stored)
        stored << PredictedFit::tr("B.C. %1").arg(MillimetresText(*input.baseCurve.value));
    if (input.diameter.stored)
        stored << PredictedFit::tr("diameter %1").arg(MillimetresText(*input.diameter.value));
    if (input.edgeLiftIndex.stored)
        stored << PredictedFit::tr("edge lift %1")
                      .arg(EdgeLiftName(*input.edgeLiftIndex.value).value_or(QString()));
    if (stored.isEmpty())
        return QString();
    const QString last = stored.takeLast();
    const QString values =
        stored.isEmpty() ? last : PredictedFit::tr("%1 and %2").arg(stored.join(u", "), last);
    return input.baseCurve.stored + input.diameter.stored + input.edgeLiftIndex.stored > 1
               ? PredictedFit::tr("With the stored %1, as their fields are empty.").arg(values)
               : PredictedFit::tr("With the stored %1, as its field is empty.").arg(values);
}

QString IdealLensesText(double firstLens, const std::vector<IdealLens> &lenses)
{
    const QString from = MillimetresText(firstLens);
    if (lenses.empty())
        return PredictedFit::tr("The model reads no lens ideal on this cornea in the guide's "
                                "steps from %1.")
            .arg(from);
    QStringList texts;
    for (const IdealLens &lens : lenses) {
        QStringList grades;
        for (const int grade : lens.grades)
            grades << EdgeLiftName(grade).value_or(QString()).replace(u' ', QChar::Nbsp);
        const QString baseCurve = MillimetresText(lens.baseCurve);
        if (grades.isEmpty()) {
            texts << PredictedFit::tr("B.C. %1 centrally, with no grade at the edge").arg(baseCurve);
            continue;
        }
        const QString last = grades.takeLast();
        const QString which =
            grades.isEmpty() ? last : PredictedFit::tr("%1 or %2").arg(grades.join(u", "), last);
        //: %1 is a base curve, %2 the edge lift grades that read ideal with it.
        texts << PredictedFit::tr("B.C. %1 with %2").arg(baseCurve, which);
    }
    return PredictedFit::tr("Ideal on this cornea in the guide's steps from %1: %2.")
        .arg(from, texts.join(u"; "));
}

QString ExpectedLensesText(const fluorescein::TrialFit &fit)
{
    // Each lens tried settles on the cornea, some 20 ms in all, and a new
    // trial lens or a window opened again on the same cornea changes nothing
    // of it: the last cornea's line is kept (one window asks at a time, and
    // waits for the answer).
    static std::optional<fluorescein::TrialFit> lastCornea;
    static QString lastText;
    const auto sameCornea = [&fit](const fluorescein::TrialFit &other) {
        return other.flatK == fit.flatK && other.steepK == fit.steepK
               && other.steepMeridian == fit.steepMeridian && other.asphericity == fit.asphericity
               && other.diameter == fit.diameter;
    };
    if (lastCornea && sameCornea(*lastCornea))
        return lastText;
    QString flatK = FormatTwoPlaces(fit.flatK);
    QString steepK = FormatTwoPlaces(fit.steepK);
    const Checked<double> first = InitialBaseCurve(flatK, steepK);
    lastText = first.ok() ? IdealLensesText(first.value(), fluorescein::IdealLenses(
                                                               fit, first.value(), BaseCurveStep, 5))
                          : QString();
    lastCornea = fit;
    return lastText;
}

QString FiguresText(const FitFigures &figures)
{
    using fluorescein::SideMean;
    //: %1 central clearance, %2 edge band width, %3 clearance under the edge,
    //: %4 and %5 its least and most all round, %6 the film under which the lens
    //: bears, %7 and %8 where it bears along each meridian.
    return PredictedFit::tr("Central clearance %1 (at the lens centre, as it rides). Edge band %2 "
                            "at half brightness, left and right, %3 under the edge there (%4 to "
                            "%5 all round). Bearing, where the film is under %6: horizontal %7; "
                            "vertical %8.")
        .arg(MicrometresText(figures.centre), MillimetresText(SideMean(figures.edgeBand)),
             MicrometresText(SideMean(figures.edgeClearance)),
             FormatPlaces(figures.edgeLeast, 0), FormatPlaces(figures.edgeMost, 0),
             MicrometresText(VisibleFilm),
             zonesText(figures.horizontalBearing, PredictedFit::tr("left"),
                       PredictedFit::tr("right")),
             zonesText(figures.verticalBearing, PredictedFit::tr("above"),
                       PredictedFit::tr("below")));
}

QString SteepMeridianText(SteepMeridian meridian)
{
    return meridian == SteepMeridian::Vertical ? PredictedFit::tr("vertical (with the rule)")
                                               : PredictedFit::tr("horizontal (against the rule)");
}

QString AssumptionsText()
{
    return PredictedFit::tr("The cornea: the two K readings, the steeper one in the meridian "
                            "chosen above (readings carry no axis), flattening towards its edge "
                            "with asphericity Q = %1. The lens: the Zarnu lens, its back optic "
                            "zone %2 smaller than the lens and a conic with the base curve as "
                            "apical radius, flattening towards its edge with asphericity Q = %3, "
                            "riding %4 low and resting on a %5 film; the guide's first trial lens "
                            "(mean K made %6 steeper) is alignment. Films under %7 look dark: the "
                            "lens bears there.")
        .arg(FormatTwoPlaces(Assumed.asphericity), MillimetresText(Assumed.opticZoneMargin),
             FormatTwoPlaces(Assumed.lensAsphericity), MillimetresText(Assumed.rideLow),
             MicrometresText(Assumed.restFilm), MillimetresText(0.20),
             MicrometresText(VisibleFilm));
}
