#include "fluorescein/eye.h"

#include "fluorescein/noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace fluorescein {

namespace {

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
const QPointF BeamCentre(0.0, -0.05); // the cobalt beam is brightest here
constexpr double PupilRadius = 1.8;
constexpr double IrisRadius = 5.9;
constexpr double UpperLid = -4.9; // the margin, about a millimetre over the limbus
constexpr double LowerLid = 5.5;
constexpr double LidBend = 0.022; // how far the margins curve in towards the corners, per mm²
const QPointF ReflexOnLens(-0.9, -1.2); // the lamp's reflex, from the lens centre
constexpr unsigned EyeSeed = 11;

// A film over what the eye reflects there. Half the glow goes inwards; the iris
// sends some of it back and the pupil none, so the pupil shows dark even through
// a thick layer, and a thick layer hides what lies beneath it.
Rgb Shade(const Rgb &eye, double glow)
{
    const double behind = std::min(1.0, eye.b / Iris.b);
    return eye * (1 - 0.5 * glow) + Fluorescein * (glow * (0.72 + 0.28 * behind));
}

double UpperMargin(double x)
{
    return UpperLid + LidBend * x * x + 0.015 * x;
}

double LowerMargin(double x)
{
    return LowerLid - 0.8 * LidBend * x * x + 0.01 * x;
}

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

// Glow() where every pixel calls it, so that it is inlined there.
double FilmGlow(double micrometres)
{
    const double x = micrometres / 114;
    return 1 - std::exp(-x * x * x);
}

// Where the lens, its meniscus included, can change the eye: mm from its centre.
double LensReach(const FitModel &fit)
{
    return fit.lens.radius() + 6 * fit.meniscus;
}

} // namespace

double Glow(double micrometres)
{
    return FilmGlow(micrometres);
}

Rgb FilmOverIris(double glow)
{
    return Shade(Iris, glow);
}

void DrawBareEye(const Frame &frame, Canvas &bare, Canvas &eye, Canvas &grain,
                 BandWorkers &workers, const std::atomic<bool> *stop)
{
    const QSize size = frame.size;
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
                bare.set(x, y, Mix(Shade(reflects, FilmGlow(EyeFilm + around.prisms)) * around.light,
                                   around.lidColour, around.lid));
                const auto i = std::size_t(x);
                const double bright = luma[i] * 2.4;
                grain.set(x, y, {bright + red[i] * 1.3, bright + green[i] * 1.3,
                                 bright + blue[i] * 1.3});
            }
        }
    }, stop);
}

QRect LensBounds(const FitModel &fit, QSize size)
{
    const double reach = LensReach(fit);
    const QPointF from = PictureAt(fit.lensCentre - QPointF(reach, reach), size);
    const QPointF to = PictureAt(fit.lensCentre + QPointF(reach, reach), size);
    return QRect(QPoint(int(std::floor(from.x())), int(std::floor(from.y()))),
                 QPoint(int(std::ceil(to.x())), int(std::ceil(to.y()))))
        .intersected(QRect(QPoint(0, 0), size));
}

void DrawLens(Canvas &canvas, const Canvas &eye, const Frame &frame, const TearLayer &tears,
              const QRect &lens, BandWorkers &workers)
{
    const FitModel &fit = tears.model();
    const double lensRadius = fit.lens.radius();
    const double reach = LensReach(fit);
    // Features finer than a pixel are drawn a pixel wide, so that a small
    // picture neither loses them nor shows them as dots.
    const double edgeLine = std::max(0.025, 0.6 * frame.pixel);
    const double reflexSize = std::max(0.075, frame.pixel);
    workers.run(lens.top(), lens.bottom(), RowBand, [&](int top, int bottom) {
        ValueNoise noise;
        for (int y = top; y <= bottom; ++y) {
            for (int x = lens.left(); x <= lens.right(); ++x) {
                const QPointF p = frame.toMm(x, y);
                const QPointF q = p - fit.lensCentre;
                const double rho = Length(q);
                if (rho > reach)
                    continue;
                const Surround around = SurroundAt(frame, p, noise);
                double glow = FilmGlow(tears.thickness(q) + around.prisms);
                // The lens edge itself pushes the tears aside: a fine dark line.
                if (std::abs(rho - lensRadius) < 5 * edgeLine)
                    glow *= 1 - 0.65 * std::exp(-Square((rho - lensRadius) / edgeLine));
                Rgb reflects = eye.get(x, y);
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
                canvas.set(x, y, colour);
            }
        }
    });
}

} // namespace fluorescein
