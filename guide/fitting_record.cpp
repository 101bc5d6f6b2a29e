#include "guide/fitting_record.h"

#include "calc/numeric_fields.h"

namespace {

// Only a fault elsewhere could put the grade off the scale; the record then
// says so rather than name a grade that does not exist.
const QString GradeOffScale = QStringLiteral("off the scale");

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
    const bool signed_ = twoPlaces.startsWith(u'-') || twoPlaces == FormatTwoPlaces(0.0);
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

QString grade(double edgeLiftIndex)
{
    return EdgeLiftName(edgeLiftIndex).value_or(GradeOffScale);
}

QString reading(const QString &name, const KReading &reading)
{
    const QString typed = reading.typed.trimmed();
    if (reading.radius == reading.typed)
        return name + QStringLiteral(": ") + typed + QStringLiteral(" mm");
    return name + QStringLiteral(": ") + typed + QStringLiteral(" D, converted to ")
           + reading.radius.trimmed() + QStringLiteral(" mm");
}

QString photographChoice(const FittingRecord::PhotographChoice &choice)
{
    const PhotographMeaning &meaning = MeaningOf(choice.question, choice.photo);
    const QString line = QString::fromUtf16(meaning.recordLine);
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
    Q_UNREACHABLE();
}

QStringList linesOf(const FittingRecord::Step &step)
{
    struct Lines
    {
        QStringList operator()(const FittingRecord::Keratometry &k) const
        {
            return {reading(QStringLiteral("Flat K"), k.flatK),
                    reading(QStringLiteral("Steep K"), k.steepK),
                    QStringLiteral("Proposed trial base curve: ") + millimetres(k.proposal)};
        }
        QStringList operator()(const FittingRecord::TrialLens &lens) const
        {
            return {QStringLiteral("Trial lens %1: B.C. ").arg(lens.number)
                    + millimetres(lens.baseCurve) + QStringLiteral(", power ")
                    + dioptres(lens.power) + QStringLiteral(", diameter ")
                    + millimetres(lens.diameter) + QStringLiteral(", edge lift ")
                    + grade(lens.edgeLiftIndex)};
        }
        QStringList operator()(const FittingRecord::AfterBlink &answer) const
        {
            return {QStringLiteral("After blink, like the ideal fit photograph: ")
                    + (answer.matches ? QStringLiteral("Yes") : QStringLiteral("No"))};
        }
        QStringList operator()(const FittingRecord::PhotographChoice &choice) const
        {
            return {photographChoice(choice)};
        }
        QStringList operator()(const FittingRecord::OverRefraction &applied) const
        {
            return {QStringLiteral("Over-refraction ")
                    + dioptres(FittingValue::fromText(applied.typed)) + QStringLiteral(" on ")
                    + dioptres(applied.powerBefore) + QStringLiteral(": power ")
                    + dioptres(applied.power)};
        }
    };
    return std::visit(Lines{}, step);
}

} // namespace

void FittingRecord::proposalMade(const KReading &flatK, const KReading &steepK, double proposal)
{
    m_pendingProposal = Keratometry{flatK, steepK, proposal, ParseNumber(flatK.radius),
                                    ParseNumber(steepK.radius)};
}

void FittingRecord::beginFitting()
{
    m_steps.clear();
    m_trialLenses = 0;
    m_lensToOrder.reset();
}

void FittingRecord::proposalTaken()
{
    if (m_pendingProposal)
        m_steps.emplace_back(*m_pendingProposal);
}

void FittingRecord::trialLensEntered(const FittingState &state)
{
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
    const double power = state.Power.toNumber().value_or(0.0);
    m_steps.emplace_back(OverRefraction{typed, powerBefore, power});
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
    if (!lens)
        return {};
    return {{QStringLiteral("Base curve"), millimetres(lens->baseCurve)},
            {QStringLiteral("Diameter"), millimetres(lens->diameter)},
            {QStringLiteral("Power"), dioptres(lens->power)},
            {QStringLiteral("Edge lift"), grade(lens->edgeLiftIndex)}};
}

QString EyeName(Eye eye)
{
    switch (eye) {
    case Eye::Right: return QStringLiteral("right eye (OD)");
    case Eye::Left: return QStringLiteral("left eye (OS)");
    case Eye::NotStated: return QString();
    }
    Q_UNREACHABLE();
}

QString EyeHeading(Eye eye)
{
    switch (eye) {
    case Eye::Right: return QStringLiteral("Eye: right (OD)");
    case Eye::Left: return QStringLiteral("Eye: left (OS)");
    case Eye::NotStated: return QStringLiteral("Eye: not stated");
    }
    Q_UNREACHABLE();
}

QString LensToOrderText(const FittingRecord &record)
{
    const std::optional<FittingRecord::LensToOrder> &lens = record.lensToOrder();
    if (!lens)
        return {};
    const QString eye = EyeName(record.eye());
    return QStringLiteral("Lens to order")
           + (eye.isEmpty() ? QString() : QStringLiteral(", ") + eye)
           + QStringLiteral(": B.C. ") + millimetres(lens->baseCurve)
           + QStringLiteral(", diameter ") + millimetres(lens->diameter)
           + QStringLiteral(", power ") + dioptres(lens->power) + QStringLiteral(", edge lift ")
           + grade(lens->edgeLiftIndex);
}

QString FittingRecordText(const FittingRecord &record)
{
    QStringList lines = FittingRecordSteps(record);
    if (const QString lens = LensToOrderText(record); !lens.isEmpty())
        lines << lens;
    QString text = lines.join(u'\n');
    if (!text.isEmpty())
        text += u'\n';
    return text;
}
