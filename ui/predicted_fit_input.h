#pragma once

// What the predicted fit predicts: the K readings the record took and the
// trial lens of the central fit window, or where a field holds no number the
// stored lens; then the fit to predict, or why there is none.
//
//   record (K readings) + frmCentral's fields, or the stored trial lens
//     -> PredictionInput -> FitToPredict -> TrialFit or reasons

#include "calc/fitting_record.h"
#include "calc/fitting_state.h"
#include "fluorescein/predicted_fit.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// One value of the trial lens, and whether the central fit window showed it
// in its field or the prediction took it from the fitting.
struct LensValue
{
    std::optional<double> value;
    bool stored = false;
};

struct PredictionInput
{
    std::optional<double> flatK; // mm, as the keratometry window converted them
    std::optional<double> steepK;
    LensValue baseCurve;
    LensValue diameter;
    LensValue edgeLiftIndex; // a whole position in EdgeLiftScale
};

// Each value from the central fit window's field when the field holds a
// number (the grade from its list when one is chosen); otherwise the base
// curve from the fitting state, the diameter and grade from the last trial
// lens that Next stored in this fitting. The K readings are the last ones the
// record took.
PredictionInput ReadPredictionInput(const QString &baseCurveText, const QString &diameterText,
                                    const QString &gradeText, const FittingState &state,
                                    const FittingRecord &record);

// The fit to predict, or one sentence for each value that is missing or
// beyond the model.
std::variant<TrialFit, QStringList> FitToPredict(const PredictionInput &input);
