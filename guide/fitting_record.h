#pragma once

// What happened in one fitting, step by step, kept in memory for the
// practitioner to copy or print. The fitting session reports each step as it
// happens; the record copies the values it needs, so it only ever reads
// FittingState.
//
//   K readings --proposalMade--> (waits) --taken: proposalTaken--> K readings, proposal
//   trial lens --trialLensEntered--> after the blink --afterBlinkAnswered-->
//   a photograph --photographChosen--> ... over-refraction --overRefractionApplied-->
//   the lens to order
//
// A record begins when the keratometry window's Next opens a new central fit
// window, and keeps what it holds, the lens ordered included, until the next
// one begins.

#include "calc/fitting_state.h"
#include "guide/photograph_meanings.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

// A keratometry reading as typed, and the field's text once Ok has read it:
// the same text for a radius, the radius in mm for a reading in dioptres.
struct KReading
{
    QString typed;
    QString radius;

    bool operator==(const KReading &) const = default;
};

// The eye a fitting is for, as the practitioner said; never guessed.
enum class Eye { NotStated, Right, Left };

class FittingRecord
{
public:
    struct Keratometry
    {
        KReading flatK;
        KReading steepK;
        double proposal = 0; // the initial trial base curve, mm
        // The radii as the calculation read them, under the locale of the moment.
        std::optional<double> flatRadius = std::nullopt;
        std::optional<double> steepRadius = std::nullopt;
    };
    struct TrialLens
    {
        int number = 0; // 1 for the first trial lens of the fitting
        FittingValue baseCurve;
        FittingValue power;
        FittingValue diameter;
        double edgeLiftIndex = 0;
    };
    struct AfterBlink
    {
        bool matches = false; // Yes: the fit is the ideal one just after a blink
    };
    // The photograph chosen in a picture window; none when Ok was pressed
    // with no option selected.
    struct PhotographChoice
    {
        PictureQuestion question = PictureQuestion::CentralFit;
        std::optional<FitPhoto> photo;
        FittingValue baseCurve;   // after the step
        double edgeLiftIndex = 0; // after the step
    };
    struct OverRefraction
    {
        QString typed;            // the over-refraction as typed
        FittingValue powerBefore; // the power it was applied to
        double power = 0;         // the power to order that came out
    };
    using Step = std::variant<Keratometry, TrialLens, AfterBlink, PhotographChoice,
                              OverRefraction>;

    // The lens that the last over-refraction ordered.
    struct LensToOrder
    {
        FittingValue baseCurve;
        FittingValue diameter;
        double power = 0;
        double edgeLiftIndex = 0;
    };

    // Ok in the keratometry window: the proposal enters the record only when
    // Next takes it on, so a later Ok replaces it.
    void proposalMade(const KReading &flatK, const KReading &steepK, double proposal);
    // A new fitting: empties the record. The proposal made last stays pending.
    void beginFitting();
    // Next in the keratometry window: the pending readings and proposal.
    void proposalTaken();
    // Next in the central fit window, once the state holds the trial lens.
    void trialLensEntered(const FittingState &state);
    void afterBlinkAnswered(bool matches);
    // After the photograph's step has been applied to the state.
    void photographChosen(PictureQuestion question, std::optional<FitPhoto> photo,
                          const FittingState &state);
    // After ApplyOverRefraction has put the power to order into the state.
    void overRefractionApplied(const QString &typed, const FittingValue &powerBefore,
                               const FittingState &state);

    // The eye the fitting is for; beginFitting leaves it as it is.
    Eye eye() const { return m_eye; }
    void setEye(Eye eye) { m_eye = eye; }

    bool isEmpty() const { return m_steps.empty(); }
    const std::vector<Step> &steps() const { return m_steps; }
    const std::optional<LensToOrder> &lensToOrder() const { return m_lensToOrder; }

private:
    std::optional<Keratometry> m_pendingProposal;
    std::vector<Step> m_steps;
    int m_trialLenses = 0;
    std::optional<LensToOrder> m_lensToOrder;
    Eye m_eye = Eye::NotStated;
};

// "right eye (OD)", "left eye (OS)", as a laboratory reads them; empty when
// no eye is stated.
QString EyeName(Eye eye);

// The line that heads a record: "Eye: right (OD)", "Eye: left (OS)" or
// "Eye: not stated".
QString EyeHeading(Eye eye);

// One line for each step, in the order they happened, numbers in the locale's
// way, units written and powers signed.
QStringList FittingRecordSteps(const FittingRecord &record);

// The lens to order, parameter by parameter ({"Base curve", "7.45 mm"}, ...);
// empty while no lens has been ordered.
QList<std::pair<QString, QString>> LensToOrderParameters(const FittingRecord &record);

// "Lens to order: B.C. 7.45 mm, diameter 9.60 mm, power -3.50 D, edge lift
// Standard", or "Lens to order, right eye (OD): B.C. ..." for a record that
// names its eye; empty while no lens has been ordered.
QString LensToOrderText(const FittingRecord &record);

// The plain text to paste into a patient record or an e-mail: the steps, then
// the lens to order on the last line. Lines end with '\n'.
QString FittingRecordText(const FittingRecord &record);
