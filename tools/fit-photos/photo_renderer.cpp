#include "photo_renderer.h"

#include "noise.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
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
    Rgb operator*(const Rgb &o) const { return {r * o.r, g * o.g, b * o.b}; }
};

Rgb Mix(const Rgb &a, const Rgb &b, double t)
{
    return a * (1 - t) + b * t;
}

// Linear light before exposure. Through the yellow barrier filter only the
// fluorescein is bright and the rest of the eye reflects a little blue.
struct Palette
{
    Rgb fluorescein;
    Rgb iris;
    Rgb pupil;
    Rgb sclera;
    Rgb skin;
    Rgb lidMargin;
};

const Palette Filtered{
    {0.95, 2.60, 0.16},
    {0.032, 0.040, 0.062},
    {0.003, 0.004, 0.008},
    {0.017, 0.022, 0.042},
    {0.060, 0.052, 0.055},
    {0.060, 0.056, 0.060},
};

// Without the filter the blue excitation light reaches the camera too.
const Palette BlueCast{
    {0.35, 2.40, 0.85},
    {0.030, 0.070, 0.210},
    {0.004, 0.010, 0.030},
    {0.050, 0.100, 0.340},
    {0.090, 0.095, 0.200},
    {0.110, 0.120, 0.240},
};

// Camera response to a fluorescein layer: thin films stay dark, the glow
// rises with thickness and saturates past 60-100 µm.
double Glow(double micrometres)
{
    const double x = micrometres / 55;
    return 1 - std::exp(-x * x * x);
}

double Square(double x)
{
    return x * x;
}

struct Canvas
{
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    Canvas(int w, int h)
        : width(w)
        , height(h)
        , pixels(std::size_t(w) * std::size_t(h))
    {}
    Rgb &at(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    const Rgb &at(int x, int y) const
    {
        return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
};

Canvas GaussianBlur(const Canvas &source, double sigma)
{
    const int reach = int(std::ceil(sigma * 3));
    std::vector<double> kernel(std::size_t(2 * reach + 1));
    double sum = 0;
    for (int i = -reach; i <= reach; ++i)
        sum += kernel[std::size_t(i + reach)] = std::exp(-0.5 * Square(i / sigma));
    for (double &k : kernel)
        k /= sum;

    Canvas across(source.width, source.height);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            Rgb acc;
            for (int i = -reach; i <= reach; ++i) {
                const int sx = std::clamp(x + i, 0, source.width - 1);
                acc = acc + source.at(sx, y) * kernel[std::size_t(i + reach)];
            }
            across.at(x, y) = acc;
        }
    }
    Canvas result(source.width, source.height);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            Rgb acc;
            for (int i = -reach; i <= reach; ++i) {
                const int sy = std::clamp(y + i, 0, source.height - 1);
                acc = acc + across.at(x, sy) * kernel[std::size_t(i + reach)];
            }
            result.at(x, y) = acc;
        }
    }
    return result;
}

double UpperMargin(const Lids &lids, double x)
{
    return lids.upper + lids.bend * x * x + 0.015 * x;
}

double LowerMargin(const Lids &lids, double x)
{
    return lids.lower - 0.8 * lids.bend * x * x + 0.01 * x;
}

class Renderer
{
public:
    explicit Renderer(const Scene &scene)
        : m_scene(scene)
        , m_palette(scene.blueCast ? BlueCast : Filtered)
        , m_tears(scene.fit, scene.seed)
    {}

    QImage render() const;

private:
    QPointF toMm(int x, int y) const;
    Rgb eye(QPointF p) const;
    Rgb skin(QPointF p, double depth) const;
    QImage lashes() const;

    const Scene &m_scene;
    const Palette &m_palette;
    TearLayer m_tears;
};

QPointF Renderer::toMm(int x, int y) const
{
    const QPointF middle(m_scene.size.width() / 2.0, m_scene.size.height() / 2.0);
    return (QPointF(x + 0.5, y + 0.5) - middle) / m_scene.pixelsPerMm - m_scene.apex;
}

