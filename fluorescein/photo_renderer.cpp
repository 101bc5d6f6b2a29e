#include "fluorescein/photo_renderer.h"

#include "fluorescein/noise.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <new>
#include <numbers>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace fluorescein {

namespace {

struct Rgb
{
    double r = 0;
    double g = 0;
    double b = 0;

    Rgb operator+(const Rgb &o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator*(double k) const { return {r * k, g * k, b * k}; }
};

Rgb Mix(const Rgb &a, const Rgb &b, double t)
{
    return a * (1 - t) + b * t;
}

double Square(double x)
{
    return x * x;
}

// Linear light before exposure. Through the yellow barrier filter only the
// fluorescein is bright; the rest of the eye reflects a little of the blue.
const Rgb Fluorescein{0.95, 2.60, 0.16};
const Rgb Iris{0.032, 0.040, 0.062};
const Rgb Pupil{0.003, 0.004, 0.008};
const Rgb Sclera{0.017, 0.022, 0.042};
const Rgb Skin{0.060, 0.052, 0.055};
const Rgb LidMargin{0.060, 0.056, 0.060};
// The lamp seen through the filter: its blue is gone, so it is yellowish.
const Rgb LampReflex{1.0, 0.85, 0.10};
// Air in a bubble scatters the little blue that passes the filter.
const Rgb BubbleTint{0.004, 0.008, 0.026};

// The one eye of every photograph, in mm from its corneal apex.
const QPointF ApexInFrame(0.0, -0.25); // from the middle of the frame
const QPointF BeamCentre(0.0, -0.05); // the cobalt beam is brightest here
constexpr double PupilRadius = 1.8;
constexpr double IrisRadius = 5.9;
constexpr double UpperLid = -4.9; // the margin, about a millimetre over the limbus
constexpr double LowerLid = 5.5;
constexpr double LidBend = 0.022; // how far the margins curve in towards the corners, per mm²
const QPointF ReflexOnLens(-0.9, -1.2); // the lamp's reflex, from the lens centre
constexpr unsigned EyeSeed = 11;

// The camera: soft focus, a faint haze of scattered light, sensor grain.
constexpr double FocusBlur = 1.4 / ReferencePixelsPerMm; // mm
constexpr double HazeBlur = 7.0 / ReferencePixelsPerMm;
constexpr double HazeShare = 0.12;

// Share of the fluorescein's glow that a film of this thickness gives: thin
// films stay dark, the glow rises steeply and saturates past about 100 µm.
double Glow(double micrometres)
{
    const double x = micrometres / 114;
    return 1 - std::exp(-x * x * x);
}

// A film over what the eye reflects there. Half the glow goes inwards; the iris
// sends some of it back and the pupil none, so the pupil shows dark even through
// a thick layer, and a thick layer hides what lies beneath it.
Rgb Shade(const Rgb &eye, double glow)
{
    const double behind = std::min(1.0, eye.b / Iris.b);
    return eye * (1 - 0.5 * glow) + Fluorescein * (glow * (0.72 + 0.28 * behind));
}

// Exposure with a soft shoulder, then sRGB encoding: 0..1.
double Encode(double linear)
{
    const double exposed = 1 - std::exp(-linear);
    return exposed <= 0.0031308 ? 12.92 * exposed : 1.055 * std::pow(exposed, 1 / 2.4) - 0.055;
}

double UpperMargin(double x)
{
    return UpperLid + LidBend * x * x + 0.015 * x;
}

double LowerMargin(double x)
{
    return LowerLid - 0.8 * LidBend * x * x + 0.01 * x;
}

// Where a picture of some size puts each pixel, in mm from the corneal apex.
struct Frame
{
    explicit Frame(QSize picture)
        : size(picture)
        , pixelsPerMm(ReferencePixelsPerMm * picture.width() / ReferenceSize.width(),
                      ReferencePixelsPerMm * picture.height() / ReferenceSize.height())
        , pixel(1 / std::min(pixelsPerMm.x(), pixelsPerMm.y()))
    {}

    QPointF toMm(int x, int y) const
    {
        return QPointF((x + 0.5 - size.width() / 2.0) / pixelsPerMm.x(),
                       (y + 0.5 - size.height() / 2.0) / pixelsPerMm.y())
               - ApexInFrame;
    }

