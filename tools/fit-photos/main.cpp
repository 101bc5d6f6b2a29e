// Writes the six reference photographs as JPEG files, optionally a contact sheet
// of them and one of the edge lift grades beside the peripheral photographs,
// and prints what each shows as Markdown tables: measured in the model that
// drew it, and on the pixels of the file written.
// Usage: fit-photos <output folder> [contact-sheet.png [grades-sheet.png]]

#include "calc/base_curve.h"
#include "calc/fitting_state.h"
#include "calc/numeric_fields.h"
#include "fluorescein/fit_figures.h"
#include "fluorescein/fit_pattern.h"
#include "fluorescein/predicted_fit.h"
#include "fluorescein/reference_scenes.h"
#include "tools/contact_sheet.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLineF>

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

using namespace fluorescein;

namespace {

constexpr int Quality = 88;
constexpr double DotsPerInch = 300;

bool writeJpeg(const QImage &photo, const QString &path)
{
    QImage stamped = photo;
    const int dotsPerMetre = qRound(DotsPerInch / 0.0254);
    stamped.setDotsPerMeterX(dotsPerMetre);
    stamped.setDotsPerMeterY(dotsPerMetre);
    QImageWriter writer(path, "jpeg");
    writer.setQuality(Quality);
    // Optimised Huffman tables are still baseline; progressive is not.
    writer.setOptimizedWrite(true);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(stamped)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// Read back from the files, so the sheet shows what is shipped.
QImage contactSheet(const QStringList &paths, const QStringList &names)
{
    ContactSheet sheet(int(paths.size()), 3, {26, 15, QColor(30, 30, 30)});
    for (int i = 0; i < paths.size(); ++i)
        sheet.add(QImage(paths[i]), names[i]);
    return sheet.image();
}

// The guide's first lens on the average eye with each grade, rendered, beside
// the three peripheral photographs as shipped, each labelled with its edge
// band and the name it is read as.
QImage gradesSheet(const QDir &photos)
{
    ContactSheet sheet(8, 4, {26, 14, QColor(30, 30, 30)});
    SlitLampCamera camera;
    for (std::size_t i = 0; i < EdgeLiftScale.size(); ++i) {
        FitModel model = ReferenceScenes().front().fit;
        model.lens.edgeLift = Assumed.edgeLift[i];
        const TearLayer tears(model);
        const FitFigures figures = MeasureFit(tears);
        sheet.add(camera.photograph(tears, ReferenceSize),
                  QStringLiteral("%1: band %2 mm, %3")
                      .arg(QString::fromUtf16(EdgeLiftScale[i]))
                      .arg(SideMean(figures.edgeBand), 0, 'f', 2)
                      .arg(QLatin1String(PatternName(NameFitPattern(figures).peripheral))));
    }
    for (const char *name : {"peripheral_tight", "ideal_fit", "peripheral_loose"}) {
        const QString file = QLatin1String(name) + QStringLiteral(".jpg");
        sheet.add(QImage(photos.filePath(file)),
                  QStringLiteral("photograph ") + QLatin1String(name));
    }
    return sheet.image();
}

// The same quantities as a practitioner sees them, on the green of the written
// file: the mean and spread within 1 mm of the lens centre, and the bright band
// at the lens edge along each half-meridian (averaged over a few degrees), as
// wide as it is above half way from the film inside it to its peak.
struct PixelFigures
{
    double centre = 0;
    double spread = 0;
    std::array<double, 4> band{};
    std::array<double, 4> peak{};
};

PixelFigures measurePixels(const QImage &photo, const FitModel &fit)
{
    PixelFigures figures;
    const double perMm = ReferencePixelsPerMm;
    const QPointF centre = PictureAt(fit.lensCentre, photo.size());
    double sum = 0;
    double squares = 0;
    int count = 0;
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            if (QLineF(centre, QPointF(x + 0.5, y + 0.5)).length() <= perMm) {
                const double green = qGreen(photo.pixel(x, y));
                sum += green;
                squares += green * green;
                ++count;
            }
        }
    }
    figures.centre = sum / count;
    figures.spread = std::sqrt(squares / count - figures.centre * figures.centre);

    const double edge = fit.lens.radius();
    for (std::size_t side = 0; side < Sides.size(); ++side) {
        const double direction = std::atan2(Sides[side].y(), Sides[side].x());
        auto green = [&](double r) {
            double total = 0;
            for (int step = -8; step <= 8; ++step) {
                const double angle = direction + step * 0.5 * std::numbers::pi / 180;
                const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * r * perMm;
                total += qGreen(photo.pixel(int(std::floor(at.x())), int(std::floor(at.y()))));
            }
            return total / 17;
        };
        double peakAt = edge;
        for (double r = edge - 1; r <= edge + 0.4; r += 0.01) {
            if (green(r) > figures.peak[side]) {
                figures.peak[side] = green(r);
                peakAt = r;
            }
        }
        const double half = (figures.peak[side] + green(edge - 1.2)) / 2;
        double inner = peakAt;
        double outer = peakAt;
        while (green(inner - 0.005) >= half && inner > edge - 2)
            inner -= 0.005;
        while (green(outer + 0.005) >= half && outer < edge + 1)
            outer += 0.005;
        figures.band[side] = outer - inner;
    }
    return figures;
}