// What the eye reflects, before any fluorescein: pupil, iris, sclera.
Rgb Renderer::eye(QPointF p) const
{
    const unsigned seed = m_scene.seed;
    const double r = std::hypot(p.x(), p.y());
    const double angle = std::atan2(p.y(), p.x());
    const double around = (angle + std::numbers::pi) / (2 * std::numbers::pi);

    // Iris: radial fibres, a brighter collarette, small crypts, darker limbus.
    const int period = 90;
    const double fibres = Fractal(around * period, r * 0.8, seed + 1, 4, period);
    const double fine = ValueNoise(around * 360, r * 0.6, seed + 9, 360);
    const double crypts = Fractal(around * 40, r * 2.4, seed + 2, 2, 40);
    const double collarette = m_scene.pupilRadius + 1.1
                              + 0.25 * (ValueNoise(around * 11, 0.5, seed + 3, 11) - 0.5);
    double texture = 0.35 + 0.9 * fibres + 0.3 * fine;
    texture *= 1 + 0.4 * std::exp(-Square((r - collarette) / 0.2));
    texture *= 1 - 0.35 * SmoothStep(0.7, 0.82, crypts) * (r > collarette ? 1 : 0.3);
    texture *= 1 - 0.6 * SmoothStep(m_scene.irisRadius - 0.9, m_scene.irisRadius, r);
    const Rgb iris = m_palette.iris * texture;

    const double pupilEdge = m_scene.pupilRadius
                             + 0.06 * (ValueNoise(around * 14, 0.5, seed + 4, 14) - 0.5);
    const Rgb pupil = m_palette.pupil;

    // Sclera with a few dark vessels.
    const double veins = Fractal(p.x() / 2.5, p.y() / 2.5, seed + 5, 4);
    const double vessel = SmoothStep(0.9, 0.98, 1 - std::abs(2 * veins - 1));
    const Rgb sclera = m_palette.sclera
                       * ((0.8 + 0.4 * Fractal(p.x() / 3, p.y() / 3, seed + 6, 2))
                          * (1 - 0.15 * vessel));

    Rgb colour = Mix(pupil, iris, SmoothStep(pupilEdge - 0.04, pupilEdge + 0.04, r));
    return Mix(colour, sclera,
               SmoothStep(m_scene.irisRadius - 0.12, m_scene.irisRadius + 0.18, r));
}

// The lid skin, depth mm in from its margin.
Rgb Renderer::skin(QPointF p, double depth) const
{
    const unsigned seed = m_scene.seed;
    const double grain = Fractal(p.x() / 0.5, p.y() / 0.5, seed + 7, 4);
    const double folds = Fractal(p.x() / 4, p.y() / 0.7, seed + 8, 2);
    // The rounded margin catches the light; further in the lid turns away.
    const double falloff = 0.55 + 0.45 * std::exp(-depth / 1.6);
    Rgb colour = m_palette.skin * ((0.6 + 0.5 * grain) * (0.8 + 0.4 * folds) * falloff);
    return colour + m_palette.lidMargin * std::exp(-Square((depth - 0.14) / 0.08));
}

// Dark strokes along both margins, antialiased in a mask.
QImage Renderer::lashes() const
{
    QImage mask(m_scene.size, QImage::Format_Grayscale8);
    mask.fill(0);
    if (!m_scene.lids.lashes)
        return mask;

    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = m_scene.pixelsPerMm;
    const QPointF middle(m_scene.size.width() / 2.0, m_scene.size.height() / 2.0);
    auto toPixels = [&](QPointF mm) { return (mm + m_scene.apex) * scale + middle; };
    const double halfWidth = m_scene.size.width() / scale / 2 + 1;

    auto draw = [&](bool upper, int count, double length, unsigned salt) {
        for (int i = 0; i < count; ++i) {
            auto random = [&](int k) { return Uniform(i, k, m_scene.seed + salt); };
            const double x = -halfWidth + 2 * halfWidth * (i + random(0)) / count;
            const double margin = upper ? UpperMargin(m_scene.lids, x)
                                        : LowerMargin(m_scene.lids, x);
            const double out = upper ? -1 : 1; // away from the eye
            const double lean = x / halfWidth * 0.9 + (random(1) - 0.5) * 0.6;
            const double len = length * (0.6 + 0.6 * random(2));
            // Lashes come out towards the camera and curl away from the eye, so
            // they seem to dip over the margin before turning back.
            const QPointF root(x, margin);
            const QPointF bend(x + lean * len * 0.2, margin - out * len * 0.12);
            const QPointF tip(x + lean * len, margin + out * len * 0.7);
            const double width = (upper ? 4.0 : 2.8) * (0.7 + 0.5 * random(3));
            // Tapered: short pieces of the curve, thinner towards the tip.
            const int pieces = 8;
            QPointF from = toPixels(root);
            for (int k = 1; k <= pieces; ++k) {
                const double t = double(k) / pieces;
                const QPointF mm = root * Square(1 - t) + bend * (2 * t * (1 - t))
                                   + tip * (t * t);
                const QPointF to = toPixels(mm);
                const int shade = int(150 + 100 * random(4));
                painter.setPen(QPen(QColor(shade, shade, shade), width * (1 - 0.5 * t),
                                    Qt::SolidLine, Qt::RoundCap));
                painter.drawLine(from, to);
                from = to;
            }
        }
    };
    draw(true, 70, 3.2, 31);
    draw(false, 40, 1.6, 37);
    return mask;
}

