#include "pictures/fit_picture.h"

#include <QApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QPainter>

namespace {

// "peripheral_tight" reads as "Peripheral tight".
QString spokenName(FitPhoto photo)
{
    QString name = FitPhotoName(photo).replace(QLatin1Char('_'), QLatin1Char(' '));
    name[0] = name[0].toUpper();
    return name;
}

} // namespace

QImage LoadFitPhoto(FitPhoto photo)
{
    // Decoding all six once costs a few milliseconds and makes every window
    // after the first share the same pixels.
    static const std::array<QImage, AllFitPhotos.size()> photos = [] {
        std::array<QImage, AllFitPhotos.size()> decoded;
        for (FitPhoto each : AllFitPhotos) {
            const QString path = QStringLiteral(":/pictures/%1.jpg").arg(FitPhotoName(each));
            QImage &image = decoded[std::size_t(each)];
            if (!image.load(path, "JPEG"))
                qWarning() << "Cannot decode the compiled-in photograph" << path;
        }
        return decoded;
    }();
    return photos[std::size_t(photo)];
}

FitPicture::FitPicture(FitPhoto photo, QWidget *parent)
    : QWidget(parent)
    , m_photo(photo)
    , m_image(LoadFitPhoto(photo))
{
    setFocusPolicy(Qt::NoFocus);
    // NoFocus keeps Tab and clicks away, but setFocus() ignores the policy; a
    // picture holding the focus would swallow the keys meant for the window.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (now != this)
            return;
        if (old && old->window() == window() && old->isEnabled())
            old->setFocus(Qt::OtherFocusReason);
        else if (!focusNextPrevChild(true))
            clearFocus();
    });
    // Every pixel is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(spokenName(photo));
    setAccessibleDescription(FitPhotoDescription(photo));
}

FitPhoto FitPicture::photo() const
{
    return m_photo;
}

void FitPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(qRound(width() * ratio), qRound(height() * ratio));
    if (m_image.isNull() || pixels.isEmpty()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // Scale from the full photograph to device pixels, so it stays sharp on
    // dense screens; the aspect ratio gives way to the rectangle.
    if (m_scaled.size() != pixels || m_scaled.devicePixelRatio() != ratio) {
        m_scaled = QPixmap::fromImage(
            m_image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_scaled.setDevicePixelRatio(ratio);
    }
    painter.drawPixmap(rect(), m_scaled);
}

void FitPicture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void FitPicture::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    event->accept();
    if (wasPressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint()))
        emit clicked();
}
