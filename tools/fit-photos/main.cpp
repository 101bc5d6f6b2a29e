// Writes the six reference photographs as JPEG files, optionally a contact sheet
// of them, and prints what each shows, measured in the model that drew it, as a
// Markdown table. Usage: fit-photos <output folder> [contact-sheet.png]

#include "fluorescein/fit_figures.h"
#include "fluorescein/reference_scenes.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cstdio>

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
    const QSize cell(320, 213);
    const int margin = 12;
    const int label = 26;
    const int columns = 3;
    const int rows = int((paths.size() + columns - 1) / columns);
    QImage sheet(columns * (cell.width() + margin) + margin,
                 rows * (cell.height() + label + margin) + margin, QImage::Format_RGB32);
    sheet.fill(Qt::white);

    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(15);
    painter.setFont(font);
    for (int i = 0; i < paths.size(); ++i) {
        const int x = margin + (i % columns) * (cell.width() + margin);
        const int y = margin + (i / columns) * (cell.height() + label + margin);
        painter.drawImage(QRect(QPoint(x, y), cell), QImage(paths[i]));
        painter.setPen(QColor(30, 30, 30));
        painter.drawText(QRect(x, y + cell.height(), cell.width(), label), Qt::AlignCenter,
                         names[i]);
    }
    return sheet;
}

void printHeader()
{
    std::printf("Half brightness at %.1f µm of film; a 20 µm film is %.0f %% as bright "
                "as a thick pool.\n\n",
                HalfBrightnessFilm(), 100 * FilmBrightness(20));
    std::printf("| Photograph | Base curve | Edge lift | Centre µm | At 3 mm, left / right µm "
                "| At 3 mm, up / down µm | Edge band mm, left / right / up / down "
                "| Bubble mm |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|\n");
}

void printRow(const Scene &scene, const FitFigures &f)
{
    std::printf("| `%s` | %.2f | %.3f | %.1f | %.1f / %.1f | %.1f / %.1f "
                "| %.2f / %.2f / %.2f / %.2f | %s |\n",
                qPrintable(scene.name), scene.fit.lens.baseCurve, scene.fit.lens.edgeLift,
                f.centre, f.atThree[0], f.atThree[1], f.atThree[2], f.atThree[3],
                f.edgeBand[0], f.edgeBand[1], f.edgeBand[2], f.edgeBand[3],
                f.bubble > 0 ? qPrintable(QString::number(f.bubble, 'f', 2)) : "none");
}

} // namespace

int main(int argc, char *argv[])
{
    // Only for fonts in the contact sheet: no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fputs("usage: fit-photos <output folder> [contact-sheet.png]\n", stderr);
        return 2;
    }
    const QDir output(args[1]);
    QStringList paths;
    QStringList names;
    printHeader();
    SlitLampCamera camera;
    for (const Scene &scene : ReferenceScenes()) {
        const TearLayer tears(scene.fit);
        const QString path = output.filePath(scene.name + QStringLiteral(".jpg"));
        if (!writeJpeg(camera.photograph(tears, ReferenceSize), path))
            return 1;
        printRow(scene, MeasureFit(tears));
        paths << path;
        names << scene.name;
    }
    // Quality 0 asks for the strongest compression.
    if (args.size() == 3 && !contactSheet(paths, names).save(args[2], "png", 0)) {
        std::fprintf(stderr, "%s: could not write\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
