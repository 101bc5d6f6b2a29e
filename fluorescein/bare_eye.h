#pragma once

// The eye without a lens, made once per size and shared: every photograph of
// a size shows the same bare eye, whichever camera takes it, so a run draws
// it at most once while any camera uses it, and keeps the last ones used
// within a budget for the next window.

#include "fluorescein/canvas.h"
#include "fluorescein/picture_frame.h"

#include <QImage>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>

namespace fluorescein {

// Everything a photograph of one size shows that does not depend on the fit.
// Not changed once drawn, but for its photograph, made once: cameras on any
// thread read it at once.
struct BareEye
{
    // Leaves the canvases to be drawn.
    explicit BareEye(QSize size);

    std::size_t bytes() const;

    Frame frame;
    PixelMemory memory; // of all the canvases below
    Canvas bare;  // the eye as it would look without a lens
    Canvas eye;   // what the eye reflects: pupil, iris, sclera; nothing under a lid
    Canvas grain; // sensor noise, in steps of the 8-bit output
    // The photograph of the bare eye, and the haze's passes along its rows:
    // made by the first camera that starts from this eye without having drawn
    // it, since the one that drew it takes its first photograph whole anyway.
    // Read only after `photographed`.
    mutable std::once_flag photographed;
    mutable Canvas rows;
    mutable QImage image;
};

// Unused eyes are kept, the most recently used first, up to this many bytes:
// the full and the compact picture at 200 %.
inline constexpr std::size_t KeptBareEyesBudget = std::size_t(16) << 20;

// The bare eye of this size: one that a camera uses or that was kept, else
// the one that `draw` makes, which every other camera asking for the size
// meanwhile waits for. Nothing if `draw` gives nothing (it stops once `stop`
// is set), or if `stop` is set while waiting.
std::shared_ptr<const BareEye> SharedBareEye(
    QSize size, const std::function<std::shared_ptr<const BareEye>()> &draw,
    const std::atomic<bool> *stop = nullptr);

// How many bare eyes this run has drawn through SharedBareEye.
int BareEyesDrawn();

} // namespace fluorescein
