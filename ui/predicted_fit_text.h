#pragma once

// The words of the predicted fit: the lens predicted, its figures, and what
// the model assumes, written as the window shows them.

#include "fluorescein/predicted_fit.h"

#include <QString>

struct PredictionInput;

// "7.80 mm", "26 µm": a number and its unit stay on one line.
QString MillimetresText(double value);
QString MicrometresText(double value);

// "On K 7.80 and 7.40 mm, the trial lens B.C. 7.40 mm, ...": the input of a
// prediction, each value it took from the fitting marked "(stored)".
QString LensText(const PredictionInput &input);

// "Central clearance 26 µm. Edge clearance 74 µm (71 to 77). Bearing ...".
QString FiguresText(const PredictedFigures &figures);

// What the model takes for the cornea and the lens where the fitting gives no
// figure.
QString AssumptionsText();

// The program's own first trial lens in this model, said where the prediction
// shows, so that it is not taken for a reference.
QString FirstTrialLensText();