QImage Renderer::render() const
{
    const int width = m_scene.size.width();
    const int height = m_scene.size.height();
    const Lids &lids = m_scene.lids;
    const double lensRadius = m_scene.fit.lens.radius();
    const QImage lashMask = lashes();

    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y) {
        const uchar *lashLine = lashMask.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            const QPointF p = toMm(x, y);
            const QPointF q = p - m_scene.lensCentre;
            const double rho = std::hypot(q.x(), q.y());

            // The cobalt beam is brightest in the middle of the view.
            const double beam = std::hypot(q.x(), q.y() + 0.3) / 7.5;
            const double light = 0.32 + 0.68 * std::exp(-beam * beam);

            // Tears: under the lens, in the meniscus at its edge, in the thin film
            // over the rest of the eye and in the prisms along the lid margins.
            double tears = 0;
            if (rho <= lensRadius) {
                tears = m_tears.thickness(q);
            } else {
                const double outside = rho - lensRadius;
                tears = 5 + 55 * std::exp(-outside / m_scene.meniscus);
            }
            const double intoEyeTop = p.y() - UpperMargin(lids, p.x());
            const double intoEyeBottom = LowerMargin(lids, p.x()) - p.y();
            if (intoEyeTop > 0)
                tears += 30 * std::exp(-intoEyeTop / 0.05);
            if (intoEyeBottom > 0)
                tears += 60 * std::exp(-intoEyeBottom / 0.08);

            double glow = Glow(tears);
            // The lens edge itself pushes the tears aside: a fine dark line.
            glow *= 1 - 0.65 * std::exp(-Square((rho - lensRadius) / 0.025));
            const double bubble = rho <= lensRadius ? m_tears.bubble(q) : 0;
            glow *= 1 - bubble;

            Rgb eyeColour = eye(p) * (1 - 0.8 * bubble);
            // Half the glow goes inwards; the iris sends some of it back and the
            // pupil none, so the pupil shows dark even through a thick layer.
            const double behind = std::min(1.0, eyeColour.b / m_palette.iris.b);
            const double seen = glow * (0.72 + 0.28 * behind);
            // A thick layer hides what lies beneath it.
            Rgb colour = (eyeColour * (1 - 0.5 * glow) + m_palette.fluorescein * seen) * light;

            // The upper lid shades the eye just below it.
            if (intoEyeTop > 0)
                colour = colour * (1 - 0.35 * std::exp(-intoEyeTop / 0.45));

            const double lid = std::max(SmoothStep(0.04, -0.04, intoEyeTop),
                                        SmoothStep(0.04, -0.04, intoEyeBottom));
            if (lid > 0) {
                const double depth = std::max({0.0, -intoEyeTop, -intoEyeBottom});
                colour = Mix(colour, skin(p, depth) * light, lid);
            }
            colour = colour * (1 - 0.92 * lashLine[x] / 255.0);

            // The lamp's reflex on the front of the lens.
            const double reflex = std::exp(-Square(std::hypot(q.x() - m_scene.reflex.x(),
                                                               q.y() - m_scene.reflex.y())
                                                    / 0.075));
            colour = colour + Rgb{1, 1, 1} * (7 * reflex * (1 - lid));
            canvas.at(x, y) = colour;
        }
    }

    // Soft focus, and a faint haze of scattered light around bright areas.
    const Canvas soft = GaussianBlur(canvas, 1.4);
    const Canvas haze = GaussianBlur(canvas, 7);

    QImage image(m_scene.size, QImage::Format_RGB32);
    const unsigned grain = m_scene.seed * 7919 + 11;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const Rgb c = soft.at(x, y) + haze.at(x, y) * 0.12;
            const double luma = Gaussian(x, y, grain) * 2.4;
            auto channel = [&](double linear, unsigned salt) {
                // Exposure with a soft shoulder, then sRGB encoding and sensor noise.
                const double exposed = 1 - std::exp(-linear);
                const double encoded = exposed <= 0.0031308
                                           ? 12.92 * exposed
                                           : 1.055 * std::pow(exposed, 1 / 2.4) - 0.055;
                const double noisy = encoded * 255 + luma + Gaussian(x, y, grain + salt) * 1.3;
                return std::clamp(int(std::lround(noisy)), 0, 255);
            };
            line[x] = qRgb(channel(c.r, 1), channel(c.g, 2), channel(c.b, 3));
        }
    }
    return image;
}

} // namespace

QImage RenderPhoto(const Scene &scene)
{
    return Renderer(scene).render();
}