    // Octaves of a texture whose coarsest cells are `cell` mm across, down to
    // cells of a pixel: finer ones would only alias, and a small picture skips them.
    int octaves(double cell, int most) const
    {
        int count = 1;
        while (count < most && cell / (1 << count) >= pixel)
            ++count;
        return count;
    }

    QSize size;
    QPointF pixelsPerMm;
    double pixel; // mm
};

} // namespace

// Threads kept for the life of a camera, so that no stage of a photograph
// waits for threads to start: between stages they sleep. Each works bands
// of lines, one band at a time, alongside the thread that asks.
class BandWorkers
{
public:
    BandWorkers()
    {
        // More rarely pays on pictures of a few hundred rows.
        constexpr unsigned MostThreads = 8;
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, MostThreads);
        for (unsigned i = 1; i < threads; ++i)
            m_threads.emplace_back([this] { serve(); });
    }
    ~BandWorkers()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread &thread : m_threads)
            thread.join();
    }
    BandWorkers(const BandWorkers &) = delete;
    BandWorkers &operator=(const BandWorkers &) = delete;

    // Works `work(from, to)` over the lines from `first` to `last`, a band of
    // `band` lines at a time. Each line is worked by one thread alone and the
    // same way as by any other, so the picture does not depend on how many
    // there are. A band not yet begun is never begun once `stop` is set.
    template<typename Work>
    void run(int first, int last, int band, const Work &work,
             const std::atomic<bool> *stop = nullptr)
    {
        const int bands = last < first ? 0 : (last - first + band) / band;
        std::atomic<int> next{0};
        const std::function<void()> job = [&] {
            for (int i = next++; i < bands && !(stop && *stop); i = next++)
                work(first + i * band, std::min(last, first + (i + 1) * band - 1));
        };
        // One caller at a time: the camera and a backdrop it prepares take turns.
        const std::lock_guard turn(m_turn);
        if (bands > 1 && !m_threads.empty()) {
            {
                const std::lock_guard lock(m_mutex);
                m_job = &job;
                ++m_round;
            }
            m_wake.notify_all();
        }
        // However the caller's bands end, the helpers' are waited for; one
        // that has not started by then finds nothing left and is not.
        const struct Finish
        {
            BandWorkers &workers;
            ~Finish()
            {
                std::unique_lock lock(workers.m_mutex);
                workers.m_job = nullptr;
                workers.m_idle.wait(lock, [this] { return workers.m_working == 0; });
            }
        } finish{*this};
        job();
    }

private:
    void serve()
    {
        std::uint64_t seen = 0;
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return m_stopping || (m_job && m_round != seen); });
            if (m_stopping)
                return;
            seen = m_round;
            const std::function<void()> *job = m_job;
            ++m_working;
            lock.unlock();
            (*job)();
            lock.lock();
            if (--m_working == 0)
                m_idle.notify_all();
        }
    }

    std::mutex m_turn;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    const std::function<void()> *m_job = nullptr; // while its bands are handed out
    std::uint64_t m_round = 0;
    int m_working = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

