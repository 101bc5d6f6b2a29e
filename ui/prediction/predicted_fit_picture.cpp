#include "ui/prediction/predicted_fit_picture.h"

#include "ui/form/accessibility.h"
#include "ui/form/form.h"

#include <QPainter>
#include <QScreen>

using fluorescein::PredictedFit;

namespace {

// The picture is as large as the photographs of the peripheral fit window
// (3732 x 2532 twips), the larger of the two picture windows', and stretched
// to fill it the same way: the two compare at a glance.
constexpr Twips PictureSize{0, 0, 3732, 2532};
constexpr Twips CompactPictureSize{0, 0, PictureSize.width * 2 / 3, PictureSize.height * 2 / 3};

} // namespace

PredictedPicture::PredictedPicture(QWidget *parent) : QWidget(parent)
{
    GiveAccessibleRole<PredictedPicture, QAccessible::Graphic>();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(TwipsToPixels(PictureSize).size());
    setAccessibleName(tr("Predicted fluorescein pattern"));
    setAccessibleDescription(tr("Rendered from the model of the tear layer for this "
                                "trial lens on this cornea; not a photograph"));
}

void PredictedPicture::setCompact(bool compact)
{
    setFixedSize(sizeFor(compact));
}

QSize PredictedPicture::sizeFor(bool compact)
{
    return TwipsToPixels(compact ? CompactPictureSize : PictureSize).size();
}

void PredictedPicture::setPrediction(std::optional<PredictedFit> prediction)
{
    m_prediction = std::move(prediction);
    m_rendered = QImage();
    update();
}

QSize PredictedPicture::pixelsAt(qreal ratio) const
{
    return QSize(qRound(width() * ratio), qRound(height() * ratio));
}

void PredictedPicture::prepare()
{
    m_camera.prepare(pixelsAt(screen()->devicePixelRatio()));
}

void PredictedPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QSize pixels = pixelsAt(devicePixelRatioF());
    if (!m_prediction || pixels.isEmpty()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // At the device's own pixels, so that it stays sharp on a dense screen:
    // drawn into the widget's rectangle, a pixel falls on a pixel. The image
    // stays the camera's own, not a copy with a ratio set, and the camera
    // draws the next one in place once this one is let go.
    if (m_rendered.size() != pixels) {
        m_rendered = QImage();
        m_rendered = m_prediction->render(m_camera, pixels);
    }
    painter.drawImage(rect(), m_rendered);
}

