#pragma once

// One fitting after another, as the practitioner steps through them: the
// state of the fitting under way and its record. Each step takes what the
// practitioner typed or picked and answers with what follows; the windows only
// show it.
//
//   K readings --proposeBaseCurve--> the proposal --takeProposal--> trial lenses
//   a trial lens --enterTrialLens--> after the blink --answerAfterBlink-->
//     No:  the central fit's photographs --choosePhotograph--> the next trial lens
//     Yes: the periphery's photographs --choosePhotograph--> the power adjustment
//   the over-refraction --applyOverRefraction--> the lens to order
//
// A fitting is under way from the first proposal taken until trialLensesEnded;
// a proposal taken while none is, begins a new one and a new record, for the
// eye chosen (PatientRecords).

#include "calc/fitting_state.h"
#include "calc/numeric_fields.h"
#include "guide/fitting_record.h"
#include "guide/patient_records.h"
#include "guide/photograph_meanings.h"

#include <optional>

// What the guide opens next.
enum class NextStep {
    None,                // back to the window that asked
    TrialLenses,         // the central fit window, beside the keratometry
    CentralFitPictures,  // the central fit's photographs
    PeripheryPictures,   // the periphery's photographs
    PowerAdjustment,     // the over-refraction
};

// The K readings as their fields show them after Ok, a reading in dioptres
// converted to its radius, also when the other failed; and the proposal or
// the error that stopped it.
struct KeratometryAnswer
{
    QString flatK;
    QString steepK;
    Checked<double> proposal;
};

// A trial lens as its fields hold it.
struct TrialLensTexts
{
    QString baseCurve;
    QString power;
    QString diameter;
    QString edgeLift; // the grade's name; empty for none chosen
};

// After a photograph: the message first, where there is one, then the next step.
struct GuideAnswer
{
    std::optional<GuideMessage> message;
    NextStep next = NextStep::None;
};

class FittingSession
{
public:
    // A session begins with nothing fitted, or at a state a fitting reached.
    explicit FittingSession(const FittingState &state = {}) : m_state(state) {}

    const FittingState &state() const { return m_state; }
    // The record of the fitting under way, or of the last one made.
    const FittingRecord &record() const { return m_patient.fitting(); }
    // The patient's records, one for each eye, and the eye chosen: the menus
    // choose the eye and forget the patient there.
    PatientRecords &patient() { return m_patient; }
    const PatientRecords &patient() const { return m_patient; }

    // Ok on the K readings.
    KeratometryAnswer proposeBaseCurve(const QString &flatK, const QString &steepK);
    // Next with the proposal that the keratometry window shows.
    NextStep takeProposal(double baseCurve);
    // The central fit window has closed: the next proposal taken begins a new fitting.
    void trialLensesEnded();

    // Next on a trial lens: the fields are checked in the order the guide
    // asks (power, base curve, diameter, then the edge lift), and the lens is
    // taken only if all pass.
    std::optional<InputError> enterTrialLens(const TrialLensTexts &lens);
    // Is the fluorescein pattern the ideal one just after a blink?
    NextStep answerAfterBlink(bool matches);
    // Ok in a picture window, with the photograph chosen or none.
    GuideAnswer choosePhotograph(PictureQuestion question, std::optional<FitPhoto> photo);

    // OK on an over-refraction: the power to order, or why there is none.
    Checked<double> applyOverRefraction(const QString &overRefraction);

private:
    FittingState m_state;
    PatientRecords m_patient;
    bool m_underWay = false;
};
