#include "tear_layer.h"

#include "noise.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

double SphereSag(double r, double y)
{
    return r - std::sqrt(r * r - y * y);
}

double Cornea::sag(QPointF point) const
{
    const double rho2 = point.x() * point.x() + point.y() * point.y();
    if (rho2 == 0)
        return 0;
    // Each meridian has its own radius; with-the-rule, vertical is steepest.
    const double cos2 = point.x() * point.x() / rho2;
    const double r = flatRadius * cos2 + steepRadius * (1 - cos2);
    // Conic section: the asphericity makes the periphery flatter than a sphere.
    return rho2 / (r * (1 + std::sqrt(1 - (1 + asphericity) * rho2 / (r * r))));
}

double Lens::sag(double rho) const
{
    const double y0 = opticZone / 2;
    double lift = 0;
    if (rho > y0)
        lift = edgeLift * std::pow((rho - y0) / (radius() - y0), liftExponent);
    return SphereSag(baseCurve, rho) - lift;
}

TearLayer::TearLayer(const FitModel &model, unsigned seed)
    : m_model(model)
    , m_seed(seed)
{
    // The lens settles until its back surface touches the cornea at one place at
    // least: find the thinnest point and lift the lens so it is restFilm thick.
    const double r = m_model.lens.radius();
    double least = std::numeric_limits<double>::max();
    const int steps = 240;
    for (int i = 0; i <= steps; ++i) {
        for (int j = 0; j <= steps; ++j) {
            const QPointF point(-r + 2 * r * i / steps, -r + 2 * r * j / steps);
            if (std::hypot(point.x(), point.y()) <= r)
                least = std::min(least, shape(point));
        }
    }
    m_offset = m_model.restFilm - least;
}

double TearLayer::shape(QPointF point) const
{
    const double rho = std::hypot(point.x(), point.y());
    double t = 1000 * (m_model.cornea.sag(point) - m_model.lens.sag(rho));
    t += m_model.tilt * point.y();
    const double angle = std::atan2(point.y(), point.x());
    for (const TearPool &pool : m_model.pools) {
        const double towards = std::cos(angle - pool.direction * std::numbers::pi / 180);
        if (towards <= 0)
            continue;
        const double across = (rho - pool.rho) / pool.width;
        t += pool.depth * std::pow(towards, pool.spread) * std::exp(-across * across);
    }
    return t;
}

double TearLayer::thickness(QPointF point) const
{
    double t = shape(point) + m_offset;
    if (m_model.mottle > 0) {
        // Uneven film: patches a few tenths of a millimetre across.
        const double n = Fractal(point.x() / 0.8, point.y() / 0.8, m_seed + 17, 3);
        t += m_model.mottle * 2 * (n - 0.5);
    }
    return std::max(t, 0.0);
}

double TearLayer::bubble(QPointF point) const
{
    double inside = 0;
    for (const Bubble &bubble : m_model.bubbles) {
        const double d = std::hypot(point.x() - bubble.centre.x(),
                                    point.y() - bubble.centre.y());
        inside = std::max(inside, SmoothStep(bubble.radius, bubble.radius * 0.7, d));
    }
    return inside;
}
