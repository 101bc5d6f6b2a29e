#include "pictures/fit_photo.h"

namespace {

struct PhotoText
{
    const char *name;
    const char *description;
};

// In the order of FitPhoto.
constexpr std::array<PhotoText, AllFitPhotos.size()> Texts{{
    {"ideal_fit",
     "A centred lens with a thin, even film of fluorescein under its centre and an even, "
     "moderately wide bright band around its edge."},
    {"central_flat",
     "A dark lens centre, wider than the pupil, where the iris and pupil show through, ringed "
     "by broad bright pooling that is widest at the top."},
    {"central_steep",
     "A large pool of fluorescein in the lens centre holding an air bubble with a bright rim, "
     "ringed by a dark band and then a thin bright band at the lens edge."},
    {"toric_cornea",
     "Fluorescein in a broad vertical band through the lens centre, pooling at the bottom, with "
     "dark zones to the left and right near the edge where the lens bears along the horizontal "
     "meridian."},
    {"peripheral_tight",
     "The good fit's thin, even film of fluorescein under the lens centre, and only a thin "
     "bright line at the lens edge."},
    {"peripheral_loose",
     "The good fit's thin, even film of fluorescein under the lens centre, and a very wide "
     "bright band all around the lens edge."},
}};

const PhotoText &textOf(FitPhoto photo)
{
    return Texts[std::size_t(photo)];
}

} // namespace

QString FitPhotoName(FitPhoto photo)
{
    return QString::fromLatin1(textOf(photo).name);
}

QString FitPhotoDescription(FitPhoto photo)
{
    return QString::fromLatin1(textOf(photo).description);
}
