/*
 * Chooses a screen position for a window of a known frame size and lists the frames it should
 * avoid. PlaceNear builds candidate x and y coordinates from the preferred point, the screen's
 * edges and the edges of each window to keep clear, tries every pairing that fits wholly on the
 * screen, and keeps the one covering the least area of those windows, ties going to the one
 * nearest the preferred point. VisibleWindowFrames supplies that keep-clear list from the
 * application's visible top-level windows.
 */
#include "ui/predicted_fit_placement.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

QPoint PlaceNear(QSize size, QPoint preferred, const QList<QRect> &keepClear,
                 const QRect &screen)
{
    // The best place lies against an edge of the screen or of a window, or
    // level with the preferred one.
    QList<int> xs = {preferred.x(), screen.left(), screen.right() + 1 - size.width()};
    // QRect's bottom and right are the last pixel inside, hence the + 1: a screen with right()
    // 1919 and a window 400 wide gives x 1520, flush with the right edge.
    QList<int> ys = {preferred.y(), screen.top(), screen.bottom() + 1 - size.height()};
    for (const QRect &window : keepClear) {
        // For each window: just right of it, just left of it, aligned with its left edge and
        // aligned with its right edge; the ys follow the same pattern vertically.
        xs << window.right() + 1 << window.left() - size.width() << window.left()
           << window.right() + 1 - size.width();
        ys << window.bottom() + 1 << window.top() - size.height() << window.top()
           << window.bottom() + 1 - size.height();
    }
    // A disjoint window's intersection is empty and adds nothing; the products are taken in 64
    // bits.
    const auto covered = [&keepClear](const QRect &place) {
        qint64 area = 0;
        for (const QRect &window : keepClear) {
            const QRect common = place.intersected(window);
            area += qint64(common.width()) * common.height();
        }
        return area;
    };

    std::optional<QPoint> best;
    std::pair<qint64, qint64> bestScore;
    for (const int x : std::as_const(xs)) {
        for (const int y : std::as_const(ys)) {
            const QRect place(QPoint(x, y), size);
            if (!screen.contains(place))
                continue;
            const QPoint away = place.topLeft() - preferred;
            // Pairs compare lexicographically: the covered area first, then the squared distance
            // from the preferred point, so (0, 90000) beats (1, 0).
            const std::pair<qint64, qint64> score(
                covered(place), qint64(away.x()) * away.x() + qint64(away.y()) * away.y());
            // The strict comparison keeps the earliest candidate among equal scores.
            if (!best || score < bestScore) {
                best = place.topLeft();
                bestScore = score;
            }
        }
    }
    // A window larger than the screen keeps its top left corner on it.
    const QPoint last(std::max(screen.left(), screen.right() + 1 - size.width()),
                      std::max(screen.top(), screen.bottom() + 1 - size.height()));
    // No candidate fits on the screen: the preferred point is clamped instead, and the max above
    // keeps each upper bound from falling below the lower one, which std::clamp requires.
    return best.value_or(QPoint(std::clamp(preferred.x(), screen.left(), last.x()),
                                std::clamp(preferred.y(), screen.top(), last.y())));
}

// Frame geometry includes the title bar and borders, so windows are kept clear of their
// decorations too.
QList<QRect> VisibleWindowFrames(const QWidget *except)
{
    QList<QRect> frames;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != except && window->isVisible())
            frames << window->frameGeometry();
    }
    return frames;
}