namespace {

// Rows of the camera's pictures per band: enough to keep a thread busy for
// longer than handing it a band takes, and a band's rows close in memory.
constexpr int RowBand = 16;

// The camera's canvases, in one block. Touching fresh memory costs a fault
// per page, and on a virtual machine those faults can cost more than drawing
// the pixels: on Linux the block asks for huge pages, one fault per 2 MiB
// instead of 512.
class PixelMemory
{
public:
    explicit PixelMemory(std::size_t floats)
    {
#ifdef __linux__
        constexpr std::size_t HugePage = std::size_t(2) << 20;
        const std::size_t bytes = (floats * sizeof(float) + HugePage - 1) / HugePage * HugePage;
        m_values.reset(static_cast<float *>(std::aligned_alloc(HugePage, bytes)));
        if (!m_values)
            throw std::bad_alloc();
        madvise(m_values.get(), bytes, MADV_HUGEPAGE);
#else
        m_values.reset(static_cast<float *>(std::malloc(floats * sizeof(float))));
        if (!m_values)
            throw std::bad_alloc();
#endif
    }
    float *data() const { return m_values.get(); }

private:
    struct Free
    {
        void operator()(float *values) const { std::free(values); }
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

int GaussianReach(double sigma)
{
    return std::max(1, int(std::ceil(sigma * 3)));
}

std::vector<float> GaussianKernel(double sigma)
{
    const int reach = GaussianReach(sigma);
    std::vector<float> kernel(std::size_t(2 * reach + 1));
    double sum = 0;
    for (int i = -reach; i <= reach; ++i)
        sum += kernel[std::size_t(i + reach)] = float(std::exp(-0.5 * Square(i / sigma)));
    for (float &k : kernel)
        k = float(k / sum);
    return kernel;
}

// A row of a canvas with `reach` copies of its border pixels on either side,
// so that the blurs read past its ends without a test per tap.
void PadRow(const float *row, int width, int reach, std::vector<float> &padded)
{
    padded.resize(std::size_t(width + 2 * reach) * 3);
    float *to = padded.data();
    for (int i = 0; i < reach; ++i, to += 3)
        std::copy_n(row, 3, to);
    to = std::copy_n(row, std::size_t(width) * 3, to);
    for (int i = 0; i < reach; ++i, to += 3)
        std::copy_n(row + std::size_t(width - 1) * 3, 3, to);
}

// The narrow soft focus of `canvas` into `out`, over the pixels of `area`;
// each is the sum of its taps in one order, wherever the area lies. Edges
// repeat the border pixel; `scratch` is a canvas of the same size to work in.
void GaussianBlur(const Canvas &canvas, Canvas &out, Canvas &scratch, double sigmaX,
                  double sigmaY, const QRect &area, BandWorkers &workers)
{
    const int width = canvas.width;
    const int height = canvas.height;
    const std::vector<float> down = GaussianKernel(sigmaY);
    const int reachY = int(down.size() / 2);
    const std::vector<float> across = GaussianKernel(sigmaX);
    const int reachX = int(across.size() / 2);
    const std::size_t from = std::size_t(area.left()) * 3;
    const std::size_t length = std::size_t(area.width()) * 3;

    const int firstRow = std::max(0, area.top() - reachY);
    const int lastRow = std::min(height - 1, area.bottom() + reachY);
    workers.run(firstRow, lastRow, RowBand, [&](int top, int bottom) {
        std::vector<float> line;
        for (int y = top; y <= bottom; ++y) {
            PadRow(canvas.row(y), width, reachX, line);
            float *__restrict to = scratch.row(y) + from;
            std::fill_n(to, length, 0.0f);
            for (std::size_t k = 0; k < across.size(); ++k) {
                const float *__restrict in = line.data() + from + k * 3;
                const float weight = across[k];
                for (std::size_t i = 0; i < length; ++i)
                    to[i] += in[i] * weight;
            }
        }
    });
    workers.run(area.top(), area.bottom(), RowBand, [&](int top, int bottom) {
        for (int y = top; y <= bottom; ++y) {
            float *__restrict to = out.row(y) + from;
            std::fill_n(to, length, 0.0f);
            for (int k = -reachY; k <= reachY; ++k) {
                const float *__restrict in = scratch.row(std::clamp(y + k, 0, height - 1)) + from;
                const float weight = down[std::size_t(k + reachY)];
                for (std::size_t i = 0; i < length; ++i)
                    to[i] += in[i] * weight;
            }
        }
    });
}

// Three box blurs in a row come close to a Gaussian and cost the same for any
// width: the wide haze. Running sums, each from its row's or column's start,
// so a pixel comes out the same whichever rows and columns are worked; edges
// repeat the border pixel.
int BoxReach(double sigma)
{
    // Three boxes of 2 * reach + 1 pixels have a variance of reach * (reach + 1).
    return std::max(0, int(std::lround((std::sqrt(1 + 4 * sigma * sigma) - 1) / 2)));
}

// The three passes along the rows from `first` to `last` of `canvas`, into
// the same rows of `out`.
void WideBlurRows(const Canvas &canvas, Canvas &out, int first, int last, int reach,
                  BandWorkers &workers)
{
    const int width = canvas.width;
    const double scale = 1.0 / (2 * reach + 1);
    workers.run(first, last, RowBand, [&](int top, int bottom) {
        std::vector<float> line;
        for (int y = top; y <= bottom; ++y) {
            float *row = out.row(y);
            std::copy_n(canvas.row(y), std::size_t(width) * 3, row);
            for (int pass = 0; pass < 3 && reach > 0; ++pass) {
                PadRow(row, width, reach + 1, line);
                // Pixel x of the row is at x + reach + 1 of the line.
                const float *leaving = line.data() + 3;
                const float *adding = leaving + std::size_t(2 * reach + 1) * 3;
                double sum[3] = {0, 0, 0};
                for (int k = 0; k <= 2 * reach; ++k) {
                    for (std::size_t c = 0; c < 3; ++c)
                        sum[c] += double(leaving[std::size_t(k) * 3 + c]);
                }
                for (int x = 0; x < width; ++x, leaving += 3, adding += 3) {
                    for (std::size_t c = 0; c < 3; ++c) {
                        row[std::size_t(x) * 3 + c] = float(sum[c] * scale);
                        sum[c] += double(adding[c]) - double(leaving[c]);
                    }
                }
            }
        }
    });
}

// The three passes down the columns from `first` to `last`, from `canvas`
// into `out`.
void WideBlurColumnBand(const Canvas &canvas, Canvas &out, Canvas &scratch, int first, int last,
                        int reach)
{
    const int height = canvas.height;
    const std::size_t from = std::size_t(first) * 3;
    const std::size_t length = std::size_t(last - first + 1) * 3;
    if (reach == 0) {
        for (int y = 0; y < height; ++y)
            std::copy_n(canvas.row(y) + from, length, out.row(y) + from);
        return;
    }
    const double scale = 1.0 / (2 * reach + 1);
    std::vector<double> sum(length);
    const Canvas *in = &canvas;
    for (int pass = 0; pass < 3; ++pass) {
        // Ends in `out`: the first and last pass write there, the middle one in scratch.
        Canvas &to = pass == 1 ? scratch : out;
        std::fill(sum.begin(), sum.end(), 0.0);
        for (int k = -reach; k <= reach; ++k) {
            const float *row = in->row(std::clamp(k, 0, height - 1)) + from;
            for (std::size_t i = 0; i < length; ++i)
                sum[i] += row[i];
        }
        for (int y = 0; y < height; ++y) {
            float *__restrict written = to.row(y) + from;
            const float *__restrict adding = in->row(std::min(y + reach + 1, height - 1)) + from;
            const float *__restrict leaving = in->row(std::max(y - reach, 0)) + from;
            double *__restrict sums = sum.data();
            for (std::size_t i = 0; i < length; ++i) {
                written[i] = float(sums[i] * scale);
                sums[i] += double(adding[i]) - double(leaving[i]);
            }
        }
        in = &to;
    }
}

// Columns per band: each band runs down the whole picture three times.
constexpr int ColumnBand = 32;

void WideBlurColumns(const Canvas &canvas, Canvas &out, Canvas &scratch, int first, int last,
                     int reach, BandWorkers &workers)
{
    workers.run(first, last, ColumnBand, [&](int left, int right) {
        WideBlurColumnBand(canvas, out, scratch, left, right, reach);
    });
}

// Encode() on a fine table: the exponential and the power per channel and
// pixel cost more than the rest of the camera.
class Encoder
{
public:
    Encoder()
    {
        for (std::size_t i = 0; i < m_table.size(); ++i)
            m_table[i] = float(Encode(double(i) / Steps) * 255);
    }
    float operator()(float linear) const
    {
        const float at = std::clamp(linear, 0.0f, float(Reach)) * Steps;
        const auto i = std::min(std::size_t(at), m_table.size() - 2);
        const float t = at - float(i);
        return m_table[i] + (m_table[i + 1] - m_table[i]) * t;
    }

private:
    static constexpr int Steps = 1024; // per unit of linear light
    static constexpr int Reach = 12;   // beyond it the exposure is white
    std::array<float, Steps * Reach + 2> m_table{};
};

// What the eye reflects, before any fluorescein: pupil, iris, sclera.
Rgb EyeColour(const Frame &frame, QPointF p, ValueNoise &noise)
{
    const double r = Length(p);
    const double angle = std::atan2(p.y(), p.x());
    const double around = (angle + std::numbers::pi) / (2 * std::numbers::pi);

    const double toSclera = SmoothStep(IrisRadius - 0.12, IrisRadius + 0.18, r);
    Rgb colour;
    if (toSclera < 1) {
        // Iris: radial fibres, a brighter collarette, small crypts, darker limbus.
        // Cell sizes taken at 3 mm, the middle of the iris.
        const unsigned seed = EyeSeed;
        const int period = 90;
        const double circle = 2 * std::numbers::pi * 3;
        const double fibres = noise.fractal(around * period, r * 0.8, seed + 1,
                                            frame.octaves(circle / period, 4), period);
        const double fine = circle / 360 >= frame.pixel
                                ? noise(around * 360, r * 0.6, seed + 9, 360)
                                : 0.5;
        const double crypts = noise.fractal(around * 40, r * 2.4, seed + 2,
                                            frame.octaves(circle / 40, 2), 40);
        const double collarette = PupilRadius + 1.1
                                  + 0.25 * (noise(around * 11, 0.5, seed + 3, 11) - 0.5);
        double texture = 0.35 + 0.9 * fibres + 0.3 * fine;
        texture *= 1 + 0.4 * std::exp(-Square((r - collarette) / 0.2));
        texture *= 1 - 0.35 * SmoothStep(0.7, 0.82, crypts) * (r > collarette ? 1 : 0.3);
        texture *= 1 - 0.6 * SmoothStep(IrisRadius - 0.9, IrisRadius, r);
        const double pupilEdge = PupilRadius
                                 + 0.06 * (noise(around * 14, 0.5, seed + 4, 14) - 0.5);
        colour = Mix(Pupil, Iris * texture, SmoothStep(pupilEdge - 0.04, pupilEdge + 0.04, r));
    }
    if (toSclera > 0) {
        // Sclera with a few dark vessels.
        const double veins =
            noise.fractal(p.x() / 2.5, p.y() / 2.5, EyeSeed + 5, frame.octaves(2.5, 4));
        const double vessel = SmoothStep(0.9, 0.98, 1 - std::abs(2 * veins - 1));
        const Rgb sclera = Sclera
                           * ((0.8 + 0.4 * noise.fractal(p.x() / 3, p.y() / 3, EyeSeed + 6, 2))
                              * (1 - 0.15 * vessel));
        colour = Mix(colour, sclera, toSclera);
    }
    return colour;
}

// The lid skin, depth mm in from its margin.
Rgb SkinColour(const Frame &frame, QPointF p, double depth, ValueNoise &noise)
{
    const double grain =
        noise.fractal(p.x() / 0.5, p.y() / 0.5, EyeSeed + 7, frame.octaves(0.5, 4));
    const double folds = noise.fractal(p.x() / 4, p.y() / 0.7, EyeSeed + 8, 2);
    // The rounded margin catches the light; further in the lid turns away.
    const double falloff = 0.55 + 0.45 * std::exp(-depth / 1.6);
    const Rgb colour = Skin * ((0.6 + 0.5 * grain) * (0.8 + 0.4 * folds) * falloff);
    return colour + LidMargin * std::exp(-Square((depth - 0.14) / 0.08));
}

// What lies around the eye's own film at a point: the light on it, the tears
// in the prisms along the lid margins, and how far a lid covers it.
struct Surround
{
    double light = 0;  // the beam, under the shade of the upper lid
    double prisms = 0; // µm
    double lid = 0;    // 0 over the eye, 1 over a lid
    Rgb lidColour;     // the lid there, lit
};

Surround SurroundAt(const Frame &frame, QPointF p, ValueNoise &noise)
{
    Surround around;
    const double beam = Length(p - BeamCentre) / 7.5;
    const double beamLight = 0.32 + 0.68 * std::exp(-beam * beam);
    around.light = beamLight;
    // Past a few widths a prism or a shade adds nothing, and exp() of a large
    // negative number only takes its slow path.
    const double intoEyeTop = p.y() - UpperMargin(p.x());
    const double intoEyeBottom = LowerMargin(p.x()) - p.y();
    if (intoEyeTop > 0 && intoEyeTop < 1)
        around.prisms += 30 * std::exp(-intoEyeTop / 0.05);
    if (intoEyeBottom > 0 && intoEyeBottom < 1.5)
        around.prisms += 60 * std::exp(-intoEyeBottom / 0.08);
    // The upper lid shades the eye just below it.
    if (intoEyeTop > 0 && intoEyeTop < 5)
        around.light *= 1 - 0.35 * std::exp(-intoEyeTop / 0.45);
    around.lid = std::max(SmoothStep(0.04, -0.04, intoEyeTop),
                          SmoothStep(0.04, -0.04, intoEyeBottom));
    if (around.lid > 0)
        around.lidColour =
            SkinColour(frame, p, std::max({0.0, -intoEyeTop, -intoEyeBottom}), noise) * beamLight;
    return around;
}

// Encoded green of a wide, even film over the iris in the middle of the beam,
// where the haze adds its share of the same light.
double FilmGreen(double glow)
{
    return Encode(Shade(Iris, glow).g * (1 + HazeShare));
}

} // namespace

// Everything the camera sees that does not depend on the fit, for one size,
// and what it needs to put a lens over any part of it.
struct SlitLampCamera::Backdrop
{
    // Left unfinished once `stop` is set.
    Backdrop(QSize size, BandWorkers &workers, const std::atomic<bool> *stop = nullptr);

