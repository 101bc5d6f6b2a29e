#pragma once

// The tear layer between the back of a rigid lens and the cornea: its thickness
// decides how brightly the fluorescein in it glows. Lengths are in mm,
// thicknesses in micrometres; y grows downwards, as in the photograph.

#include <QPointF>

#include <vector>

struct Cornea
{
    double flatRadius = 7.80;  // horizontal meridian
    double steepRadius = 7.80; // vertical meridian, steeper with the rule
    double asphericity = -0.25; // Q: a real cornea flattens towards its edge

    // Depth of the surface below the apex plane at a point measured from the apex.
    double sag(QPointF point) const;
};

struct Lens
{
    double baseCurve = 7.80;
    double diameter = 9.40;
    double opticZone = 7.80;
    double edgeLift = 0.10; // axial, at the edge
    double liftExponent = 2.0; // how fast the peripheral curves lift away

    double radius() const { return diameter / 2; }
    // Depth of the back surface below its apex plane, the edge lift taken off.
    double sag(double rho) const;
};

// Tears held in one part of the lens, e.g. by gravity low down: a crescent
// around the lens centre, centred on one direction.
struct TearPool
{
    double direction = 90; // degrees, 90 = straight down
    double rho = 3.0;      // distance from the lens centre of its deepest line
    double width = 0.5;
    double spread = 2;     // higher: a narrower crescent
    double depth = 30;     // micrometres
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
    double restFilm = 3;  // thinnest film, where the lens rests on the cornea
    double tilt = 0;      // extra micrometres per mm downwards: the lens riding low
    std::vector<TearPool> pools;
    double mottle = 0;    // amplitude of an uneven film, micrometres
    std::vector<Bubble> bubbles;
};

class TearLayer
{
public:
    explicit TearLayer(const FitModel &model, unsigned seed);

    // Thickness under the lens at a point measured from the lens centre. The
    // lens is taken as centred on the corneal apex: a sphere looks the same from
    // any point, so riding low shows only as tilt and pooling.
    double thickness(QPointF point) const;

    // 0 in tears, 1 inside an air bubble.
    double bubble(QPointF point) const;

private:
    double shape(QPointF point) const;

    FitModel m_model;
    unsigned m_seed;
    double m_offset = 0;
};

// Sag of a sphere of radius r at half-chord y.
double SphereSag(double r, double y);