void printHeader()
{
    std::printf("Half brightness at %.1f µm of film; a 20 µm film is %.0f %% as bright "
                "as a thick pool.\n\n",
                HalfBrightnessFilm(), 100 * FilmBrightness(20));
    std::printf("| Photograph | Base curve | Edge lift | Centre µm "
                "| At 3/4 of the radius, left / right µm | There, up / down µm "
                "| Edge band at half brightness, mm, left / right / up / down | Bubble mm |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|\n");
}

void printPixelHeader()
{
    std::printf("\n| Photograph | Centre green "
                "| Edge band at half its peak, mm, left / right / up / down | Its peak green |\n");
    std::printf("|---|---:|---:|---:|\n");
}

void printPixelRow(const QString &name, const PixelFigures &f)
{
    std::printf("| `%s` | %.1f ± %.1f | %.2f / %.2f / %.2f / %.2f | %.0f / %.0f / %.0f / %.0f |\n",
                qPrintable(name), f.centre, f.spread, f.band[0], f.band[1], f.band[2],
                f.band[3], f.peak[0], f.peak[1], f.peak[2], f.peak[3]);
}

void printRow(const Scene &scene, const FitFigures &f)
{
    std::printf("| `%s` | %.2f | %.3f | %.1f | %.1f / %.1f | %.1f / %.1f "
                "| %.2f / %.2f / %.2f / %.2f | %s |\n",
                qPrintable(scene.name), scene.fit.lens.baseCurve, scene.fit.lens.edgeLift,
                f.centre, f.atBandReach[0], f.atBandReach[1], f.atBandReach[2], f.atBandReach[3],
                f.edgeBand[0], f.edgeBand[1], f.edgeBand[2], f.edgeBand[3],
                f.bubble > 0 ? qPrintable(QString::number(f.bubble, 'f', 2)) : "none");
}

// The guide's first trial lens for two readings, by its own rule.
double GuideLens(double flatK, double steepK)
{
    QString flat = FormatTwoPlaces(flatK);
    QString steep = FormatTwoPlaces(steepK);
    return InitialBaseCurve(flat, steep).value();
}

FitFigures GuideLensOn(double flatK, double steepK, double cornealQ, double lensQ,
                           double edgeLift = Assumed.edgeLift[2])
{
    FitModel model;
    model.cornea = {flatK, steepK, cornealQ};
    model.lens = {GuideLens(flatK, steepK), 9.60, 9.60 - Assumed.opticZoneMargin, edgeLift, lensQ};
    return MeasureFit(TearLayer(model));
}

void printPatternRow(const char *what, double value, const FitFigures &f)
{
    const FitPattern pattern = NameFitPattern(f);
    std::printf("| %s%.2f | %.1f | %.1f | %.1f | %s |\n", what, value, f.centre, f.pupilLeast,
                f.centralLeast, PatternName(pattern.central));
}

// The lens's asphericity: the flattest optic zone for which the guide's first
// lens on the average eye keeps the central 5 mm free of bearing, the thinnest
// ideal film; then how that lens's film moves with the cornea.
void printCalibration()
{
    const double k = 7.80;
    const double cornealQ = Assumed.asphericity;
    auto clear = [&](double q) {
        return GuideLensOn(k, k, cornealQ, q).centralLeast >= Assumed.visibleFilm;
    };
    double sphere = 0;
    double flattest = -1;
    for (int i = 0; i < 40; ++i) {
        const double middle = (sphere + flattest) / 2;
        (clear(middle) ? sphere : flattest) = middle;
    }
    std::printf("\nCalibration: the guide's first lens (%.2f) on K %.2f, Q %.2f keeps the "
                "central 5 mm above %.0f µm down to a lens asphericity of %.4f; the model takes "
                "%.2f.\n\n",
                GuideLens(k, k), k, cornealQ, Assumed.visibleFilm, sphere, Assumed.lensAsphericity);
    std::printf("| Lens Q | Centre µm | Least over the pupil µm | Least in the central 5 mm µm "
                "| Named |\n|---:|---:|---:|---:|---|\n");
    for (int i = 0; i <= 10; ++i) {
        const double q = -0.20 - 0.02 * i;
        printPatternRow("", q, GuideLensOn(k, k, cornealQ, q));
    }
    const double lensQ = Assumed.lensAsphericity;
    std::printf("\n| Spherical cornea, K mm (Q %.2f) | Centre µm | Least over the pupil µm "
                "| Least in the central 5 mm µm | Named |\n|---:|---:|---:|---:|---|\n",
                cornealQ);
    for (int i = 72; i <= 84; ++i)
        printPatternRow("", i / 10.0, GuideLensOn(i / 10.0, i / 10.0, cornealQ, lensQ));
    std::printf("\n| Corneal Q (K %.2f) | Centre µm | Least over the pupil µm "
                "| Least in the central 5 mm µm | Named |\n|---:|---:|---:|---:|---|\n",
                k);
    for (const double q : {-0.45, -0.35, -0.25, -0.15, -0.05})
        printPatternRow("", q, GuideLensOn(k, k, q, lensQ));
    std::printf("\n| Toricity mm (flat K %.2f, Q %.2f) | Centre µm | Least over the pupil µm "
                "| Least in the central 5 mm µm | Named |\n|---:|---:|---:|---:|---|\n",
                k, cornealQ);
    for (const double t : {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6})
        printPatternRow("", t, GuideLensOn(k, k - t, cornealQ, lensQ));
}