    Frame frame;
    PixelMemory memory; // of all the canvases below
    Canvas bare;  // the eye as it would look without a lens
    Canvas eye;   // what the eye reflects: pupil, iris, sclera; nothing under a lid
    Canvas grain; // sensor noise, in steps of the 8-bit output
    // The last photograph, kept so that the next one works only where a lens
    // changes it: its light (the bare eye's outside `lens`), the haze's passes
    // along the rows (the bare eye's outside the rows of `lens`), and the
    // image (the bare eye's outside the reach of both blurs around `lens`).
    Canvas canvas;
    Canvas rows;
    QImage image;
    QRect lens; // pixels; empty before the first photograph
    // Working space.
    Canvas sharp;
    Canvas haze;
    Canvas scratch;
};

namespace {

constexpr std::size_t CanvasesPerCamera = 8;

} // namespace

SlitLampCamera::Backdrop::Backdrop(QSize size, BandWorkers &workers,
                                   const std::atomic<bool> *stop)
    : frame(size)
    , memory(CanvasesPerCamera * Canvas::floatsFor(size))
    , bare(size, memory.data())
    , eye(size, bare.values + bare.count())
    , grain(size, eye.values + eye.count())
    , canvas(size, grain.values + grain.count())
    , rows(size, canvas.values + canvas.count())
    , sharp(size, rows.values + rows.count())
    , haze(size, sharp.values + sharp.count())
    , scratch(size, haze.values + haze.count())
{
    const unsigned grainSeed = 7919 * EyeSeed + 11;
    const auto width = std::size_t(size.width());
    workers.run(0, size.height() - 1, RowBand, [&](int top, int bottom) {
        ValueNoise noise;
        // Per pixel of a row: the grain's luma, then its red, green and blue.
        std::vector<double> gaussian(4 * width);
        for (int y = top; y <= bottom; ++y) {
            for (std::size_t i = 0; i < 4; ++i)
                GaussianRow(y, grainSeed + unsigned(i), width, gaussian.data() + i * width);
            const double *luma = gaussian.data();
            const double *red = luma + width;
            const double *green = red + width;
            const double *blue = green + width;
            for (int x = 0; x < size.width(); ++x) {
                const QPointF p = frame.toMm(x, y);
                const Surround around = SurroundAt(frame, p, noise);
                // A lid hides the eye wholly: no film over it shows either.
                const Rgb reflects = around.lid < 1 ? EyeColour(frame, p, noise) : Rgb{};
                eye.set(x, y, reflects);
                bare.set(x, y, Mix(Shade(reflects, Glow(EyeFilm + around.prisms)) * around.light,
                                   around.lidColour, around.lid));
                const auto i = std::size_t(x);
                const double bright = luma[i] * 2.4;
                grain.set(x, y, {bright + red[i] * 1.3, bright + green[i] * 1.3,
                                 bright + blue[i] * 1.3});
            }
        }
    }, stop);
}

// A backdrop on its way, on a thread of its own and the camera's workers.
struct SlitLampCamera::Preparation
{
    Preparation(QSize size, BandWorkers &workers)
        : size(size)
        , backdrop(std::async(std::launch::async, [this, size, &workers] {
            return std::make_unique<Backdrop>(size, workers, &stop);
        }))
    {}
    // Dropped, it stops at the next band and is waited for.
    ~Preparation()
    {
        stop = true;
        if (backdrop.valid())
            backdrop.wait();
    }
    Preparation(const Preparation &) = delete;
    Preparation &operator=(const Preparation &) = delete;

