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

// "3.00 to 4.20 mm left": a stretch of a meridian on one side of the centre.
QString sideText(double nearer, double farther, const QString &side)
{
    return FormatTwoPlaces(nearer) + QStringLiteral(" to ") + MillimetresText(farther) + u' '
           + side;
}

// A stretch of a meridian, the negative side named first: "3.00 to 4.20 mm
// left", "from 2.53 mm left to 2.53 mm right" across the centre.
QString zoneText(Zone zone, const QString &negativeSide, const QString &positiveSide)
{
    if (zone.from < 0 && zone.to > 0)
        return QStringLiteral("from ") + MillimetresText(-zone.from) + u' ' + negativeSide
               + QStringLiteral(" to ") + MillimetresText(zone.to) + u' ' + positiveSide;
    if (zone.to <= 0)
        return sideText(-zone.to, -zone.from, negativeSide);
    return sideText(zone.from, zone.to, positiveSide);
}

QString zonesText(const std::vector<Zone> &zones, const QString &negativeSide,
                  const QString &positiveSide)
{
    if (zones.empty())
        return QStringLiteral("none");
    // A zone on one side and its mirror image on the other read as one.
    if (zones.size() == 2 && zones[0].to <= 0 && zones[1].from >= 0
        && FormatTwoPlaces(-zones[0].to) == FormatTwoPlaces(zones[1].from)
        && FormatTwoPlaces(-zones[0].from) == FormatTwoPlaces(zones[1].to))
        return sideText(zones[1].from, zones[1].to,
                        negativeSide + QStringLiteral(" and ") + positiveSide);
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
        return value.stored ? text + QStringLiteral(" (stored)") : text;
    };
    const QString name = EdgeLiftName(input.edgeLiftIndex.value.value_or(-1))
                             .value_or(QString())
                             .replace(u' ', QChar::Nbsp);
    return QStringLiteral("On K ") + FormatTwoPlaces(*input.flatK.value) + QStringLiteral(" and ")
           + MillimetresText(*input.steepK.value) + QStringLiteral(", the trial lens B.C. ")
           + value(input.baseCurve, MillimetresText(*input.baseCurve.value))
           + QStringLiteral(", diameter ")
           + value(input.diameter, MillimetresText(*input.diameter.value))
           + QStringLiteral(", edge lift ")
           + value(input.edgeLiftIndex, name) + u'.';
}

QString VerdictText(const FitPattern &pattern)
{
    const FitPhoto photo = ResemblingPhoto(pattern);
    QString action = Translated("PhotographMeanings", MeaningOf(photo).predictedAction);
    if (action.contains(u"%1"))
        action = action.arg(MillimetresText(BaseCurveStep));
    //: %1 is the caption of a photograph's option, %2 what the guide would do.
    return QCoreApplication::translate("PredictedFit",
                                       "Looks like the photograph \"%1\": the guide would %2.")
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
        stored << QStringLiteral("B.C. ") + MillimetresText(*input.baseCurve.value);
    if (input.diameter.stored)
        stored << QStringLiteral("diameter ") + MillimetresText(*input.diameter.value);
    if (input.edgeLiftIndex.stored)
        stored << QStringLiteral("edge lift ")
                      + EdgeLiftName(*input.edgeLiftIndex.value).value_or(QString());
    if (stored.isEmpty())
        return QString();
    const QString last = stored.takeLast();
    const QString values = stored.isEmpty()
                               ? last
                               : stored.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    return QStringLiteral("With the stored ") + values
           + (input.baseCurve.stored + input.diameter.stored + input.edgeLiftIndex.stored > 1
                  ? QStringLiteral(", as their fields are empty.")
                  : QStringLiteral(", as its field is empty."));
}

QString IdealLensesText(double firstLens, const std::vector<IdealLens> &lenses)
{
    const QString from = QStringLiteral("in the guide's steps from ") + MillimetresText(firstLens);
    if (lenses.empty())
        return QStringLiteral("The model reads no lens ideal on this cornea ") + from + u'.';
    QStringList texts;
    for (const IdealLens &lens : lenses) {
        QStringList grades;
        for (const int grade : lens.grades)
            grades << EdgeLiftName(grade).value_or(QString()).replace(u' ', QChar::Nbsp);
        QString with = QStringLiteral(" centrally, with no grade at the edge");
        if (!grades.isEmpty()) {
            const QString last = grades.takeLast();
            with = QStringLiteral(" with ")
                   + (grades.isEmpty() ? last
                                       : grades.join(QStringLiteral(", ")) + QStringLiteral(" or ")
                                             + last);
        }
        texts << QStringLiteral("B.C. ") + MillimetresText(lens.baseCurve) + with;
    }
    return QStringLiteral("Ideal on this cornea ") + from + QStringLiteral(": ")
           + texts.join(QStringLiteral("; ")) + u'.';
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
    return QStringLiteral("Central clearance ") + MicrometresText(figures.centre)
           + QStringLiteral(" (at the lens centre, as it rides). Edge band ")
           + MillimetresText(SideMean(figures.edgeBand))
           + QStringLiteral(" at half brightness, left and right, ")
           + MicrometresText(SideMean(figures.edgeClearance))
           + QStringLiteral(" under the edge there (") + FormatPlaces(figures.edgeLeast, 0)
           + QStringLiteral(" to ") + FormatPlaces(figures.edgeMost, 0)
           + QStringLiteral(" all round). Bearing, where the film is under ")
           + MicrometresText(VisibleFilm) + QStringLiteral(": horizontal ")
           + zonesText(figures.horizontalBearing, QStringLiteral("left"), QStringLiteral("right"))
           + QStringLiteral("; vertical ")
           + zonesText(figures.verticalBearing, QStringLiteral("above"), QStringLiteral("below"))
           + u'.';
}

QString SteepMeridianText(SteepMeridian meridian)
{
    return meridian == SteepMeridian::Vertical ? QStringLiteral("vertical (with the rule)")
                                               : QStringLiteral("horizontal (against the rule)");
}

QString AssumptionsText()
{
    return QStringLiteral("The cornea: the two K readings, the steeper one in the meridian "
                          "chosen above (readings carry no axis), flattening towards its edge "
                          "with asphericity Q = ")
           + FormatTwoPlaces(Assumed.asphericity)
           + QStringLiteral(". The lens: the Zarnu lens, its back optic zone ")
           + MillimetresText(Assumed.opticZoneMargin)
           + QStringLiteral(" smaller than the lens and a conic with the base curve as apical "
                            "radius, flattening towards its edge with asphericity Q = ")
           + FormatTwoPlaces(Assumed.lensAsphericity) + QStringLiteral(", riding ")
           + MillimetresText(Assumed.rideLow) + QStringLiteral(" low and resting on a ")
           + MicrometresText(Assumed.restFilm)
           + QStringLiteral(" film; the guide's first trial lens (mean K made ")
           + MillimetresText(0.20) + QStringLiteral(" steeper) is alignment. Films under ")
           + MicrometresText(VisibleFilm) + QStringLiteral(" look dark: the lens bears there.");
}
