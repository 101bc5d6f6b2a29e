#include "fluorescein/fit_figures.h"

#include "fluorescein/slit_lamp_camera.h"

#include <algorithm>
#include <cmath>

namespace fluorescein {

std::vector<FilmPoint> FilmAlong(const TearLayer &tears, QPointF direction, double from,
                                 double to, double step)
{
    // The nearest whole number of steps, stretched to end on `to` exactly: a
    // last point past a lens edge would read the meniscus as film.
    const int count = std::max(1, int(std::lround(std::abs(to - from) / step)));
    std::vector<FilmPoint> points;
    points.reserve(std::size_t(count) + 1);
    for (int i = 0; i <= count; ++i) {
        const double mm = from + (to - from) * i / count;
        points.push_back({mm, tears.thickness(direction * mm)});
    }
    return points;
}

double EdgeBand(const TearLayer &tears, QPointF direction)
{
    const double half = HalfBrightnessFilm();
    const double edge = tears.model().lens.radius();
    // Inwards from well beyond the meniscus to the first dark stretch.
    const double step = 0.002;
    double width = 0;
    for (const FilmPoint &point : FilmAlong(tears, direction, edge + 1, 0, step)) {
        if (point.micrometres >= half)
            width += step;
        else if (width > 0)
            break;
    }
    return width;
}

FitFigures MeasureFit(const TearLayer &tears)
{
    FitFigures figures;
    figures.centre = tears.thickness({0, 0});
    for (std::size_t side = 0; side < Sides.size(); ++side) {
        figures.atThree[side] = tears.thickness(Sides[side] * 3);
        figures.edgeBand[side] = EdgeBand(tears, Sides[side]);
    }
    for (const Bubble &bubble : tears.model().bubbles)
        figures.bubble = std::max(figures.bubble, 2 * bubble.radius);
    return figures;
}

} // namespace fluorescein
