#pragma once

// The program's window icon, compiled in at the sizes title bars, task bars
// and window switchers ask for, at normal and double density.

#include <QIcon>

QIcon ApplicationIcon();
