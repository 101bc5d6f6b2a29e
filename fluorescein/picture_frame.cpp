/*
 * Converts a point in mm from the corneal apex into pixel coordinates for a picture of any size.
 */
#include "fluorescein/picture_frame.h"

namespace fluorescein {

QPointF PictureAt(QPointF fromApex, QSize size)
{
    const Frame frame(size);
    // Inverts Frame::toMm, so pixel x maps back to x + 0.5, its centre.
    const QPointF inFrame = fromApex + ApexInFrame;
    return QPointF(inFrame.x() * frame.pixelsPerMm.x() + size.width() / 2.0,
                   inFrame.y() * frame.pixelsPerMm.y() + size.height() / 2.0);
}

} // namespace fluorescein
