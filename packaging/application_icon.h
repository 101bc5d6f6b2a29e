#pragma once

// The program's icon, compiled in at every size the title bar, the task bar
// and the window switcher may ask for.

#include <QIcon>

QIcon ApplicationIcon();
