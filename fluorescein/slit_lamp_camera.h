#pragma once

// Turns a model of an eye wearing a rigid lens into what a slit-lamp camera sees
// under cobalt-blue light through a yellow barrier filter: fluorescein glowing
// in the tears over a dark eye. Every photograph comes from the same eye and
// the same camera; only the fit differs.
//
//   the bare eye (eye.h) -> the lens over it -> soft focus and haze
//   (blur_filters.h) -> the sensor's curve and grain -> the photograph

#include "fluorescein/picture_frame.h"
#include "fluorescein/tear_layer.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace fluorescein {

struct Scene
{
    QString name;
    FitModel fit;
};

class BandWorkers;
struct BareEye;
struct Darkroom;

class SlitLampCamera
{
public:
    SlitLampCamera();
    ~SlitLampCamera();
    SlitLampCamera(const SlitLampCamera &) = delete;
    SlitLampCamera &operator=(const SlitLampCamera &) = delete;

    // The photograph of the fit that the tears come from. What does not depend
    // on the fit (the eye, its lids, the light, the grain) is drawn once per
    // size and shared by every camera (bare_eye.h); a camera keeps its last
    // photograph, so another of that size costs only the lenses' pixels.
    QImage photograph(const TearLayer &tears, QSize size);

    // Starts taking in what does not depend on the fit for photographs of this
    // size, on other threads, while the caller does other work (drawing the
    // bare eye if no camera has it); the next photograph of that size waits
    // for it. Another size given before then drops it.
    void prepare(QSize size);

private:
    struct Preparation;
    // The darkroom being prepared, if any, else the one of the last size taken.
    Darkroom &darkroomFor(QSize size);

    // Destroyed last: the others work on its threads.
    std::unique_ptr<BandWorkers> m_workers;
    std::unique_ptr<Darkroom> m_darkroom;
    std::unique_ptr<Preparation> m_preparation;
};

// The bare eye of this size and its photograph, drawn afresh as a camera
// draws it before sharing it.
std::shared_ptr<const BareEye> DrawnBareEye(QSize size);

// One photograph with a camera of its own.
QImage RenderPhoto(const Scene &scene, QSize size = ReferenceSize);

// How bright a film of fluorescein looks in the photograph, over the iris in the
// middle of the beam: 0 for no film, 1 for a thick pool, on the encoded green.
double FilmBrightness(double micrometres);

// The film that looks half as bright as a thick pool.
double HalfBrightnessFilm();

} // namespace fluorescein
