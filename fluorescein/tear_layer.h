#pragma once

// The tear layer between the back of a rigid lens and the cornea, and the
// meniscus around the lens edge: its thickness decides how brightly the
// fluorescein in it glows. Lengths are in mm, film thicknesses in micrometres;
// x grows to the right and y downwards, as in the photograph.

#include "fluorescein/model_assumptions.h"

#include <QPointF>

#include <cmath>
#include <vector>

namespace fluorescein {

struct Cornea
{
    double flatRadius = 7.80;   // horizontal meridian
    double steepRadius = 7.80;  // vertical meridian: with the rule, the steeper one
    double asphericity = Assumed.asphericity; // Q: a real cornea flattens towards its edge

    // Depth below the plane that touches the apex, at a point measured from it.
    double sag(QPointF point) const;
};

// The back surface of the Zarnu lens: a conic optic zone whose apical radius is
// the base curve, flattening towards its edge, then one spherical peripheral
// curve, whose radius follows from the axial edge lift. Asphericity 0 makes it
// a spherical bicurve.
struct Lens
{
    double baseCurve = 7.80;
    double diameter = 9.60;
    double opticZone = 8.00;
    double edgeLift = 0.10; // axial, at the edge, from the curve edgeLiftFrom names
    double asphericity = Assumed.lensAsphericity;
    EdgeLiftFrom edgeLiftFrom = Assumed.edgeLiftFrom;

    double radius() const { return diameter / 2; }
    // Sag of the optic zone's conic, extended to any half-chord it reaches.
    double opticSag(double y) const;
};

struct Bubble
{
    QPointF centre; // from the lens centre
    double radius = 0.1;
};

struct FitModel
{
    Cornea cornea;
    Lens lens;
    QPointF lensCentre{0, Assumed.rideLow}; // where the lens rides, from the corneal apex
    double restFilm = Assumed.restFilm;     // left where the lens rests on the cornea
    double meniscus = 0.10; // over how much the meniscus tapers beyond the lens edge, mm
    std::vector<Bubble> bubbles;
};

// The film the eye keeps away from the lens, and how much thicker than the tears
// under the edge the meniscus is where it climbs the edge.
inline constexpr double EyeFilm = 5;
inline constexpr double MeniscusRise = 150;

class TearLayer
{
public:
    // Settles the lens: where it rides it is pressed onto the cornea along its
    // axis and tilts freely, until it rests on the cornea with restFilm left.
    explicit TearLayer(const FitModel &model);

    // The film at a point measured from the lens centre: under the lens the tears
    // between its back and the cornea, none inside a bubble; beyond its edge the
    // meniscus, tapering into the eye's own film.
    double thickness(QPointF point) const;

    // 0 in tears, 1 inside an air bubble.
    double bubble(QPointF point) const;

    const FitModel &model() const { return m_model; }

    // The radius of the peripheral curve that gives the lens its edge lift.
    double peripheralRadius() const { return m_peripheralRadius; }

private:
    struct Vector
    {
        double x = 0;
        double y = 0;
        double z = 0; // depth, into the eye
    };

    void settle();
    void aim(QPointF tilt);
    double lensSag(double rho) const;
    // Lens back to cornea along the lens axis, mm, at a point from the lens centre.
    double gap(QPointF point) const;

    FitModel m_model;
    double m_peripheralRadius = 0;
    // The settled lens: its back apex and axes, in the eye's coordinates.
    Vector m_apex;
    Vector m_axis;
    Vector m_across;
    Vector m_down;
};

// Sag of a sphere of radius r at half-chord y.
double SphereSag(double r, double y);

// Sag of a conic of apical radius r and asphericity q at half-chord y.
double ConicSag(double r, double q, double y);

// Distance from the origin; std::hypot guards against overflow at a cost that
// shows in a loop over every pixel.
inline double Length(QPointF point)
{
    return std::sqrt(point.x() * point.x() + point.y() * point.y());
}

} // namespace fluorescein
