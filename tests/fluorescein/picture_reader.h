#pragma once

// A reader of a fluorescein picture that works on its pixels alone, as a
// fitter's eye does, never on the model that drew it: a check on the names the
// library gives. It knows only where the lens lies in the picture.

#include "fluorescein/fit_pattern.h"

#include <QImage>

#include <array>

namespace fluorescein {

// The features the library names, read on the green of the pixels (0-255):
// the mean within 0.5 mm of the lens centre; above and below against left and
// right at three quarters of the radius, the difference of their means either
// way round; the edge band at half brightness, mm, left and right, mean.
struct PictureMeasures
{
    PatternFeatures features;
    std::array<double, 2> edgeBands{}; // mm, left and right
};

// Where the lens lies: its centre in pixels and its radius in mm.
struct LensInPicture
{
    QPointF centre;
    double radius;
};

LensInPicture LensOf(const FitModel &fit, QSize picture);

// `halfGreen`: the level at which the edge band ends (PictureReader's).
PictureMeasures ReadPicture(const QImage &picture, LensInPicture lens, double halfGreen);

// The measures of the six reference photographs and the boundaries halfway
// between the ideal one's and each fault's, as PatternBoundaries has them.
class PictureReader
{
public:
    // The six photographs in ReferenceScenes()' order, at ReferenceSize.
    explicit PictureReader(const std::array<QImage, 6> &photographs);

    PictureMeasures read(const QImage &picture, LensInPicture lens) const;
    FitPattern name(const PictureMeasures &measures) const;

    const PatternBoundaries &boundaries() const { return m_boundaries; }
    // Half brightness on the green: halfway between a dark film over the iris
    // (the ideal photograph at three quarters of the radius, left) and the
    // brightest of the loose photograph's edge band.
    double halfGreen() const { return m_halfGreen; }

private:
    double m_halfGreen = 0;
    PatternBoundaries m_boundaries{};
};

} // namespace fluorescein
