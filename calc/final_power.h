#pragma once

// The last calculation of a fitting: the over-refraction, compensated for
// vertex distance, added to the trial lens power and rounded to lens steps.

#include "calc/fitting_state.h"
#include "calc/numeric_fields.h"

#include <QString>

// The vertex compensation in dioptres (never negative), or error 650 or 651
// for an over-refraction beyond what a lens of this design can correct.
Checked<double> VertexCompensation(double overRefraction);

// The magnitude to the nearest eighth of a dioptre, keeping the sign; the odd
// eighths are written as 0.12, 0.37, 0.62 and 0.87.
double RoundToLensStep(double power);

// Replaces state.Power with the power to order and returns it. On an error the
// state is left exactly as it was, so a corrected value can be applied at once.
Checked<double> ApplyOverRefraction(const QString &overRefraction, FittingState &state);
