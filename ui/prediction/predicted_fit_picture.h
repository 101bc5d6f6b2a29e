#pragma once

// The prediction in the camera of the reference photographs, rendered at the
// device's own pixels.

#include "fluorescein/predicted_fit.h"

#include <QImage>
#include <QWidget>

#include <optional>

class PredictedPicture : public QWidget
{
    Q_OBJECT

public:
    explicit PredictedPicture(QWidget *parent);

    void setPrediction(std::optional<fluorescein::PredictedFit> prediction);
    // Has the camera take in the eye for the picture's size on the screen its
    // window is on, or will show on, while the window is still being built:
    // the first paint then costs only the lens. Without a prediction yet, the
    // eye waits for the first one.
    void prepare();

    // As large as the peripheral fit window's photographs, or two thirds of
    // that: the least at which the pattern still reads beside them.
    void setCompact(bool compact);
    static QSize sizeFor(bool compact);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize pixelsAt(qreal ratio) const;

    std::optional<fluorescein::PredictedFit> m_prediction;
    fluorescein::SlitLampCamera m_camera; // kept: the next trial lens costs only its pixels
    QImage m_rendered;
};
