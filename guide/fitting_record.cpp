/*
 * Turns what a fitting session reports into a step list and then into translated text for copying
 * or printing. The member functions append a copy of each event to m_steps; proposalMade only
 * holds its keratometry as pending until proposalTaken adds it, and overRefractionApplied also
 * sets the lens to order. The free functions pass each step through the Lines visitor, which
 * formats numbers with FormatTwoPlaces under the current default locale and adds units, signs and
 * edge lift grades. FittingRecordText then joins those lines and appends the lens to order last.
 */
#include "guide/fitting_record.h"

#include "calc/numeric_fields.h"
#include "calc/translatable.h"

#include <QCoreApplication>

namespace {

// Only a fault elsewhere could put the grade off the scale; the record then
// says so rather than name a grade that does not exist.
const char *const GradeOffScale = QT_TRANSLATE_NOOP("FittingRecord", "off the scale");

// Two decimals in the locale's form, then the unit: a base curve of 7.45 gives "7.45 mm", or "7,45
// mm" under a comma locale.
QString millimetres(const FittingValue &value)
{
    return FormatTwoPlaces(value) + QStringLiteral(" mm");
}

QString millimetres(double value)
{
    return FormatTwoPlaces(value) + QStringLiteral(" mm");
}

// "+2.50 D", "-3.00 D", and "0.00 D" without a sign.
QString dioptres(const QString &twoPlaces)
{
    // Zero is found by comparing with the text FormatTwoPlaces writes for 0.0, so the test holds
    // for any separator. A value such as -0.004 is also written as that zero text, so it is shown
    // unsigned as "0.00 D".
    const bool signed_ = twoPlaces.startsWith(u'-') || twoPlaces == FormatTwoPlaces(0.0);
    // Only positive values get a plus: 2.5 gives "+2.50 D", while "-3.00" keeps its own minus.
    return (signed_ ? QString() : QStringLiteral("+")) + twoPlaces + QStringLiteral(" D");
}

QString dioptres(const FittingValue &value)
{
    return dioptres(FormatTwoPlaces(value));
}

QString dioptres(double value)
{
    return dioptres(FormatTwoPlaces(value));
}

// A nullopt from EdgeLiftName falls back to the translated "off the scale".
QString grade(double edgeLiftIndex)
{
    return EdgeLiftName(edgeLiftIndex)
        .value_or(QCoreApplication::translate("FittingRecord", GradeOffScale));
}

QString reading(const QString &name, const KReading &reading)
{
    const QString typed = reading.typed.trimmed();
    // Equal texts mean the reading was typed as a radius. The comparison uses the untrimmed texts,
    // while only trimmed texts are shown.
    if (reading.radius == reading.typed)
        return QCoreApplication::translate("FittingRecord", "%1: %2 mm").arg(name, typed);
    //: A K reading typed in dioptres, and its radius.
    return QCoreApplication::translate("FittingRecord", "%1: %2 D, converted to %3 mm")
        .arg(name, typed, reading.radius.trimmed());
}

QString photographChoice(const FittingRecord::PhotographChoice &choice)
{
    const PhotographMeaning &meaning = MeaningOf(choice.question, choice.photo);
    const QString line = Translated("PhotographMeanings", meaning.recordLine);
    // The record line's placeholders depend on the step: base curve steps fill in the step size
    // and the new base curve, edge lift steps fill in the grade, and a referral has none.
    switch (meaning.step) {
    case GuideStep::SteeperBaseCurve:
    case GuideStep::FlatterBaseCurve:
        return line.arg(millimetres(BaseCurveStep), millimetres(choice.baseCurve));
    case GuideStep::Referral:
        return line;
    case GuideStep::IncreasedEdgeLift:
    case GuideStep::DecreasedEdgeLift:
    case GuideStep::KeepEdgeLift:
        return line.arg(grade(choice.edgeLiftIndex));
    }
    // Reached only by an Eye-like value outside the listed GuideStep cases.
    Q_UNREACHABLE();
}

// A keratometry step gives three lines (both readings and the proposal). Every other kind of step
// gives one line.
QStringList linesOf(const FittingRecord::Step &step)
{
    struct Lines
    {
        QStringList operator()(const FittingRecord::Keratometry &k) const
        {
            return {reading(QCoreApplication::translate("FittingRecord", "Flat K"), k.flatK),
                    reading(QCoreApplication::translate("FittingRecord", "Steep K"), k.steepK),
                    QCoreApplication::translate("FittingRecord", "Proposed trial base curve: %1")
                        .arg(millimetres(k.proposal))};
        }
        QStringList operator()(const FittingRecord::TrialLens &lens) const
        {
            return {QCoreApplication::translate("FittingRecord",
                                                "Trial lens %1: B.C. %2, power %3, diameter %4, "
                                                "edge lift %5")
                        .arg(QString::number(lens.number), millimetres(lens.baseCurve),
                             dioptres(lens.power), millimetres(lens.diameter),
                             grade(lens.edgeLiftIndex))};
        }
        QStringList operator()(const FittingRecord::AfterBlink &answer) const
        {
            return {QCoreApplication::translate("FittingRecord",
                                                "After blink, like the ideal fit photograph: %1")
                        .arg(answer.matches ? QCoreApplication::translate("FittingRecord", "Yes")
                                            : QCoreApplication::translate("FittingRecord", "No"))};
        }
        QStringList operator()(const FittingRecord::PhotographChoice &choice) const
        {
            return {photographChoice(choice)};
        }
        QStringList operator()(const FittingRecord::OverRefraction &applied) const
        {
            //: The over-refraction, the power it was added to, and the power after it.
            return {QCoreApplication::translate("FittingRecord",
                                                "Over-refraction %1 on %2: power %3")
                        .arg(dioptres(FittingValue::fromText(applied.typed)),
                             dioptres(applied.powerBefore), dioptres(applied.power))};
        }
    };
    return std::visit(Lines{}, step);
}

} // namespace

