#pragma once

// Turns a model of an eye wearing a rigid lens into what a slit-lamp camera sees
// under cobalt-blue light: fluorescein glowing in the tears over a dark eye.

#include "tear_layer.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

struct Lids
{
    double upper = -5.3;  // margin height in the middle, mm from the corneal apex
    double lower = 5.5;
    double bend = 0.022;  // how far the margins curve in towards the corners, per mm²
    bool lashes = false;
};

struct Scene
{
    QString name;
    QSize size{672, 448};
    double pixelsPerMm = 34;
    QPointF apex;       // corneal apex, mm from the middle of the frame
    QPointF lensCentre; // mm from the apex; positive y is low
    FitModel fit;
    double meniscus = 0.10; // width of the tear meniscus around the lens edge, mm
    double pupilRadius = 1.8;
    double irisRadius = 5.9;
    Lids lids;
    bool blueCast = false; // taken without the yellow barrier filter
    QPointF reflex{-0.9, -1.2}; // lamp reflex on the lens, from the lens centre
    unsigned seed = 1;
};

QImage RenderPhoto(const Scene &scene);
