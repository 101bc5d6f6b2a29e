#pragma once

// The tear film under a lens along its horizontal and vertical meridians, in
// micrometres against millimetres from the lens centre: a solid and a dashed
// line, so that the two read apart without colour, over the band of films too
// thin to glow in the photograph.

#include "fluorescein/fit_figures.h"
#include "fluorescein/model_assumptions.h"

#include <QRect>
#include <QWidget>

#include <vector>

class FilmPlot : public QWidget
{
    Q_OBJECT

public:
    explicit FilmPlot(QWidget *parent = nullptr);

    // Empty profiles draw the axes alone.
    void setProfiles(std::vector<FilmPoint> horizontal, std::vector<FilmPoint> vertical);

    // Every text the plot draws and where, for the current size and font; the
    // legend's samples of the lines and the band are there without a text.
    struct Text
    {
        QRect rect;
        QString text;
    };
    std::vector<Text> texts() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Layout;
    Layout layout() const;

    std::vector<FilmPoint> m_horizontal;
    std::vector<FilmPoint> m_vertical;
};
