#pragma once

// What the predicted fit predicts: the K readings the record took and the
// trial lens of the central fit window, or where a field holds no number the
// stored lens; then the fit to predict, or why there is none.
//
//   record (K readings) + frmCentral's fields, or the stored trial lens
//     -> PredictionInput -> FitToPredict -> TrialFit or reasons

#include "guide/fitting_record.h"
#include "calc/fitting_state.h"
#include "fluorescein/predicted_fit.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// One value of the prediction: the number, where it came from, and the text
// it was read from, to show it as the practitioner wrote it.
struct LensValue
{
    std::optional<double> value;
    bool stored = false; // its field is empty: the value is the fitting's
    QString text = {};   // the text read; empty for a stored number. A text
                         // without a value is a field that holds no number.
};

struct PredictionInput
{
    LensValue flatK; // mm, as the keratometry window converted them
    LensValue steepK;
    LensValue baseCurve;
    LensValue diameter;
    LensValue edgeLiftIndex; // a whole position in EdgeLiftScale
    Eye eye = Eye::NotStated; // of the fitting, as chosen
};

// Each value from the central fit window's field when the field holds one
// (the grade from its list when one is chosen); where the field is empty, the
// base curve from the fitting state, the diameter and grade from the last
// trial lens that Next stored in this fitting. A field that holds text which
// is no number gives no value, never a stored one. The K readings are the
// radii the last keratometry calculated with. The eye is the record's.
PredictionInput ReadPredictionInput(const QString &baseCurveText, const QString &diameterText,
                                    const QString &gradeText, const FittingState &state,
                                    const FittingRecord &record);

// The fit to predict, or one sentence for each value that is missing, no
// number or beyond the model, in the order of the windows.
std::variant<fluorescein::TrialFit, QStringList> FitToPredict(const PredictionInput &input);
