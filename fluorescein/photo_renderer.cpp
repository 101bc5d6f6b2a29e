#include "fluorescein/photo_renderer.h"

#include "fluorescein/noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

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

// Floats a pixel, row by row: linear light in single precision, ample for
// 8-bit output and half the memory to move through the blurs. Left
// uninitialised, since every pixel is written before it is read.
template<std::size_t Channels>
struct Buffer
{
    int width = 0;
    int height = 0;
    std::unique_ptr<float[]> values;

    explicit Buffer(QSize size)
        : width(size.width())
        , height(size.height())
        , values(std::make_unique_for_overwrite<float[]>(count()))
    {}
    std::size_t count() const { return std::size_t(width) * std::size_t(height) * Channels; }
    void copyFrom(const Buffer &other) { std::copy_n(other.values.get(), count(), values.get()); }
    float *row(int y) { return values.get() + std::size_t(y) * std::size_t(width) * Channels; }
    const float *row(int y) const
    {
        return values.get() + std::size_t(y) * std::size_t(width) * Channels;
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

std::vector<float> GaussianKernel(double sigma)
{
    const int reach = std::max(1, int(std::ceil(sigma * 3)));
    std::vector<float> kernel(std::size_t(2 * reach + 1));
    double sum = 0;
    for (int i = -reach; i <= reach; ++i)
        sum += kernel[std::size_t(i + reach)] = float(std::exp(-0.5 * Square(i / sigma)));
    for (float &k : kernel)
        k = float(k / sum);
    return kernel;
}

// The narrow soft focus. Edges repeat the border pixel; `scratch` is a canvas
// of the same size to work in.
void GaussianBlur(Canvas &canvas, Canvas &scratch, double sigmaX, double sigmaY)
{
    const int width = canvas.width;
    const int height = canvas.height;
    const std::vector<float> across = GaussianKernel(sigmaX);
    const int reachX = int(across.size() / 2);
    for (int y = 0; y < height; ++y) {
        const float *in = canvas.row(y);
        float *out = scratch.row(y);
        for (int x = 0; x < width; ++x) {
            float acc[3] = {0, 0, 0};
            for (int k = -reachX; k <= reachX; ++k) {
                const float *from = in + std::size_t(std::clamp(x + k, 0, width - 1)) * 3;
                const float weight = across[std::size_t(k + reachX)];
                for (int c = 0; c < 3; ++c)
                    acc[c] += from[c] * weight;
            }
            for (int c = 0; c < 3; ++c)
                out[std::size_t(x) * 3 + std::size_t(c)] = acc[c];
        }
    }
    const std::vector<float> down = GaussianKernel(sigmaY);
    const int reachY = int(down.size() / 2);
    const std::size_t rowLength = std::size_t(width) * 3;
    for (int y = 0; y < height; ++y) {
        float *out = canvas.row(y);
        std::fill(out, out + rowLength, 0.0f);
        for (int k = -reachY; k <= reachY; ++k) {
            const float *in = scratch.row(std::clamp(y + k, 0, height - 1));
            const float weight = down[std::size_t(k + reachY)];
            for (std::size_t i = 0; i < rowLength; ++i)
                out[i] += in[i] * weight;
        }
    }
}

// Three box blurs in a row come close to a Gaussian and cost the same for any
// width: the wide haze. Running sums; edges repeat the border pixel.
void WideBlur(Canvas &canvas, Canvas &scratch, double sigmaX, double sigmaY)
{
    // Three boxes of 2 * reach + 1 pixels have a variance of reach * (reach + 1).
    auto reachFor = [](double sigma) {
        return std::max(0, int(std::lround((std::sqrt(1 + 4 * sigma * sigma) - 1) / 2)));
    };
    const int width = canvas.width;
    const int height = canvas.height;
    const std::size_t rowLength = std::size_t(width) * 3;

    const int reachX = reachFor(sigmaX);
    if (reachX > 0) {
        const double scale = 1.0 / (2 * reachX + 1);
        std::vector<float> line(rowLength);
        for (int pass = 0; pass < 3; ++pass) {
            for (int y = 0; y < height; ++y) {
                float *row = canvas.row(y);
                std::copy(row, row + rowLength, line.begin());
                for (std::size_t c = 0; c < 3; ++c) {
                    auto value = [&](int x) {
                        return double(line[std::size_t(std::clamp(x, 0, width - 1)) * 3 + c]);
                    };
                    double sum = 0;
                    for (int k = -reachX; k <= reachX; ++k)
                        sum += value(k);
                    for (int x = 0; x < width; ++x) {
                        row[std::size_t(x) * 3 + c] = float(sum * scale);
                        sum += value(x + reachX + 1) - value(x - reachX);
                    }
                }
            }
        }
    }

    const int reachY = reachFor(sigmaY);
    if (reachY > 0) {
        const double scale = 1.0 / (2 * reachY + 1);
        std::vector<double> sum(rowLength);
        for (int pass = 0; pass < 3; ++pass) {
            std::fill(sum.begin(), sum.end(), 0.0);
            for (int k = -reachY; k <= reachY; ++k) {
                const float *in = canvas.row(std::clamp(k, 0, height - 1));
                for (std::size_t i = 0; i < rowLength; ++i)
                    sum[i] += in[i];
            }
            for (int y = 0; y < height; ++y) {
                float *out = scratch.row(y);
                const float *adding = canvas.row(std::min(y + reachY + 1, height - 1));
                const float *leaving = canvas.row(std::max(y - reachY, 0));
                for (std::size_t i = 0; i < rowLength; ++i) {
                    out[i] = float(sum[i] * scale);
                    sum[i] += double(adding[i]) - double(leaving[i]);
                }
            }
            std::swap(canvas.values, scratch.values);
        }
    }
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
Rgb EyeColour(const Frame &frame, QPointF p)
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
        const double fibres = Fractal(around * period, r * 0.8, seed + 1,
                                      frame.octaves(circle / period, 4), period);
        const double fine = circle / 360 >= frame.pixel
                                ? ValueNoise(around * 360, r * 0.6, seed + 9, 360)
                                : 0.5;
        const double crypts = Fractal(around * 40, r * 2.4, seed + 2,
                                      frame.octaves(circle / 40, 2), 40);
        const double collarette = PupilRadius + 1.1
                                  + 0.25 * (ValueNoise(around * 11, 0.5, seed + 3, 11) - 0.5);
        double texture = 0.35 + 0.9 * fibres + 0.3 * fine;
        texture *= 1 + 0.4 * std::exp(-Square((r - collarette) / 0.2));
        texture *= 1 - 0.35 * SmoothStep(0.7, 0.82, crypts) * (r > collarette ? 1 : 0.3);
        texture *= 1 - 0.6 * SmoothStep(IrisRadius - 0.9, IrisRadius, r);
        const double pupilEdge = PupilRadius
                                 + 0.06 * (ValueNoise(around * 14, 0.5, seed + 4, 14) - 0.5);
        colour = Mix(Pupil, Iris * texture, SmoothStep(pupilEdge - 0.04, pupilEdge + 0.04, r));
    }
    if (toSclera > 0) {
        // Sclera with a few dark vessels.
        const double veins = Fractal(p.x() / 2.5, p.y() / 2.5, EyeSeed + 5, frame.octaves(2.5, 4));
        const double vessel = SmoothStep(0.9, 0.98, 1 - std::abs(2 * veins - 1));
        const Rgb sclera = Sclera
                           * ((0.8 + 0.4 * Fractal(p.x() / 3, p.y() / 3, EyeSeed + 6, 2))
                              * (1 - 0.15 * vessel));
        colour = Mix(colour, sclera, toSclera);
    }
    return colour;
}

// The lid skin, depth mm in from its margin.
Rgb SkinColour(const Frame &frame, QPointF p, double depth)
{
    const double grain = Fractal(p.x() / 0.5, p.y() / 0.5, EyeSeed + 7, frame.octaves(0.5, 4));
    const double folds = Fractal(p.x() / 4, p.y() / 0.7, EyeSeed + 8, 2);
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

Surround SurroundAt(const Frame &frame, QPointF p)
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
        around.lidColour = SkinColour(frame, p, std::max({0.0, -intoEyeTop, -intoEyeBottom}))
                           * beamLight;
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
    explicit Backdrop(QSize size);

    Frame frame;
    Canvas bare;  // the eye as it would look without a lens
    Canvas eye;   // what the eye reflects: pupil, iris, sclera
    Canvas grain; // sensor noise, in steps of the 8-bit output
    // Working space, kept between photographs.
    Canvas canvas;
    Canvas sharp;
    Canvas scratch;
};

SlitLampCamera::Backdrop::Backdrop(QSize size)
    : frame(size)
    , bare(size)
    , eye(size)
    , grain(size)
    , canvas(size)
    , sharp(size)
    , scratch(size)
{
    const unsigned grainSeed = 7919 * EyeSeed + 11;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QPointF p = frame.toMm(x, y);
            const Surround around = SurroundAt(frame, p);
            const Rgb reflects = EyeColour(frame, p);
            eye.set(x, y, reflects);
            bare.set(x, y, Mix(Shade(reflects, Glow(EyeFilm + around.prisms)) * around.light,
                               around.lidColour, around.lid));
            const double luma = Gaussian(x, y, grainSeed) * 2.4;
            grain.set(x, y, {luma + Gaussian(x, y, grainSeed + 1) * 1.3,
                             luma + Gaussian(x, y, grainSeed + 2) * 1.3,
                             luma + Gaussian(x, y, grainSeed + 3) * 1.3});
        }
    }
}

