#include "fluorescein/tear_layer.h"

#include "fluorescein/noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace fluorescein {

namespace {

// Sag at half-chord y of a sphere of curvature k (1/radius); k = 0 is a plane.
double CurvatureSag(double k, double y)
{
    return k * y * y / (1 + std::sqrt(1 - k * k * y * y));
}

// A plane over the lens, in mm: height + slope · point.
struct Plane
{
    double height = 0;
    double slopeX = 0;
    double slopeY = 0;

    double at(QPointF p) const { return height + slopeX * p.x() + slopeY * p.y(); }
};

Plane PlaneThrough(const std::array<QPointF, 3> &p, const std::array<double, 3> &z)
{
    const double ax = p[1].x() - p[0].x();
    const double ay = p[1].y() - p[0].y();
    const double bx = p[2].x() - p[0].x();
    const double by = p[2].y() - p[0].y();
    const double az = z[1] - z[0];
    const double bz = z[2] - z[0];
    const double det = ax * by - ay * bx;
    Plane plane;
    plane.slopeX = (az * by - bz * ay) / det;
    plane.slopeY = (ax * bz - bx * az) / det;
    plane.height = z[0] - plane.slopeX * p[0].x() - plane.slopeY * p[0].y();
    return plane;
}

// Weights of a point against the corners of a triangle (they sum to 1).
std::array<double, 3> Barycentric(const std::array<QPointF, 3> &t, QPointF p)
{
    const double det = (t[1].x() - t[0].x()) * (t[2].y() - t[0].y())
                       - (t[2].x() - t[0].x()) * (t[1].y() - t[0].y());
    const double w1 = ((p.x() - t[0].x()) * (t[2].y() - t[0].y())
                       - (t[2].x() - t[0].x()) * (p.y() - t[0].y()))
                      / det;
    const double w2 = ((t[1].x() - t[0].x()) * (p.y() - t[0].y())
                       - (p.x() - t[0].x()) * (t[1].y() - t[0].y()))
                      / det;
    return {1 - w1 - w2, w1, w2};
}

// Of the planes that stay below every point (p, z), the one highest over
// `centre`: a rigid lens pressed on there tilts until it rests on points that
// surround it. This is the lower convex hull's facet over the centre, found by
// the simplex method on the dual problem: which three points, weighted,
// balance at the centre.
Plane SupportUnder(QPointF centre, const std::vector<QPointF> &points,
                   const std::vector<double> &z)
{
    std::array<std::size_t, 3> basis{};
    for (std::size_t k = 0; k < 3; ++k) {
        const double angle = std::numbers::pi / 2 + k * 2 * std::numbers::pi / 3;
        const QPointF towards(std::cos(angle), std::sin(angle));
        double best = -std::numeric_limits<double>::max();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const double reach = QPointF::dotProduct(points[i], towards);
            if (reach > best) {
                best = reach;
                basis[k] = i;
            }
        }
    }
    auto corners = [&] {
        return std::array<QPointF, 3>{points[basis[0]], points[basis[1]], points[basis[2]]};
    };
    auto heights = [&] { return std::array<double, 3>{z[basis[0]], z[basis[1]], z[basis[2]]}; };
    std::array<double, 3> weight = Barycentric(corners(), centre);

    Plane plane = PlaneThrough(corners(), heights());
    for (std::size_t step = 0; step < 10 * points.size(); ++step) {
        std::size_t entering = 0;
        double worst = -1e-12;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const double below = z[i] - plane.at(points[i]);
            if (below < worst) {
                worst = below;
                entering = i;
            }
        }
        if (worst >= -1e-12)
            break;
        const std::array<double, 3> mu = Barycentric(corners(), points[entering]);
        std::size_t leaving = 0;
        double ratio = std::numeric_limits<double>::max();
        for (std::size_t k = 0; k < 3; ++k) {
            if (mu[k] > 1e-12 && weight[k] / mu[k] < ratio) {
                ratio = weight[k] / mu[k];
                leaving = k;
            }
        }
        for (std::size_t k = 0; k < 3; ++k)
            weight[k] -= ratio * mu[k];
        weight[leaving] = ratio;
        basis[leaving] = entering;
        plane = PlaneThrough(corners(), heights());
    }
    return plane;
}

