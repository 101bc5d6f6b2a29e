#pragma once

// The camera's optics: a narrow soft focus and a wide haze of scattered light.
// Each works only the pixels asked for, and gives each the same value
// whichever pixels are asked for, so that a camera can redo only what a new
// lens changes.

#include "fluorescein/band_workers.h"
#include "fluorescein/canvas.h"

#include <QRect>

namespace fluorescein {

// How far a Gaussian of this deviation reaches, in pixels.
int GaussianReach(double sigma);

// The narrow soft focus of `canvas` into `out`, over the pixels of `area`;
// each is the sum of its taps in one order, wherever the area lies. Edges
// repeat the border pixel; `scratch` is a canvas of the same size to work in.
void GaussianBlur(const Canvas &canvas, Canvas &out, Canvas &scratch, double sigmaX,
                  double sigmaY, const QRect &area, BandWorkers &workers);

// Three box blurs in a row come close to a Gaussian and cost the same for any
// width: the wide haze. Running sums, each from its row's or column's start,
// so a pixel comes out the same whichever rows and columns are worked; edges
// repeat the border pixel.
int BoxReach(double sigma);

// The three passes along the rows from `first` to `last` of `canvas`, into
// the same rows of `out`.
void WideBlurRows(const Canvas &canvas, Canvas &out, int first, int last, int reach,
                  BandWorkers &workers);

// The three passes down the columns from `first` to `last`, from `canvas`
// into `out`, over the whole height; `scratch` is a canvas of the same size.
void WideBlurColumns(const Canvas &canvas, Canvas &out, Canvas &scratch, int first, int last,
                     int reach, BandWorkers &workers);

} // namespace fluorescein
