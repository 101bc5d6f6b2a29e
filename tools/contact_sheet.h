#pragma once

// The contact sheets the tools draw for the docs: pictures of the reference
// size in a grid, each with its caption under it, filled row by row.

#include <QFont>
#include <QImage>
#include <QPainter>

class ContactSheet
{
public:
    struct Captions
    {
        int height;     // pixels under each picture
        int fontPixels; // in Liberation Sans
        QColor colour;
        int flags = Qt::AlignCenter;
    };

    ContactSheet(int count, int columns, const Captions &captions)
        : m_columns(columns), m_captions(captions),
          m_sheet(columns * (Cell.width() + Margin) + Margin,
                  (count + columns - 1) / columns * (Cell.height() + captions.height + Margin)
                      + Margin,
                  QImage::Format_RGB32)
    {
        m_sheet.fill(Qt::white);
    }

    void add(const QImage &picture, const QString &caption)
    {
        QPainter painter(&m_sheet);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(m_captions.fontPixels);
        painter.setFont(font);
        const int x = Margin + m_added % m_columns * (Cell.width() + Margin);
        const int y = Margin + m_added / m_columns * (Cell.height() + m_captions.height + Margin);
        painter.drawImage(QRect(QPoint(x, y), Cell), picture);
        painter.setPen(m_captions.colour);
        painter.drawText(QRect(x, y + Cell.height(), Cell.width(), m_captions.height),
                         m_captions.flags, caption);
        ++m_added;
    }

    const QImage &image() const { return m_sheet; }

private:
    static constexpr QSize Cell{320, 213};
    static constexpr int Margin = 12;

    int m_columns;
    Captions m_captions;
    QImage m_sheet;
    int m_added = 0;
};