// Points over the lens disc, on rings that include the optic zone edge and the
// lens edge, where a lens most often rests.
std::vector<QPointF> LensGrid(const Lens &lens)
{
    const double spacing = 0.15;
    std::vector<double> radii{0};
    auto ringsTo = [&radii, spacing](double to) {
        const double from = radii.back();
        const int count = std::max(1, int(std::ceil((to - from) / spacing)));
        for (int i = 1; i <= count; ++i)
            radii.push_back(from + (to - from) * i / count);
    };
    ringsTo(lens.opticZone / 2);
    ringsTo(lens.radius());

    std::vector<QPointF> grid;
    for (double r : radii) {
        const int count = r == 0 ? 1
                                 : std::max(8, int(std::ceil(2 * std::numbers::pi * r / spacing)));
        for (int i = 0; i < count; ++i) {
            const double angle = 2 * std::numbers::pi * i / count;
            grid.emplace_back(r * std::cos(angle), r * std::sin(angle));
        }
    }
    return grid;
}

} // namespace

double SphereSag(double r, double y)
{
    return CurvatureSag(1 / r, y);
}

double ConicSag(double r, double q, double y)
{
    return y * y / (r * (1 + std::sqrt(1 - (1 + q) * y * y / (r * r))));
}

double Lens::opticSag(double y) const
{
    return ConicSag(baseCurve, asphericity, y);
}

double Cornea::sag(QPointF point) const
{
    // A biconic, with the rule: the flat radius horizontal, the steep one
    // vertical, the same asphericity in both, which flattens the periphery. Its
    // curvature between the meridians blends theirs as a real surface's does
    // (Euler); blending the radii left the oblique meridians too shallow.
    const double cx = 1 / flatRadius;
    const double cy = 1 / steepRadius;
    const double x2 = point.x() * point.x();
    const double y2 = point.y() * point.y();
    return (cx * x2 + cy * y2)
           / (1 + std::sqrt(1 - (1 + asphericity) * (cx * cx * x2 + cy * cy * y2)));
}

TearLayer::TearLayer(const FitModel &model)
    : m_model(model)
{
    // The peripheral curve meets the optic zone at its edge; the flatter it is,
    // the more the edge lifts. The lift falls as its curvature rises, so halve
    // the range of curvatures, up to the sphere that just reaches the edge,
    // until it gives the edge lift.
    const Lens &lens = m_model.lens;
    const double zone = lens.opticZone / 2;
    const double edge = lens.radius();
    const double reference = lens.edgeLiftFrom == EdgeLiftFrom::ApicalSphere
                                 ? SphereSag(lens.baseCurve, edge)
                                 : lens.opticSag(edge);
    const double rise = reference - lens.opticSag(zone);
    double flat = 0;
    double steep = 1 / edge;
    for (int i = 0; i < 60; ++i) {
        const double k = (flat + steep) / 2;
        const double lift = rise - (CurvatureSag(k, edge) - CurvatureSag(k, zone));
        (lift > lens.edgeLift ? flat : steep) = k;
    }
    const double curvature = (flat + steep) / 2;
    m_peripheralRadius = curvature > 0 ? 1 / curvature : std::numeric_limits<double>::infinity();
    settle();
}

double TearLayer::lensSag(double rho) const
{
    const Lens &lens = m_model.lens;
    const double zone = lens.opticZone / 2;
    if (rho <= zone)
        return lens.opticSag(rho);
    const double k = 1 / m_peripheralRadius;
    return lens.opticSag(zone) + CurvatureSag(k, rho) - CurvatureSag(k, zone);
}

// Points the lens axis along (tilt.x, tilt.y, 1); the lens's own x axis stays
// in the horizontal plane of the eye as far as it can.
void TearLayer::aim(QPointF tilt)
{
    const double length = std::sqrt(tilt.x() * tilt.x() + tilt.y() * tilt.y() + 1);
    m_axis = {tilt.x() / length, tilt.y() / length, 1 / length};
    Vector across{1 - m_axis.x * m_axis.x, -m_axis.x * m_axis.y, -m_axis.x * m_axis.z};
    const double norm = std::sqrt(across.x * across.x + across.y * across.y + across.z * across.z);
    m_across = {across.x / norm, across.y / norm, across.z / norm};
    m_down = {m_axis.y * m_across.z - m_axis.z * m_across.y,
              m_axis.z * m_across.x - m_axis.x * m_across.z,
              m_axis.x * m_across.y - m_axis.y * m_across.x};
}

