/*
 * Turns each action in the fitting windows into a change to m_state, an entry in the patient's
 * current fitting record, and the step the guide opens next. A proposal is recorded only once one
 * exists. Taking a proposal starts a new record only when no fitting is under way;
 * trialLensesEnded ends the current one. A trial lens reaches m_state only after all its fields
 * pass, and a photograph's row then moves the base curve or the edge lift.
 */
#include "guide/fitting_session.h"

#include "calc/base_curve.h"
#include "calc/final_power.h"
#include "calc/translatable.h"

KeratometryAnswer FittingSession::proposeBaseCurve(const QString &flatK, const QString &steepK)
{
    KeratometryAnswer answer{flatK, steepK, InputError{}};
    // InitialBaseCurve rewrites the copied texts in place, so the window gets the converted
    // readings. For example, "43.00" becomes "7.85". A reading converted before the other reading
    // fails stays converted.
    answer.proposal = InitialBaseCurve(answer.flatK, answer.steepK);
    // The record receives each reading both as typed and as converted.
    if (answer.proposal.ok())
        m_patient.fitting().proposalMade({flatK, answer.flatK}, {steepK, answer.steepK},
                              answer.proposal.value());
    return answer;
}

NextStep FittingSession::takeProposal(double baseCurve)
{
    m_state.BaseCurve = FittingValue::fromNumber(baseCurve);
    // A second proposal taken during the same fitting goes into the current record instead of
    // starting another one.
    if (!m_underWay)
        m_patient.beginFitting();
    m_underWay = true;
    m_patient.fitting().proposalTaken();
    return NextStep::TrialLenses;
}

void FittingSession::trialLensesEnded()
{
    // Once this flag is cleared, the next takeProposal starts a new record, and choosing an eye no
    // longer relabels the record just finished.
    m_underWay = false;
    m_patient.endFitting();
}

std::optional<InputError> FittingSession::enterTrialLens(const TrialLensTexts &lens)
{
    // The power is checked first, although the base curve comes first on screen.
    const struct
    {
        const QString &text;
        int number; // if empty; the next number if not numeric
        const char16_t *emptyMessage;
        const char16_t *notNumericMessage;
        InputField field;
    } checks[] = {
        {lens.power, 605, TRANSLATABLE("Checks", "Specify the power"),
         TRANSLATABLE("Checks", "The power is not numeric"),
         InputField::TrialPower},
        {lens.baseCurve, 607, TRANSLATABLE("Checks", "Specify the base curve"),
         TRANSLATABLE("Checks", "The base curve is not numeric"),
         InputField::TrialBaseCurve},
        {lens.diameter, 609, TRANSLATABLE("Checks", "Specify the diameter"),
         TRANSLATABLE("Checks", "The Diameter is not numeric"),
         InputField::TrialDiameter},
    };
    // The first failing field ends the check, so a power error hides any errors in later fields.
    // An empty field gets its number, and a non-numeric one gets the next number: an empty power
    // gives 605, and "abc" gives 606.
    for (const auto &check : checks) {
        if (IsEmptyText(check.text))
            return InputError{check.number, QString::fromUtf16(check.emptyMessage), check.field};
        if (!IsNumericText(check.text))
            return InputError{check.number + 1, QString::fromUtf16(check.notNumericMessage),
                              check.field};
    }
    // The edge lift is a grade name, so it is checked only for being empty.
    if (IsEmptyText(lens.edgeLift))
        return InputError{611, QStringLiteral(QT_TRANSLATE_NOOP("Checks", "Specify the periphery")),
                          InputField::TrialEdgeLift};

    // A name that maps to no grade leaves the previous EdgeLiftIndex in place.
    if (const std::optional<double> index = EdgeLiftIndexOfChoice(lens.edgeLift))
        m_state.EdgeLiftIndex = *index;
    // m_state is written only here, after every check has passed.
    m_state.BaseCurve = FittingValue::fromText(lens.baseCurve);
    m_state.Diameter = FittingValue::fromText(lens.diameter);
    m_state.Power = FittingValue::fromText(lens.power);
    m_patient.fitting().trialLensEntered(m_state);
    return std::nullopt;
}

NextStep FittingSession::answerAfterBlink(bool matches)
{
    m_patient.fitting().afterBlinkAnswered(matches);
    return matches ? NextStep::PeripheryPictures : NextStep::CentralFitPictures;
}

GuideAnswer FittingSession::choosePhotograph(PictureQuestion question,
                                             std::optional<FitPhoto> photo)
{
    // When no photo is given, this is the window's row for Ok with nothing picked.
    const PhotographMeaning &meaning = MeaningOf(question, photo);
    switch (meaning.step) {
    case GuideStep::SteeperBaseCurve:
        StepBaseCurveSteeper(m_state);
        break;
    case GuideStep::FlatterBaseCurve:
        StepBaseCurveFlatter(m_state);
        break;
    case GuideStep::IncreasedEdgeLift:
        IncreaseEdgeLift(m_state);
        break;
    case GuideStep::DecreasedEdgeLift:
        DecreaseEdgeLift(m_state);
        break;
    // These steps leave the lens unchanged.
    case GuideStep::Referral:
    case GuideStep::KeepEdgeLift:
        break;
    }
    // The record is written after the step, so it holds the base curve or grade that results from
    // it.
    m_patient.fitting().photographChosen(question, photo, m_state);
    // Only the periphery's answer leads on to the power adjustment. After the central fit's
    // answer, control goes back to the window for the next trial lens.
    return {MessageOf(meaning, FormatTwoPlaces(m_state.BaseCurve)),
            question == PictureQuestion::Periphery ? NextStep::PowerAdjustment : NextStep::None};
}

Checked<double> FittingSession::applyOverRefraction(const QString &overRefraction)
{
    // The steps of the guide keep the grade on the scale; should it ever leave
    // it, no lens is ordered with a grade that does not exist.
    if (!EdgeLiftName(m_state.EdgeLiftIndex))
        return InputError{NotACheck,
                          QStringLiteral(QT_TRANSLATE_NOOP(
                              "Checks", "The edge lift grade is off the scale, so no lens can be "
                                        "ordered. Assess the periphery again.")),
                          InputField::None};
    // The trial power is kept before the call so that the record can show it next to the result,
    // even if the call changes m_state.
    const FittingValue trialPower = m_state.Power;
    const Checked<double> power = ApplyOverRefraction(overRefraction, m_state);
    // Only a power that can be ordered is recorded.
    if (power.ok())
        m_patient.fitting().overRefractionApplied(overRefraction, trialPower, m_state);
    return power;
}
