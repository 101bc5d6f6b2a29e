#pragma once

// The camera's pictures before they are encoded: linear light, three floats a
// pixel, in memory that is cheap to touch for the first time.

#include <QSize>

#include <algorithm>
#include <cstddef>
#include <memory>

namespace fluorescein {

struct Rgb
{
    double r = 0;
    double g = 0;
    double b = 0;

    Rgb operator+(const Rgb &o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator*(double k) const { return {r * k, g * k, b * k}; }
};

inline Rgb Mix(const Rgb &a, const Rgb &b, double t)
{
    return a * (1 - t) + b * t;
}

// The camera's canvases, in one block. Touching fresh memory costs a fault
// per page, and on a virtual machine those faults can cost more than drawing
// the pixels: on Linux the block asks for huge pages, one fault per 2 MiB
// instead of 512.
class PixelMemory
{
public:
    explicit PixelMemory(std::size_t floats);
    float *data() const { return m_values.get(); }

private:
    struct Free
    {
        void operator()(float *values) const;
    };
    std::unique_ptr<float[], Free> m_values;
};

// Floats a pixel, row by row, in memory that a PixelMemory holds: linear
// light in single precision, ample for 8-bit output and half the memory to
// move through the blurs. Left uninitialised, since every pixel is written
// before it is read.
template<std::size_t Channels>
struct Buffer
{
    int width = 0;
    int height = 0;
    float *values = nullptr;

    static std::size_t floatsFor(QSize size)
    {
        return std::size_t(size.width()) * std::size_t(size.height()) * Channels;
    }
    Buffer(QSize size, float *memory)
        : width(size.width())
        , height(size.height())
        , values(memory)
    {}
    std::size_t count() const { return floatsFor(QSize(width, height)); }
    void copyFrom(const Buffer &other) { std::copy_n(other.values, count(), values); }
    float *row(int y) { return values + std::size_t(y) * std::size_t(width) * Channels; }
    const float *row(int y) const
    {
        return values + std::size_t(y) * std::size_t(width) * Channels;
    }
    float *at(int x, int y) { return row(y) + std::size_t(x) * Channels; }
    const float *at(int x, int y) const { return row(y) + std::size_t(x) * Channels; }
};

// Red, green and blue.
struct Canvas : Buffer<3>
{
    using Buffer::Buffer;
    void set(int x, int y, const Rgb &c)
    {
        float *to = at(x, y);
        to[0] = float(c.r);
        to[1] = float(c.g);
        to[2] = float(c.b);
    }
    Rgb get(int x, int y) const
    {
        const float *from = at(x, y);
        return {from[0], from[1], from[2]};
    }
};

} // namespace fluorescein