double TearLayer::gap(QPointF point) const
{
    const double lens = lensSag(Length(point));
    const Vector base{m_apex.x + point.x() * m_across.x + point.y() * m_down.x,
                      m_apex.y + point.x() * m_across.y + point.y() * m_down.y,
                      m_apex.z + point.x() * m_across.z + point.y() * m_down.z};
    // Along the lens axis from this point of the lens to the cornea. The cornea
    // slopes little across the axis, so each step gains some fifty times.
    double t = lens;
    for (int i = 0; i < 3; ++i) {
        const QPointF at(base.x + t * m_axis.x, base.y + t * m_axis.y);
        const double depth = base.z + t * m_axis.z;
        t -= (depth - m_model.cornea.sag(at)) / m_axis.z;
    }
    return t - lens;
}

// The lens starts with its apex on the cornea where it rides, its axis along
// the corneal normal there. Each round lowers and tilts it by the plane that
// supports the film left above restFilm, in the linear approximation, until
// the plane no longer moves it.
void TearLayer::settle()
{
    const Cornea &cornea = m_model.cornea;
    const QPointF c = m_model.lensCentre;
    const double h = 1e-4;
    const double slopeX = (cornea.sag(c + QPointF(h, 0)) - cornea.sag(c - QPointF(h, 0))) / (2 * h);
    const double slopeY = (cornea.sag(c + QPointF(0, h)) - cornea.sag(c - QPointF(0, h))) / (2 * h);
    QPointF tilt(-slopeX, -slopeY);
    m_apex = {c.x(), c.y(), cornea.sag(c) - m_model.restFilm / 1000};
    aim(tilt);

    const std::vector<QPointF> grid = LensGrid(m_model.lens);
    std::vector<double> above(grid.size());
    for (int round = 0; round < 20; ++round) {
        for (std::size_t i = 0; i < grid.size(); ++i)
            above[i] = gap(grid[i]) - m_model.restFilm / 1000;
        // Pressed on a hair off the centre, the lens never sits exactly on a
        // line between two points of the symmetric grid, where the simplex
        // could stall. Resting on a single point, it rocks freely: the facet on
        // either side of that point tilts it by the grid's coarseness, one way
        // and the other, so take their mean.
        const QPointF hair(1.3e-7, 0.7e-7);
        const Plane one = SupportUnder(hair, grid, above);
        const Plane other = SupportUnder(-hair, grid, above);
        const Plane support{(one.height + other.height) / 2, (one.slopeX + other.slopeX) / 2,
                            (one.slopeY + other.slopeY) / 2};
        m_apex.z += support.height;
        tilt -= QPointF(support.slopeX, support.slopeY);
        aim(tilt);
        // A nanometre at the apex, half of one at the edge.
        if (std::abs(support.height) < 1e-6 && std::abs(support.slopeX) < 1e-7
            && std::abs(support.slopeY) < 1e-7)
            break;
    }
}

double TearLayer::thickness(QPointF point) const
{
    const double rho = Length(point);
    const double edge = m_model.lens.radius();
    // A hair of slack, so that a point computed to lie on the edge counts as under it.
    if (rho > edge + 1e-9) {
        const double underEdge = 1000 * gap(point * (edge / rho));
        return EyeFilm
               + (underEdge + MeniscusRise - EyeFilm) * std::exp(-(rho - edge) / m_model.meniscus);
    }
    double t = 1000 * gap(point);
    for (const Bubble &bubble : m_model.bubbles) {
        const double d = Length(point - bubble.centre);
        if (d < bubble.radius)
            return 0;
        // The tears rise against the bubble's wall: a bright ring around it.
        t += MeniscusRise * std::exp(-(d - bubble.radius) / 0.05);
    }
    return std::max(t, 0.0);
}

double TearLayer::bubble(QPointF point) const
{
    double inside = 0;
    for (const Bubble &bubble : m_model.bubbles) {
        const double d = Length(point - bubble.centre);
        inside = std::max(inside, SmoothStep(bubble.radius, bubble.radius * 0.9, d));
    }
    return inside;
}

} // namespace fluorescein
