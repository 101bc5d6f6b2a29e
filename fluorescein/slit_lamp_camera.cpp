#include "fluorescein/slit_lamp_camera.h"

#include "fluorescein/band_workers.h"
#include "fluorescein/blur_filters.h"
#include "fluorescein/canvas.h"
#include "fluorescein/eye.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <future>
#include <memory>

namespace fluorescein {

namespace {

// The camera: soft focus, a faint haze of scattered light, sensor grain.
constexpr double FocusBlur = 1.4 / ReferencePixelsPerMm; // mm
constexpr double HazeBlur = 7.0 / ReferencePixelsPerMm;
constexpr double HazeShare = 0.12;

// Exposure with a soft shoulder, then sRGB encoding: 0..1.
double Encode(double linear)
{
    const double exposed = 1 - std::exp(-linear);
    return exposed <= 0.0031308 ? 12.92 * exposed : 1.055 * std::pow(exposed, 1 / 2.4) - 0.055;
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

// Encoded green of a wide, even film over the iris in the middle of the beam,
// where the haze adds its share of the same light.
double FilmGreen(double glow)
{
    return Encode(FilmOverIris(glow).g * (1 + HazeShare));
}

constexpr std::size_t CanvasesPerCamera = 8;

} // namespace

// Everything the camera sees that does not depend on the fit, for one size,
// and what it needs to put a lens over any part of it.
struct Backdrop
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

Backdrop::Backdrop(QSize size, BandWorkers &workers, const std::atomic<bool> *stop)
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
    DrawBareEye(frame, bare, eye, grain, workers, stop);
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

Backdrop &SlitLampCamera::backdropFor(QSize size)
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

namespace {

// Puts back the bare eye where the last lens was, and keeps where this one
// is: returns where the photograph may differ from the last.
QRect PutBackBareEye(Backdrop &b, const QRect &lens)
{
    // The whole picture for a first photograph.
    if (b.image.isNull()) {
        b.canvas.copyFrom(b.bare);
        b.lens = lens;
        return QRect(QPoint(0, 0), b.frame.size);
    }
    for (int y = b.lens.top(); y <= b.lens.bottom(); ++y)
        std::copy_n(b.bare.at(b.lens.left(), y), std::size_t(b.lens.width()) * 3,
                    b.canvas.at(b.lens.left(), y));
    const QRect changed = lens.united(b.lens);
    b.lens = lens;
    return changed;
}

// Soft focus, and a faint haze of scattered light around bright areas,
// wherever either reaches from what changed: returns where they reached.
QRect Blur(Backdrop &b, const QRect &changed, BandWorkers &workers)
{
    const Frame &frame = b.frame;
    const double focusX = FocusBlur * frame.pixelsPerMm.x();
    const double focusY = FocusBlur * frame.pixelsPerMm.y();
    const int hazeX = BoxReach(HazeBlur * frame.pixelsPerMm.x());
    const int hazeY = BoxReach(HazeBlur * frame.pixelsPerMm.y());
    const int spreadX = std::max(GaussianReach(focusX), 3 * hazeX);
    const int spreadY = std::max(GaussianReach(focusY), 3 * hazeY);
    const QRect area = changed.adjusted(-spreadX, -spreadY, spreadX, spreadY)
                           .intersected(QRect(QPoint(0, 0), frame.size));
    if (area.isEmpty())
        return area;
    GaussianBlur(b.canvas, b.sharp, b.scratch, focusX, focusY, area, workers);
    WideBlurRows(b.canvas, b.rows, changed.top(), changed.bottom(), hazeX, workers);
    WideBlurColumns(b.rows, b.haze, b.scratch, area.left(), area.right(), hazeY, workers);
    return area;
}

// The sensor: exposure, its curve and its grain, over `area`.
void Develop(Backdrop &b, const QRect &area, BandWorkers &workers)
{
    static const Encoder encode;
    if (b.image.isNull())
        b.image = QImage(b.frame.size, QImage::Format_RGB32);
    // Shared with a caller that kept the last photograph, the image is copied
    // here once, not by the first row each thread writes.
    uchar *const bits = b.image.bits();
    const qsizetype bytesPerLine = b.image.bytesPerLine();
    workers.run(area.top(), area.bottom(), RowBand, [&](int top, int bottom) {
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
}

} // namespace

QImage SlitLampCamera::photograph(const TearLayer &tears, QSize size)
{
    Backdrop &b = backdropFor(size);
    const QRect lens = LensBounds(tears.model(), size);
    const QRect changed = PutBackBareEye(b, lens);
    DrawLens(b.canvas, b.eye, b.frame, tears, lens, *m_workers);
    const QRect area = Blur(b, changed, *m_workers);
    if (!area.isEmpty())
        Develop(b, area, *m_workers);
    return b.image;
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
