#pragma once

// The tear film under a lens along its horizontal and vertical meridians, in
// micrometres against millimetres from the lens centre: a solid and a dashed
// line, so that the two read apart without colour, over the dark grey zone of
// films too thin to glow in the photograph. Both axes are fixed, the same for
// every lens, so that two trial lenses compare; a film above the top is
// clipped there and marked.

#include "fluorescein/fit_figures.h"
#include "fluorescein/model_assumptions.h"

#include <QRect>
#include <QWidget>

#include <vector>

// The film axis, µm: 0 to this, whatever the lens.
inline constexpr double FilmAxisTop = 150;

class FilmPlot : public QWidget
{
    Q_OBJECT

public:
    explicit FilmPlot(QWidget *parent = nullptr);

    // The least room in which every text keeps clear of the others.
    QSize minimumSizeHint() const override;

    // Empty profiles draw the axes alone.
    void setProfiles(std::vector<fluorescein::FilmPoint> horizontal,
                     std::vector<fluorescein::FilmPoint> vertical);

    // Every text the plot draws and where, for the current size and font; the
    // legend's samples of the lines and the zone are there without a text. A
    // text drawn upwards has its rectangle as drawn.
    struct Text
    {
        QRect rect;
        QString text;
    };
    std::vector<Text> texts() const;

    // Where a film above the top is clipped: one mark over each stretch, in
    // the meridian's colour.
    struct ClipMark
    {
        QRect rect;
        bool horizontal;
    };
    std::vector<ClipMark> clipMarks() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Layout;
    Layout layout() const;

    std::vector<fluorescein::FilmPoint> m_horizontal;
    std::vector<fluorescein::FilmPoint> m_vertical;
};