    QSize size;
    std::atomic<bool> stop{false};
    std::future<std::unique_ptr<Backdrop>> backdrop;
};

SlitLampCamera::SlitLampCamera()
    : m_workers(std::make_unique<BandWorkers>())
{}

SlitLampCamera::~SlitLampCamera() = default;

void SlitLampCamera::prepare(QSize size)
{
    if (m_preparation && m_preparation->size == size)
        return;
    m_preparation.reset();
    if (!size.isEmpty() && !(m_backdrop && m_backdrop->frame.size == size))
        m_preparation = std::make_unique<Preparation>(size, *m_workers);
}

SlitLampCamera::Backdrop &SlitLampCamera::backdropFor(QSize size)
{
    if (m_preparation && m_preparation->size == size) {
        m_backdrop = m_preparation->backdrop.get();
        m_preparation.reset();
    }
    // One of another size is no longer wanted.
    m_preparation.reset();
    if (!m_backdrop || m_backdrop->frame.size != size)
        m_backdrop = std::make_unique<Backdrop>(size, *m_workers);
    return *m_backdrop;
}

QImage SlitLampCamera::photograph(const TearLayer &tears, QSize size)
{
    Backdrop &b = backdropFor(size);
    const Frame &frame = b.frame;
    const FitModel &fit = tears.model();
    const QRect whole(QPoint(0, 0), size);

    const double lensRadius = fit.lens.radius();
    const double reach = lensRadius + 6 * fit.meniscus;
    const QPointF from = PictureAt(fit.lensCentre - QPointF(reach, reach), size);
    const QPointF to = PictureAt(fit.lensCentre + QPointF(reach, reach), size);
    const QRect lens = QRect(QPoint(int(std::floor(from.x())), int(std::floor(from.y()))),
                             QPoint(int(std::ceil(to.x())), int(std::ceil(to.y()))))
                           .intersected(whole);
    // Where this photograph may differ from the last: its lens and the last one.
    const bool first = b.image.isNull();
    const QRect changed = first ? whole : lens.united(b.lens);

    // Only the lens, its meniscus and the reflex on it differ from the bare eye.
    if (first) {
        b.canvas.copyFrom(b.bare);
    } else {
        for (int y = b.lens.top(); y <= b.lens.bottom(); ++y)
            std::copy_n(b.bare.at(b.lens.left(), y), std::size_t(b.lens.width()) * 3,
                        b.canvas.at(b.lens.left(), y));
    }
    b.lens = lens;
    // Features finer than a pixel are drawn a pixel wide, so that a small
    // picture neither loses them nor shows them as dots.
    const double edgeLine = std::max(0.025, 0.6 * frame.pixel);
    const double reflexSize = std::max(0.075, frame.pixel);
    m_workers->run(lens.top(), lens.bottom(), RowBand, [&](int top, int bottom) {
        ValueNoise noise;
        for (int y = top; y <= bottom; ++y) {
            for (int x = lens.left(); x <= lens.right(); ++x) {
                const QPointF p = frame.toMm(x, y);
                const QPointF q = p - fit.lensCentre;
                const double rho = Length(q);
                if (rho > reach)
                    continue;
                const Surround around = SurroundAt(frame, p, noise);
                double glow = Glow(tears.thickness(q) + around.prisms);
                // The lens edge itself pushes the tears aside: a fine dark line.
                if (std::abs(rho - lensRadius) < 5 * edgeLine)
                    glow *= 1 - 0.65 * std::exp(-Square((rho - lensRadius) / edgeLine));
                Rgb reflects = b.eye.get(x, y);
                if (rho <= lensRadius) {
                    const double air = tears.bubble(q);
                    if (air > 0)
                        reflects = Mix(reflects, reflects * 0.5 + BubbleTint, air);
                }
                Rgb colour =
                    Mix(Shade(reflects, glow) * around.light, around.lidColour, around.lid);
                // The lamp's reflex on the front of the lens.
                const double fromReflex = Length(q - ReflexOnLens) / reflexSize;
                if (fromReflex < 5)
                    colour = colour
                             + LampReflex
                                   * (7 * std::exp(-Square(fromReflex)) * (1 - around.lid));
                b.canvas.set(x, y, colour);
            }
        }
    });

    // Soft focus, and a faint haze of scattered light around bright areas,
    // wherever either reaches from what changed.
    const double focusX = FocusBlur * frame.pixelsPerMm.x();
    const double focusY = FocusBlur * frame.pixelsPerMm.y();
    const int hazeX = BoxReach(HazeBlur * frame.pixelsPerMm.x());
    const int hazeY = BoxReach(HazeBlur * frame.pixelsPerMm.y());
    const int spreadX = std::max(GaussianReach(focusX), 3 * hazeX);
    const int spreadY = std::max(GaussianReach(focusY), 3 * hazeY);
    const QRect area = changed.adjusted(-spreadX, -spreadY, spreadX, spreadY).intersected(whole);
    if (area.isEmpty())
        return b.image;
    GaussianBlur(b.canvas, b.sharp, b.scratch, focusX, focusY, area, *m_workers);
    WideBlurRows(b.canvas, b.rows, changed.top(), changed.bottom(), hazeX, *m_workers);
    WideBlurColumns(b.rows, b.haze, b.scratch, area.left(), area.right(), hazeY, *m_workers);

    static const Encoder encode;
    if (first)
        b.image = QImage(size, QImage::Format_RGB32);
    // Shared with a caller that kept the last photograph, the image is copied
    // here once, not by the first row each thread writes.
    uchar *const bits = b.image.bits();
    const qsizetype bytesPerLine = b.image.bytesPerLine();
    m_workers->run(area.top(), area.bottom(), RowBand, [&](int top, int bottom) {
        for (int y = top; y <= bottom; ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + y * bytesPerLine);
            const float *sharp = b.sharp.row(y);
            const float *scattered = b.haze.row(y);
            const float *noise = b.grain.row(y);
            for (int x = area.left(); x <= area.right(); ++x) {
                int channels[3];
                for (std::size_t c = 0; c < 3; ++c) {
                    const std::size_t k = std::size_t(x) * 3 + c;
                    const float value =
                        encode(sharp[k] + scattered[k] * float(HazeShare)) + noise[k];
                    channels[c] = int(std::clamp(value, 0.0f, 255.0f) + 0.5f);
                }
                line[x] = qRgb(channels[0], channels[1], channels[2]);
            }
        }
    });
    return b.image;
}

QPointF PictureAt(QPointF fromApex, QSize size)
{
    const Frame frame(size);
    const QPointF inFrame = fromApex + ApexInFrame;
    return QPointF(inFrame.x() * frame.pixelsPerMm.x() + size.width() / 2.0,
                   inFrame.y() * frame.pixelsPerMm.y() + size.height() / 2.0);
}

QImage RenderPhoto(const Scene &scene, QSize size)
{
    SlitLampCamera camera;
    return camera.photograph(TearLayer(scene.fit), size);
}

double FilmBrightness(double micrometres)
{
    const double none = FilmGreen(0);
    return (FilmGreen(Glow(micrometres)) - none) / (FilmGreen(1) - none);
}

double HalfBrightnessFilm()
{
    // Found once: the camera's response does not change while the program runs.
    static const double film = [] {
        double thin = 0;
        double thick = 1000;
        for (int i = 0; i < 50; ++i) {
            const double middle = (thin + thick) / 2;
            (FilmBrightness(middle) < 0.5 ? thin : thick) = middle;
        }
        return (thin + thick) / 2;
    }();
    return film;
}

} // namespace fluorescein
