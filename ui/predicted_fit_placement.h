#pragma once

// Where the predicted fit goes among the program's windows.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window whose frame has `size` goes on `screen`: the place nearest to
// `preferred` that covers none of `keepClear`; where every place covers some,
// the one that covers the least of them.
QPoint PlaceNear(QSize size, QPoint preferred, const QList<QRect> &keepClear,
                 const QRect &screen);

// The frames of the program's visible windows but `except`.
QList<QRect> VisibleWindowFrames(const QWidget *except);
