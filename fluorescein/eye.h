#pragma once

// The one eye of every photograph, under cobalt-blue light through a yellow
// barrier filter: what it reflects, its lids, the light on it, and a lens's
// tears glowing over it. Linear light, before the camera's optics and sensor.

#include "fluorescein/band_workers.h"
#include "fluorescein/canvas.h"
#include "fluorescein/picture_frame.h"
#include "fluorescein/tear_layer.h"

#include <QRect>

#include <atomic>

namespace fluorescein {

// Share of the fluorescein's glow that a film of this thickness gives: thin
// films stay dark, the glow rises steeply and saturates past about 100 µm.
double Glow(double micrometres);

// A wide film of this glow over the iris in the middle of the beam.
Rgb FilmOverIris(double glow);

// The eye without a lens into `bare`, what it reflects (pupil, iris, sclera;
// nothing under a lid) into `eye`, and the sensor's grain, in steps of the
// 8-bit output, into `grain`: all that does not depend on the fit. Left
// unfinished once `stop` is set.
void DrawBareEye(const Frame &frame, Canvas &bare, Canvas &eye, Canvas &grain,
                 BandWorkers &workers, const std::atomic<bool> *stop = nullptr);

// The pixels of a picture of this size that the lens, its meniscus and the
// reflex on it may change.
QRect LensBounds(const FitModel &fit, QSize size);

// The eye wearing the lens over `lens` (from LensBounds) of `canvas`, which
// holds the bare eye there; `eye` is what DrawBareEye found it reflects.
void DrawLens(Canvas &canvas, const Canvas &eye, const Frame &frame, const TearLayer &tears,
              const QRect &lens, BandWorkers &workers);

} // namespace fluorescein
