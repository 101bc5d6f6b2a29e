#pragma once

// The first calculation of a fitting: from the flat K and steep K readings, each
// a radius in mm or a power in dioptres, the base curve of the first trial lens.

#include "calc/numeric_fields.h"

#include <QString>

#include <optional>

// Checks one reading and, when it is in dioptres (above 25), replaces its text
// with the radius in mm that it converts to.
std::optional<InputError> KReadingToRadius(QString &reading, const QString &emptyMessage,
                                           const QString &notNumericMessage, const QString &field);

// The mean radius made 0.2 mm steeper, to a tenth of a millimetre. Either
// reading may be replaced by its converted radius, also when the other fails.
Checked<double> InitialBaseCurve(QString &flatK, QString &steepK);
