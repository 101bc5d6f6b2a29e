#pragma once

// Where the predicted fit goes among the program's windows, and in which
// arrangement: never over the window it serves nor over one that waits for an
// answer; at full size where that leaves the others clear too, else compact,
// and only compact over the others.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The program's other windows as the predicted fit meets them.
struct WindowsAround
{
    QList<QRect> neverCover;  // its owner, and every window that waits for an answer
    QList<QRect> ratherClear; // the others: the keratometry window
};

enum class Arrangement { Full, Compact };

struct Placement
{
    Arrangement arrangement = Arrangement::Full;
    QPoint frame; // top left corner of the window's frame
};

// The full arrangement at the place nearest to `preferred` that covers no
// window; failing that, the compact one there; failing that, the compact one
// where it covers none of `neverCover` and the least of `ratherClear`; on a
// screen too small for even that, the compact one where it covers the least.
Placement PlacePredictedFit(QSize fullFrame, QSize compactFrame, QPoint preferred,
                            const WindowsAround &windows, const QRect &screen);

// The frames of the program's visible windows but `window` itself, sorted
// for it: its owner and the windows that wait for an answer never covered.
WindowsAround WindowsAroundOf(const QWidget *window);
