#pragma once

// Figures read off the tear layer: what a practitioner judges in a photograph,
// measured in the model that drew it.

#include "fluorescein/tear_layer.h"

#include <array>
#include <vector>

namespace fluorescein {

struct FilmPoint
{
    double mm;          // from the lens centre along the line
    double micrometres; // the film there
};

// The film along a line through the lens centre, in a direction given as a unit
// vector, from `from` to `to` mm (either may be negative), both ends included,
// about every `step` mm.
std::vector<FilmPoint> FilmAlong(const TearLayer &tears, QPointF direction, double from,
                                 double to, double step);

// The four half-meridians, in the order the arrays below keep them.
inline constexpr std::array<QPointF, 4> Sides{QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1),
                                              QPointF(0, 1)}; // left, right, up, down

// The bright band at the lens edge in one direction, in mm: the film under the
// lens edge and the meniscus beyond it, as far as it looks at least half as bright
// as a thick pool.
double EdgeBand(const TearLayer &tears, QPointF direction);

struct FitFigures
{
    double centre = 0;                // µm under the lens centre
    std::array<double, 4> atThree{};  // µm at 3 mm from the centre, per side
    std::array<double, 4> edgeBand{}; // mm, per side
    double bubble = 0;                // mm across the largest bubble; 0 without one
};

FitFigures MeasureFit(const TearLayer &tears);

} // namespace fluorescein