// The grades on the ideal lens: what the edge shows, against the spherical lens
// on K with the table it had.
void printGrades()
{
    std::printf("\n| Grade | Edge lift mm | Edge clearance µm | Edge band mm, left | Named "
                "| Spherical lens on K: lift mm | Its clearance µm | Its band mm |\n"
                "|---|---:|---:|---:|---|---:|---:|---:|\n");
    const std::array<double, 5> before{0.18, 0.14, 0.10, 0.08, 0.06};
    for (std::size_t i = 0; i < EdgeLiftScale.size(); ++i) {
        FitModel model = ReferenceScenes().front().fit;
        model.lens.edgeLift = Assumed.edgeLift[i];
        const FitFigures figures = MeasureFit(TearLayer(model));
        FitModel sphere = model;
        sphere.lens = {7.80, 9.60, 8.00, before[i], 0};
        const FitFigures spherical = MeasureFit(TearLayer(sphere));
        std::printf("| %s | %.2f | %.0f | %.2f | %s | %.2f | %.0f | %.2f |\n",
                    qPrintable(QString::fromUtf16(EdgeLiftScale[i])),
                    Assumed.edgeLift[i], figures.edgeClearance[Left], figures.edgeBand[Left],
                    PatternName(NameFitPattern(figures).peripheral), before[i],
                    spherical.edgeClearance[Left], spherical.edgeBand[Left]);
    }
}

// The features the names compare, on each photograph, and the boundaries
// halfway between the ideal's and each fault's.
void printPatterns(const std::vector<Scene> &scenes)
{
    std::printf("\n| Photograph | Named | Centre µm | Its brightness "
                "| Band contrast at 3/4 of the radius | Edge band mm, left and right |\n"
                "|---|---|---:|---:|---:|---:|\n");
    for (const Scene &scene : scenes) {
        const FitFigures f = MeasureFit(TearLayer(scene.fit));
        const PatternFeatures seen = Features(f);
        const FitPattern pattern = NameFitPattern(f);
        std::printf("| `%s` | %s, %s | %.1f | %.3f | %.3f | %.3f |\n", qPrintable(scene.name),
                    PatternName(pattern.central), PatternName(pattern.peripheral), f.centre,
                    seen.centre, seen.band, seen.edgeBand);
    }
    const PatternBoundaries &b = Boundaries();
    // The film whose brightness is a boundary's, for the reader of the table.
    const auto film = [](double brightness) {
        double thin = 0;
        double thick = 1000;
        for (int i = 0; i < 50; ++i) {
            const double middle = (thin + thick) / 2;
            (FilmBrightness(middle) < brightness ? thin : thick) = middle;
        }
        return (thin + thick) / 2;
    };
    std::printf("\nBoundaries: centre flat under brightness %.4f (%.1f µm), steep over %.4f "
                "(%.1f µm); toric over a band contrast of %.4f; edge tight under %.4f mm, "
                "loose over %.4f mm.\n",
                b.flatCentre, film(b.flatCentre), b.steepCentre, film(b.steepCentre),
                b.toricBand, b.tightEdge, b.looseEdge);
}

} // namespace

int main(int argc, char *argv[])
{
    // Only for fonts in the contact sheet: no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 4) {
        std::fputs("usage: fit-photos <output folder> [contact-sheet.png [grades-sheet.png]]\n",
                   stderr);
        return 2;
    }
    const QDir output(args[1]);
    QStringList paths;
    QStringList names;
    const std::vector<Scene> scenes = ReferenceScenes();
    printHeader();
    SlitLampCamera camera;
    for (const Scene &scene : scenes) {
        const TearLayer tears(scene.fit);
        const QString path = output.filePath(scene.name + QStringLiteral(".jpg"));
        if (!writeJpeg(camera.photograph(tears, ReferenceSize), path))
            return 1;
        printRow(scene, MeasureFit(tears));
        paths << path;
        names << scene.name;
    }
    printPixelHeader();
    for (std::size_t i = 0; i < scenes.size(); ++i)
        printPixelRow(names[int(i)], measurePixels(QImage(paths[int(i)]), scenes[i].fit));
    printPatterns(scenes);
    printCalibration();
    printGrades();
    // Quality 0 asks for the strongest compression.
    if (args.size() >= 3 && !contactSheet(paths, names).save(args[2], "png", 0)) {
        std::fprintf(stderr, "%s: could not write\n", qPrintable(args[2]));
        return 1;
    }
    if (args.size() == 4 && !gradesSheet(output).save(args[3], "png", 0)) {
        std::fprintf(stderr, "%s: could not write\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