void FittingRecord::proposalMade(const KReading &flatK, const KReading &steepK, double proposal)
{
    // Replaces any pending proposal. The radii are parsed now, under the locale of the moment, so
    // a later locale change cannot alter them. A text that does not parse is stored as nullopt.
    m_pendingProposal = Keratometry{flatK, steepK, proposal, ParseNumber(flatK.radius),
                                    ParseNumber(steepK.radius)};
}

void FittingRecord::beginFitting()
{
    // The pending proposal and the eye are left alone, so a proposalTaken right after this still
    // adds the last Ok's readings.
    m_steps.clear();
    m_trialLenses = 0;
    m_lensToOrder.reset();
}

void FittingRecord::proposalTaken()
{
    // Does nothing while no proposal is pending. A taken proposal stays pending, so each call adds
    // another copy of it.
    if (m_pendingProposal)
        m_steps.emplace_back(*m_pendingProposal);
}

void FittingRecord::trialLensEntered(const FittingState &state)
{
    // The counter is incremented before use, so the first trial lens after beginFitting is
    // numbered 1.
    m_steps.emplace_back(TrialLens{++m_trialLenses, state.BaseCurve, state.Power, state.Diameter,
                                   state.EdgeLiftIndex});
}

void FittingRecord::afterBlinkAnswered(bool matches)
{
    m_steps.emplace_back(AfterBlink{matches});
}

void FittingRecord::photographChosen(PictureQuestion question, std::optional<FitPhoto> photo,
                                     const FittingState &state)
{
    m_steps.emplace_back(PhotographChoice{question, photo, state.BaseCurve, state.EdgeLiftIndex});
}

void FittingRecord::overRefractionApplied(const QString &typed, const FittingValue &powerBefore,
                                          const FittingState &state)
{
    // A power that does not read as a number is recorded as 0.0.
    const double power = state.Power.toNumber().value_or(0.0);
    m_steps.emplace_back(OverRefraction{typed, powerBefore, power});
    // Each over-refraction overwrites the lens to order, so the last one applied is the one
    // ordered.
    m_lensToOrder = LensToOrder{state.BaseCurve, state.Diameter, power, state.EdgeLiftIndex};
}

QStringList FittingRecordSteps(const FittingRecord &record)
{
    QStringList lines;
    for (const FittingRecord::Step &step : record.steps())
        lines += linesOf(step);
    return lines;
}

QList<std::pair<QString, QString>> LensToOrderParameters(const FittingRecord &record)
{
    const std::optional<FittingRecord::LensToOrder> &lens = record.lensToOrder();
    // Stays empty until overRefractionApplied has run at least once since beginFitting.
    if (!lens)
        return {};
    return {{QCoreApplication::translate("FittingRecord", "Base curve"),
             millimetres(lens->baseCurve)},
            {QCoreApplication::translate("FittingRecord", "Diameter"), millimetres(lens->diameter)},
            {QCoreApplication::translate("FittingRecord", "Power"), dioptres(lens->power)},
            {QCoreApplication::translate("FittingRecord", "Edge lift"),
             grade(lens->edgeLiftIndex)}};
}

QString EyeName(Eye eye)
{
    switch (eye) {
    case Eye::Right: return QCoreApplication::translate("FittingRecord", "right eye (OD)");
    case Eye::Left: return QCoreApplication::translate("FittingRecord", "left eye (OS)");
    // Gives an empty string, which tells LensToOrderText to use the form without an eye.
    case Eye::NotStated: return QString();
    }
    Q_UNREACHABLE();
}

QString EyeHeading(Eye eye)
{
    switch (eye) {
    case Eye::Right: return QCoreApplication::translate("FittingRecord", "Eye: right (OD)");
    case Eye::Left: return QCoreApplication::translate("FittingRecord", "Eye: left (OS)");
    // Unlike EyeName, the heading always states something, even when no eye is given.
    case Eye::NotStated: return QCoreApplication::translate("FittingRecord", "Eye: not stated");
    }
    Q_UNREACHABLE();
}

QString LensToOrderText(const FittingRecord &record)
{
    const std::optional<FittingRecord::LensToOrder> &lens = record.lensToOrder();
    if (!lens)
        return {};
    const QString eye = EyeName(record.eye());
    const QString parameters = QCoreApplication::translate(
                                   "FittingRecord", "B.C. %1, diameter %2, power %3, edge lift %4")
                                   .arg(millimetres(lens->baseCurve), millimetres(lens->diameter),
                                        dioptres(lens->power), grade(lens->edgeLiftIndex));
    // An empty name only comes from Eye::NotStated, which selects the wording without an eye.
    if (eye.isEmpty())
        return QCoreApplication::translate("FittingRecord", "Lens to order: %1").arg(parameters);
    //: %1 is the eye, "left eye (OS)"; %2 the lens's parameters.
    return QCoreApplication::translate("FittingRecord", "Lens to order, %1: %2")
        .arg(eye, parameters);
}

QString FittingRecordText(const FittingRecord &record)
{
    QStringList lines = FittingRecordSteps(record);
    if (const QString lens = LensToOrderText(record); !lens.isEmpty())
        lines << lens;
    QString text = lines.join(u'\n');
    // An empty record gives an empty string rather than a lone line feed. Any other text ends with
    // '\n' after its last line.
    if (!text.isEmpty())
        text += u'\n';
    return text;
}