SlitLampCamera::SlitLampCamera() = default;
SlitLampCamera::~SlitLampCamera() = default;

QImage SlitLampCamera::photograph(const TearLayer &tears, QSize size)
{
    if (!m_backdrop || m_backdrop->frame.size != size)
        m_backdrop = std::make_unique<Backdrop>(size);
    Backdrop &b = *m_backdrop;
    const Frame &frame = b.frame;
    const FitModel &fit = tears.model();
    const int width = size.width();
    const int height = size.height();

    // Only the lens, its meniscus and the reflex on it differ from the bare eye.
    b.canvas.copyFrom(b.bare);
    const double lensRadius = fit.lens.radius();
    const double reach = lensRadius + 6 * fit.meniscus;
    // Features finer than a pixel are drawn a pixel wide, so that a small
    // picture neither loses them nor shows them as dots.
    const double edgeLine = std::max(0.025, 0.6 * frame.pixel);
    const double reflexSize = std::max(0.075, frame.pixel);
    const QPointF from = PictureAt(fit.lensCentre - QPointF(reach, reach), size);
    const QPointF to = PictureAt(fit.lensCentre + QPointF(reach, reach), size);
    const int left = std::max(0, int(std::floor(from.x())));
    const int right = std::min(width - 1, int(std::ceil(to.x())));
    const int top = std::max(0, int(std::floor(from.y())));
    const int bottom = std::min(height - 1, int(std::ceil(to.y())));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const QPointF p = frame.toMm(x, y);
            const QPointF q = p - fit.lensCentre;
            const double rho = Length(q);
            if (rho > reach)
                continue;
            const Surround around = SurroundAt(frame, p);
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
            Rgb colour = Mix(Shade(reflects, glow) * around.light, around.lidColour, around.lid);
            // The lamp's reflex on the front of the lens.
            const double fromReflex = Length(q - ReflexOnLens) / reflexSize;
            if (fromReflex < 5)
                colour = colour
                         + LampReflex * (7 * std::exp(-Square(fromReflex)) * (1 - around.lid));
            b.canvas.set(x, y, colour);
        }
    }

    // Soft focus, and a faint haze of scattered light around bright areas.
    b.sharp.copyFrom(b.canvas);
    GaussianBlur(b.sharp, b.scratch, FocusBlur * frame.pixelsPerMm.x(),
                 FocusBlur * frame.pixelsPerMm.y());
    Canvas &haze = b.canvas;
    WideBlur(haze, b.scratch, HazeBlur * frame.pixelsPerMm.x(), HazeBlur * frame.pixelsPerMm.y());

    static const Encoder encode;
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const float *sharp = b.sharp.row(y);
        const float *scattered = haze.row(y);
        const float *noise = b.grain.row(y);
        for (int x = 0; x < width; ++x) {
            int channels[3];
            for (std::size_t c = 0; c < 3; ++c) {
                const std::size_t k = std::size_t(x) * 3 + c;
                const float value = encode(sharp[k] + scattered[k] * float(HazeShare)) + noise[k];
                channels[c] = int(std::clamp(value, 0.0f, 255.0f) + 0.5f);
            }
            line[x] = qRgb(channels[0], channels[1], channels[2]);
        }
    }
    return image;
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
    double thin = 0;
    double thick = 1000;
    for (int i = 0; i < 50; ++i) {
        const double middle = (thin + thick) / 2;
        (FilmBrightness(middle) < 0.5 ? thin : thick) = middle;
    }
    return (thin + thick) / 2;
}
