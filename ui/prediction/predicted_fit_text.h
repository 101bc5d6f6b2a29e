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

// The reference photograph a fit looks like: a central fault first, as the
// guide asks about the centre before the periphery.
FitPhoto ResemblingPhoto(const fluorescein::FitPattern &pattern);

// The text of the picture windows' option beside the photograph; for the ideal
// fit, the peripheral fit window's.
QString PhotoOptionText(FitPhoto photo);

// "Looks like "Is the fit steep centrally ?": the guide would try 0.10 mm
// flatter."
QString VerdictText(const fluorescein::FitPattern &pattern);

// "With the stored diameter 9.20 mm, as its field is empty."; empty where the
// prediction uses no stored value.
QString StoredValuesText(const PredictionInput &input);

// "Central clearance 26 µm (at the lens centre, as it rides). Edge clearance
// 74 µm (71 to 77 around the edge). Bearing ...".
QString FiguresText(const fluorescein::PredictedFigures &figures);

// What the model takes for the cornea and the lens where the fitting gives no
// figure.
QString AssumptionsText();

// The steeper meridian as the window offers it.
QString SteepMeridianText(fluorescein::SteepMeridian meridian);
