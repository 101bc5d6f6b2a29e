#pragma once

// What the model of the tear layer assumes where a fitting gives no figure. The
// reference photographs show this typical eye, and a prediction assumes it too,
// so that the two compare; a window that shows a prediction shows these beside it.

#include <array>

struct ModelAssumptions
{
    double asphericity;  // Q of the cornea: it flattens towards its edge
    // Axial edge lift of each grade, in mm, in the order of the edge lift scale
    // ("Flat 2.0" first): Standard, and a fixed step per unit of the grade's name.
    std::array<double, 5> edgeLift;
    double opticZoneMargin; // the optic zone is this much smaller than the lens, mm
    double rideLow;      // the lens centre below the corneal apex, mm
    double restFilm;     // the tears left where the lens rests on the cornea, µm
    double visibleFilm;  // thinner films look dark in the photograph: bearing, µm
};

inline constexpr ModelAssumptions Assumed{
    .asphericity = -0.25,
    .edgeLift = {0.18, 0.14, 0.10, 0.08, 0.06},
    .opticZoneMargin = 1.6,
    .rideLow = 0.25,
    .restFilm = 4,
    .visibleFilm = 20,
};

// Films thinner than this, µm, look dark in the photograph: the lens bears there.
inline constexpr double VisibleFilm = Assumed.visibleFilm;
