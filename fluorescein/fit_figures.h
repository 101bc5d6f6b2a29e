#pragma once

// Figures read off the tear layer, measured once: what a practitioner judges in
// a photograph, measured in the model that drew it. The pattern's name, the
// predicted fit window and the study in silico all read these.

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
enum Side : std::size_t { Left, Right, Up, Down };

// The bright band at the lens edge in one direction, in mm: the film under the
// lens edge and the meniscus beyond it, as far as it looks at least half as bright
// as a thick pool.
double EdgeBand(const TearLayer &tears, QPointF direction);

// A stretch of a meridian, in mm from the lens centre: negative is left or up.
struct Zone
{
    double from;
    double to;
};

// Half-widths, in mm: the pupil of the reference eye (3.6 mm across), and the
// central 5 mm a fitter judges the alignment of an optic zone by.
inline constexpr double PupilZone = 1.8;
inline constexpr double CentralZone = 2.5;

// Where the band pattern of a toric cornea is read, as a share of the lens
// radius from its centre: beyond the pupil, inside the optic zone's edge.
inline constexpr double BandReach = 0.75;

struct FitFigures
{
    double centre = 0;       // µm under the lens centre
    double pupilLeast = 0;   // µm, the thinnest film within PupilZone of it
    double centralLeast = 0; // µm, the thinnest film within CentralZone of it
    std::array<double, 4> atBandReach{};   // µm at BandReach of the radius, per side
    std::array<double, 4> edgeClearance{}; // µm under the lens edge, per side
    std::array<double, 4> edgeBand{};      // mm, per side
    double edgeLeast = 0; // µm, the thinnest and thickest film all round the edge
    double edgeMost = 0;
    // Where the film is thinner than Assumed.visibleFilm: the lens bears there.
    std::vector<Zone> horizontalBearing;
    std::vector<Zone> verticalBearing;
    double bubble = 0; // mm across the largest bubble; 0 without one
};

FitFigures MeasureFit(const TearLayer &tears);

// The mean of the left and the right side: the periphery is judged there, as
// the photographs show it, since the lids cover the top of the lens and
// gravity pools the tears at its bottom.
double SideMean(const std::array<double, 4> &perSide);

} // namespace fluorescein
