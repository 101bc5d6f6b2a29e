#include "ui/prediction/predicted_fit_placement.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <tuple>

namespace {

qint64 coveredArea(const QRect &place, const QList<QRect> &windows)
{
    qint64 area = 0;
    for (const QRect &window : windows) {
        const QRect common = place.intersected(window);
        area += qint64(common.width()) * common.height();
    }
    return area;
}

// What a place covers of the windows never to cover, then of the others,
// then how far it lies from the preferred place: the smaller, the better.
using Score = std::tuple<qint64, qint64, qint64>;

struct Best
{
    QPoint place;
    Score score;
};

Best bestPlace(QSize size, QPoint preferred, const WindowsAround &windows, const QRect &screen)
{
    const auto scoreOf = [&](const QRect &place) {
        const QPoint away = place.topLeft() - preferred;
        return Score(coveredArea(place, windows.neverCover),
                     coveredArea(place, windows.ratherClear),
                     qint64(away.x()) * away.x() + qint64(away.y()) * away.y());
    };
    // The best place lies against an edge of the screen or of a window, or
    // level with the preferred one.
    QList<int> xs = {preferred.x(), screen.left(), screen.right() + 1 - size.width()};
    QList<int> ys = {preferred.y(), screen.top(), screen.bottom() + 1 - size.height()};
    for (const QList<QRect> *list : {&windows.neverCover, &windows.ratherClear}) {
        for (const QRect &window : *list) {
            xs << window.right() + 1 << window.left() - size.width() << window.left()
               << window.right() + 1 - size.width();
            ys << window.bottom() + 1 << window.top() - size.height() << window.top()
               << window.bottom() + 1 - size.height();
        }
    }

    // A window larger than the screen keeps its top left corner on it.
    const QPoint last(std::max(screen.left(), screen.right() + 1 - size.width()),
                      std::max(screen.top(), screen.bottom() + 1 - size.height()));
    const QPoint kept(std::clamp(preferred.x(), screen.left(), last.x()),
                      std::clamp(preferred.y(), screen.top(), last.y()));
    Best best{kept, scoreOf(QRect(kept, size))};
    bool onScreen = false;
    for (const int x : std::as_const(xs)) {
        for (const int y : std::as_const(ys)) {
            const QRect place(QPoint(x, y), size);
            if (!screen.contains(place))
                continue;
            const Score score = scoreOf(place);
            if (!onScreen || score < best.score) {
                best = {place.topLeft(), score};
                onScreen = true;
            }
        }
    }
    return best;
}

} // namespace

Placement PlacePredictedFit(QSize fullFrame, QSize compactFrame, QPoint preferred,
                            const WindowsAround &windows, const QRect &screen)
{
    const Best full = bestPlace(fullFrame, preferred, windows, screen);
    if (std::get<0>(full.score) == 0 && std::get<1>(full.score) == 0)
        return {Arrangement::Full, full.place};
    return {Arrangement::Compact, bestPlace(compactFrame, preferred, windows, screen).place};
}

WindowsAround WindowsAroundOf(const QWidget *window)
{
    WindowsAround around;
    for (QWidget *other : QApplication::topLevelWidgets()) {
        // Menus and tool tips come and go; they are no place to keep clear.
        const Qt::WindowType type = other->windowType();
        if (other == window || !other->isVisible() || (type != Qt::Window && type != Qt::Dialog))
            continue;
        if (other == window->parentWidget() || other->isModal())
            around.neverCover << other->frameGeometry();
        else
            around.ratherClear << other->frameGeometry();
    }
    return around;
}
