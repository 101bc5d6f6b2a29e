#include "picture_reader.h"

#include "fluorescein/picture_frame.h"
#include "fluorescein/reference_scenes.h"

#include <algorithm>
#include <cmath>

namespace fluorescein {

namespace {

double PixelsPerMm(const QImage &picture)
{
    return ReferencePixelsPerMm * picture.width() / ReferenceSize.width();
}

// The mean green of the pixels whose centres lie within `radius` mm of a point.
double MeanGreen(const QImage &picture, QPointF at, double radius)
{
    const double r = radius * PixelsPerMm(picture);
    double sum = 0;
    int count = 0;
    for (int y = int(std::floor(at.y() - r)); y <= int(std::ceil(at.y() + r)); ++y) {
        for (int x = int(std::floor(at.x() - r)); x <= int(std::ceil(at.x() + r)); ++x) {
            const double dx = x + 0.5 - at.x();
            const double dy = y + 0.5 - at.y();
            if (dx * dx + dy * dy <= r * r && picture.valid(x, y)) {
                sum += qGreen(picture.pixel(x, y));
                ++count;
            }
        }
    }
    return count > 0 ? sum / count : 0;
}

// The green along the horizontal through the lens centre, one value per pixel
// column, from a millimetre beyond the edge on one side in to the centre, each
// the mean of the rows within 0.1 mm: the grain averages out.
std::vector<double> EdgeProfile(const QImage &picture, LensInPicture lens, int direction)
{
    const double perMm = PixelsPerMm(picture);
    const int reach = int(std::ceil((lens.radius + 1) * perMm));
    const int rows = int(std::lround(0.1 * perMm));
    const int middle = int(std::floor(lens.centre.y()));
    std::vector<double> profile;
    for (int i = reach; i >= 0; --i) {
        const int x = int(std::floor(lens.centre.x())) + direction * i;
        double sum = 0;
        int count = 0;
        for (int y = middle - rows; y <= middle + rows; ++y) {
            if (picture.valid(x, y)) {
                sum += qGreen(picture.pixel(x, y));
                ++count;
            }
        }
        profile.push_back(count > 0 ? sum / count : 0);
    }
    return profile;
}

// From outside inwards, the first run of pixels at least `half` green, across
// the lens edge's own fine dark line (a few pixels), to the first longer dark
// stretch; in mm, its ends placed where the green crosses `half` between two
// pixels.
double BandWidth(const std::vector<double> &profile, double half, double perMm)
{
    const int gap = int(std::lround(0.1 * perMm));
    const int size = int(profile.size());
    int first = -1;
    int last = -1;
    for (int i = 0; i < size; ++i) {
        if (profile[std::size_t(i)] >= half) {
            if (first < 0)
                first = i;
            last = i;
        } else if (first >= 0 && i - last > gap) {
            break;
        }
    }
    if (first < 0)
        return 0;
    // How far beyond a bright pixel, towards a dark neighbour, the green crosses.
    const auto beyond = [&profile, half](int bright, int dark) {
        const double a = profile[std::size_t(bright)];
        const double b = profile[std::size_t(dark)];
        return (a - half) / (a - b);
    };
    double width = last - first;
    if (first > 0)
        width += beyond(first, first - 1);
    if (last + 1 < size)
        width += beyond(last, last + 1);
    return width / perMm;
}

double Halfway(double a, double b)
{
    return (a + b) / 2;
}

} // namespace

LensInPicture LensOf(const FitModel &fit, QSize picture)
{
    return {PictureAt(fit.lensCentre, picture), fit.lens.radius()};
}

PictureMeasures ReadPicture(const QImage &picture, LensInPicture lens, double halfGreen)
{
    const double perMm = PixelsPerMm(picture);
    PictureMeasures seen;
    seen.features.centre = MeanGreen(picture, lens.centre, 0.5);
    const double reach = 0.75 * lens.radius * perMm;
    const auto at = [&](QPointF side) { return MeanGreen(picture, lens.centre + side * reach, 0.15); };
    seen.features.band = std::abs((at({0, -1}) + at({0, 1})) / 2 - (at({-1, 0}) + at({1, 0})) / 2);
    for (const int side : {0, 1}) {
        seen.edgeBands[std::size_t(side)] =
            BandWidth(EdgeProfile(picture, lens, side == 0 ? -1 : 1), halfGreen, perMm);
    }
    seen.features.edgeBand = (seen.edgeBands[0] + seen.edgeBands[1]) / 2;
    return seen;
}

PictureReader::PictureReader(const std::array<QImage, 6> &photographs)
{
    const std::vector<Scene> scenes = ReferenceScenes();
    std::array<LensInPicture, 6> lenses{};
    for (std::size_t i = 0; i < lenses.size(); ++i)
        lenses[i] = LensOf(scenes[i].fit, photographs[i].size());
    const QImage &ideal = photographs[0];
    const QImage &loose = photographs[5];
    const double dark = MeanGreen(ideal, lenses[0].centre + QPointF(-0.75 * lenses[0].radius
                                                                     * PixelsPerMm(ideal), 0),
                                  0.15);
    const std::vector<double> looseEdge = EdgeProfile(loose, lenses[5], -1);
    m_halfGreen = Halfway(dark, *std::max_element(looseEdge.begin(), looseEdge.end()));

    std::array<PatternFeatures, 6> seen;
    for (std::size_t i = 0; i < seen.size(); ++i)
        seen[i] = ReadPicture(photographs[i], lenses[i], m_halfGreen).features;
    // In ReferenceScenes()' order: ideal, flat, steep, toric, tight, loose.
    m_boundaries = {Halfway(seen[0].centre, seen[1].centre), Halfway(seen[0].centre, seen[2].centre),
                    Halfway(seen[0].band, seen[3].band), Halfway(seen[0].edgeBand, seen[4].edgeBand),
                    Halfway(seen[0].edgeBand, seen[5].edgeBand)};
}

PictureMeasures PictureReader::read(const QImage &picture, LensInPicture lens) const
{
    return ReadPicture(picture, lens, m_halfGreen);
}

FitPattern PictureReader::name(const PictureMeasures &measures) const
{
    return NameFitPattern(measures.features, m_boundaries);
}

} // namespace fluorescein
