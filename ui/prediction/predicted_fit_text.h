#pragma once

// The words of the predicted fit: the lens predicted, its figures, and what
// the model assumes, written as the window shows them.

#include "fluorescein/fit_pattern.h"
#include "fluorescein/predicted_fit.h"
#include "pictures/fit_photo.h"

#include <QString>

struct PredictionInput;

// "7.80 mm", "26 µm": a number and its unit stay on one line.
QString MillimetresText(double value);
QString MicrometresText(double value);

// "On K 7.80 and 7.40 mm, the trial lens B.C. 7.40 mm, ...": the input of a
// prediction, each value it took from the fitting marked "(stored)".
QString LensText(const PredictionInput &input);

// "Looks like the photograph "Is the fit steep centrally ?": the guide would
// try 0.10 mm flatter."
QString VerdictText(const fluorescein::FitPattern &pattern);

// The lenses of the guide's steps the model reads ideal on a cornea, from its
// first trial lens there: "Ideal on this cornea in the guide's steps from
// 7.60 mm: B.C. 7.60 mm with Standard." or that the model reads none so.
QString IdealLensesText(double firstLens, const std::vector<fluorescein::IdealLens> &lenses);

// The first trial lens of the guide on the fit's K readings and what the model
// reads ideal in its steps from there: up to five either way, as far as a
// fitting's six lenses reach. Empty where the guide gives no first lens.
QString ExpectedLensesText(const fluorescein::TrialFit &fit);

// "Right eye (OD)." where the fitting names its eye; empty where it does not.
QString EyeText(const PredictionInput &input);

// "With the stored diameter 9.20 mm, as its field is empty."; empty where the
// prediction uses no stored value.
QString StoredValuesText(const PredictionInput &input);

// "Central clearance 33 µm (at the lens centre, as it rides). Edge band
// 0.29 mm at half brightness, left and right, 71 µm under the edge there (71
// to 71 all round). Bearing ...": the edge as the name reads it.
QString FiguresText(const fluorescein::FitFigures &figures);

// What the model takes for the cornea and the lens where the fitting gives no
// figure.
QString AssumptionsText();

// The steeper meridian as the window offers it.
QString SteepMeridianText(fluorescein::SteepMeridian meridian);
