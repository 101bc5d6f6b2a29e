#pragma once

// What the model of the tear layer assumes where a fitting gives no figure. The
// reference photographs show this typical eye, and a prediction assumes it too,
// so that the two compare; a window that shows a prediction shows these beside it.

#include <array>

namespace fluorescein {

// What the axial edge lift of a conic optic zone is counted from, at the lens
// edge: the optic zone's own conic extended to the edge, or the sphere of its
// apical radius. On a sphere the two are one.
enum class EdgeLiftFrom { ExtendedConic, ApicalSphere };

struct ModelAssumptions
{
    double asphericity;  // Q of the cornea: it flattens towards its edge
    double lensAsphericity; // Q of the Zarnu lens's back optic zone, apical radius the base curve
    // Axial edge lift of each grade, in mm, in the order of the edge lift scale
    // ("Flat 2.0" first): Standard, and a fixed step per unit of the grade's name.
    std::array<double, 5> edgeLift;
    EdgeLiftFrom edgeLiftFrom; // what edgeLift is counted from

    double opticZoneMargin; // the optic zone is this much smaller than the lens, mm
    double rideLow;      // the lens centre below the corneal apex, mm
    double restFilm;     // the tears left where the lens rests on the cornea, µm
    double visibleFilm;  // thinner films look dark in the photograph: bearing, µm
};

inline constexpr ModelAssumptions Assumed{
    .asphericity = -0.25,
    .lensAsphericity = -0.29,
    .edgeLift = {0.16, 0.12, 0.08, 0.06, 0.04},
    .edgeLiftFrom = EdgeLiftFrom::ExtendedConic,
    .opticZoneMargin = 1.6,
    .rideLow = 0.25,
    .restFilm = 4,
    .visibleFilm = 20,
};

// Films thinner than this, µm, look dark in the photograph: the lens bears there.
inline constexpr double VisibleFilm = Assumed.visibleFilm;

} // namespace fluorescein
