#pragma once

// Shows one reference photograph stretched over the whole widget, the way the
// fitting windows lay them out: each photograph fills the rectangle its window
// gives it, whatever the two aspect ratios. Clicking it picks it.

#include "pictures/fit_photo.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

// The photograph's pixels: the JPEG compiled into the program, decoded once per
// process and shared; a null image only if the JPEG decoder is missing.
QImage LoadFitPhoto(FitPhoto photo);

class FitPicture : public QWidget
{
    Q_OBJECT

public:
    explicit FitPicture(FitPhoto photo, QWidget *parent = nullptr);

    FitPhoto photo() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    FitPhoto m_photo;
    QImage m_image;
    QPixmap m_scaled; // m_image at the last painted size and pixel ratio
    bool m_pressed = false;
};
