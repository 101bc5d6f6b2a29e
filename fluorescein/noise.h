#pragma once

// Seeded noise for texture and grain. Hash based, so a photograph comes out the
// same on every run.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace fluorescein {

inline std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9e3779b1u;
    h ^= std::uint32_t(x) * 0x85ebca6bu;
    h = (h << 13) | (h >> 19);
    h ^= std::uint32_t(y) * 0xc2b2ae35u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

inline double Uniform(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    return Hash(x, y, seed) / 4294967296.0;
}

// Roughly normal, mean 0 and deviation 1: the sum of four uniforms, for the
// pixels 0 to count - 1 of row y. A row at a time, so that the compiler
// vectorises the hashing.
inline void GaussianRow(std::int32_t y, std::uint32_t seed, std::size_t count, double *out)
{
    std::fill_n(out, count, 0.0);
    for (std::uint32_t i = 0; i < 4; ++i) {
        for (std::size_t x = 0; x < count; ++x)
            out[x] += Uniform(std::int32_t(x), y, seed * 4 + i);
    }
    for (std::size_t x = 0; x < count; ++x)
        out[x] = (out[x] - 2.0) * std::sqrt(3.0);
}

// std::floor for the coordinates of noise cells, without the library call
// that it takes on a processor without SSE 4.1.
inline double FloorOf(double x)
{
    const auto truncated = double(std::int64_t(x));
    return truncated > x ? truncated - 1 : truncated;
}

// Smooth value noise in 0..1, and octaves of it. It keeps the corners of the
// last cell it read for each seed: neighbouring pixels mostly fall in the same
// cells, and hashing the corners costs more than the rest. One per thread.
class ValueNoise
{
public:
    // A period > 0 wraps x, for texture laid around a circle.
    double operator()(double x, double y, std::uint32_t seed, int period = 0)
    {
        const double fx = FloorOf(x);
        const double fy = FloorOf(y);
        const auto ix = std::int32_t(fx);
        const auto iy = std::int32_t(fy);
        Cell &cell = m_cells[seed % m_cells.size()];
        if (!cell.known || cell.ix != ix || cell.iy != iy || cell.seed != seed
            || cell.period != period) {
            auto wrap = [period](std::int32_t i) {
                if (period <= 0)
                    return i;
                const std::int32_t r = i % period;
                return r < 0 ? r + period : r;
            };
            cell = {ix, iy, seed, period, true,
                    {Uniform(wrap(ix), iy, seed), Uniform(wrap(ix + 1), iy, seed),
                     Uniform(wrap(ix), iy + 1, seed), Uniform(wrap(ix + 1), iy + 1, seed)}};
        }
        auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
        const double u = fade(x - fx);
        const double v = fade(y - fy);
        const auto &[a, b, c, d] = cell.corners;
        return (a + (b - a) * u) * (1 - v) + (c + (d - c) * u) * v;
    }

    // Several octaves, 0..1.
    double fractal(double x, double y, std::uint32_t seed, int octaves, int period = 0)
    {
        double sum = 0;
        double weight = 0;
        double amplitude = 1;
        for (int i = 0; i < octaves; ++i) {
            sum += amplitude * (*this)(x, y, seed + std::uint32_t(i) * 101, period);
            weight += amplitude;
            amplitude *= 0.5;
            x *= 2;
            y *= 2;
            period *= 2;
        }
        return sum / weight;
    }

private:
    struct Cell
    {
        std::int32_t ix = 0;
        std::int32_t iy = 0;
        std::uint32_t seed = 0;
        int period = 0;
        bool known = false;
        std::array<double, 4> corners{};
    };
    std::array<Cell, 64> m_cells{};
};

inline double SmoothStep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace fluorescein
