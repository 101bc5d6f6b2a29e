#include "fluorescein/slit_lamp_camera.h"

#include "fluorescein/band_workers.h"
#include "fluorescein/bare_eye.h"
#include "fluorescein/blur_filters.h"
#include "fluorescein/canvas.h"
#include "fluorescein/eye.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <future>
#include <memory>
#include <mutex>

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

// Where the camera works: its focus, its haze and room to work them.
struct Workspace
{
    Canvas sharp;
    Canvas haze;
    Canvas scratch;
};

// Soft focus, and a faint haze of scattered light around bright areas, of
// `light` wherever either reaches from what changed: the haze's passes along
// the rows into `rows`, the rest into the workspace. Returns where they reached.
QRect Blur(const Frame &frame, const Canvas &light, Canvas &rows, Workspace &w,
           const QRect &changed, BandWorkers &workers)
{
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
    GaussianBlur(light, w.sharp, w.scratch, focusX, focusY, area, workers);
    WideBlurRows(light, rows, changed.top(), changed.bottom(), hazeX, workers);
    WideBlurColumns(rows, w.haze, w.scratch, area.left(), area.right(), hazeY, workers);
    return area;
}

// The sensor: exposure, its curve and its grain, over `area` of `image`.
void Develop(QImage &image, const Workspace &w, const Canvas &grain, const QRect &area,
             BandWorkers &workers)
{
    static const Encoder encode;
    if (image.isNull())
        image = QImage(grain.width, grain.height, QImage::Format_RGB32);
    // Shared with a caller that kept the last photograph, or with the bare
    // eye, the image is copied here once, not by the first row each thread
    // writes.
    uchar *const bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    workers.run(area.top(), area.bottom(), RowBand, [&](int top, int bottom) {
        for (int y = top; y <= bottom; ++y) {
            auto *line = reinterpret_cast<QRgb *>(bits + y * bytesPerLine);
            const float *sharp = w.sharp.row(y);
            const float *scattered = w.haze.row(y);
            const float *noise = grain.row(y);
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

constexpr std::size_t CanvasesPerDarkroom = 5;

} // namespace

// A camera's own: its last photograph, kept so that the next one works only
// where a lens changes it, over the bare eye that every camera shares.
struct Darkroom
{
    // Left without an eye once `stop` is set.
    Darkroom(QSize size, BandWorkers &workers, const std::atomic<bool> *stop = nullptr);

    // Puts back the bare eye where the last lens was, and keeps where this
    // one is: returns where the photograph may differ from the last.
    QRect putBackBareEye(const QRect &lens);

    QSize size() const { return {canvas.width, canvas.height}; }

    std::shared_ptr<const BareEye> eye;
    PixelMemory memory; // of all the canvases below
    // The last photograph: its light (the bare eye's outside `lens`), the
    // haze's passes along the rows (the bare eye's outside the rows of `lens`),
    // and the image (the bare eye's outside the reach of both blurs around
    // `lens`). Started from the bare eye's photograph, or, where this camera
    // drew the eye, none: its first photograph is taken whole.
    Canvas canvas;
    Canvas rows;
    QImage image;
    QRect lens; // pixels; empty before the first lens
    Workspace work;
};

namespace {

// The bare eye of this size drawn; nothing once `stop` is set.
std::shared_ptr<const BareEye> DrawnBareEyeIn(QSize size, BandWorkers &workers,
                                            const std::atomic<bool> *stop)
{
    auto drawn = std::make_shared<BareEye>(size);
    DrawBareEye(drawn->frame, drawn->bare, drawn->eye, drawn->grain, workers, stop);
    if (stop && *stop)
        return nullptr;
    return drawn;
}

// The bare eye's photograph, as a first photograph takes it, worked in `work`.
void Photograph(const BareEye &bare, Workspace &work, BandWorkers &workers)
{
    std::call_once(bare.photographed, [&] {
        const QRect area = Blur(bare.frame, bare.bare, bare.rows, work,
                                QRect(QPoint(0, 0), bare.frame.size), workers);
        Develop(bare.image, work, bare.grain, area, workers);
    });
}

} // namespace

Darkroom::Darkroom(QSize size, BandWorkers &workers, const std::atomic<bool> *stop)
    : memory(CanvasesPerDarkroom * Canvas::floatsFor(size))
    , canvas(size, memory.data())
    , rows(size, canvas.values + canvas.count())
    , work{Canvas(size, rows.values + rows.count()),
           Canvas(size, rows.values + 2 * rows.count()),
           Canvas(size, rows.values + 3 * rows.count())}
{
    bool drawnHere = false;
    eye = SharedBareEye(size, [&] {
        drawnHere = true;
        return DrawnBareEyeIn(size, workers, stop);
    }, stop);
    // The camera that drew the eye takes its first photograph whole.
    if (!eye || drawnHere)
        return;
    Photograph(*eye, work, workers);
    canvas.copyFrom(eye->bare);
    rows.copyFrom(eye->rows);
    image = eye->image;
}

QRect Darkroom::putBackBareEye(const QRect &next)
{
    if (image.isNull()) {
        canvas.copyFrom(eye->bare);
        lens = next;
        return QRect(0, 0, canvas.width, canvas.height);
    }
    for (int y = lens.top(); y <= lens.bottom(); ++y)
        std::copy_n(eye->bare.at(lens.left(), y), std::size_t(lens.width()) * 3,
                    canvas.at(lens.left(), y));
    const QRect changed = next.united(lens);
    lens = next;
    return changed;
}

// A darkroom on its way, on a thread of its own and the camera's workers.
struct SlitLampCamera::Preparation
{
    Preparation(QSize size, BandWorkers &workers)
        : size(size)
        , darkroom(std::async(std::launch::async, [this, size, &workers] {
            return std::make_unique<Darkroom>(size, workers, &stop);
        }))
    {}
    // Dropped, it stops at the next band and is waited for.
    ~Preparation()
    {
        stop = true;
        if (darkroom.valid())
            darkroom.wait();
    }
    Preparation(const Preparation &) = delete;
    Preparation &operator=(const Preparation &) = delete;

    QSize size;
    std::atomic<bool> stop{false};
    std::future<std::unique_ptr<Darkroom>> darkroom;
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
    if (!size.isEmpty() && !(m_darkroom && m_darkroom->size() == size))
        m_preparation = std::make_unique<Preparation>(size, *m_workers);
}

Darkroom &SlitLampCamera::darkroomFor(QSize size)
{
    if (m_preparation && m_preparation->size == size) {
        m_darkroom = m_preparation->darkroom.get();
        m_preparation.reset();
    }
    // One of another size is no longer wanted.
    m_preparation.reset();
    if (!m_darkroom || m_darkroom->size() != size)
        m_darkroom = std::make_unique<Darkroom>(size, *m_workers);
    return *m_darkroom;
}

QImage SlitLampCamera::photograph(const TearLayer &tears, QSize size)
{
    Darkroom &room = darkroomFor(size);
    const BareEye &bare = *room.eye;
    const QRect lens = LensBounds(tears.model(), size);
    const QRect changed = room.putBackBareEye(lens);
    DrawLens(room.canvas, bare.eye, bare.frame, tears, lens, *m_workers);
    const QRect area = Blur(bare.frame, room.canvas, room.rows, room.work, changed, *m_workers);
    if (!area.isEmpty())
        Develop(room.image, room.work, bare.grain, area, *m_workers);
    return room.image;
}

std::shared_ptr<const BareEye> DrawnBareEye(QSize size)
{
    BandWorkers workers;
    PixelMemory memory(3 * Canvas::floatsFor(size));
    const std::size_t floats = Canvas::floatsFor(size);
    Workspace work{Canvas(size, memory.data()), Canvas(size, memory.data() + floats),
                   Canvas(size, memory.data() + 2 * floats)};
    std::shared_ptr<const BareEye> drawn = DrawnBareEyeIn(size, workers, nullptr);
    Photograph(*drawn, work, workers);
    return drawn;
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
