#pragma once

// Where the camera's field lies on the eye, for a picture of any size.

#include <QPointF>
#include <QSize>

#include <algorithm>

namespace fluorescein {

// The size of the reference photographs, at which the camera takes in
// ReferencePixelsPerMm; another size shows the same field, stretched to fill it.
inline constexpr QSize ReferenceSize(672, 448);
inline constexpr double ReferencePixelsPerMm = 34;

// The corneal apex, in mm from the middle of the frame.
inline constexpr QPointF ApexInFrame(0.0, -0.25);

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

// Where a point of the eye, in mm from its corneal apex, lies in a picture of
// this size, in pixels from its top left corner.
QPointF PictureAt(QPointF fromApex, QSize size);

} // namespace fluorescein
