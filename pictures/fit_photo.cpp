/*
 * Holds each reference photograph's name and a spoken description. The table is indexed by the
 * FitPhoto value, so its entries must follow the enum's order and match AllFitPhotos in size.
 */
#include "pictures/fit_photo.h"

#include <QCoreApplication>

namespace {

// The name is also the stem of the photograph's resource file, which LoadFitPhoto loads as
// ":/pictures/<name>.jpg".
struct PhotoText
{
    const char *name;
    const char *description; // in English, translated where it is read
};

// In the order of FitPhoto.
constexpr std::array<PhotoText, AllFitPhotos.size()> Texts{{
    {"ideal_fit",
     QT_TRANSLATE_NOOP("FitPhoto",
                       "A centred lens with a thin, even film of fluorescein under its centre and "
                       "an even, moderately wide bright band around its edge.")},
    {"central_flat",
     QT_TRANSLATE_NOOP("FitPhoto",
                       "A dark lens centre, wider than the pupil, where the iris and pupil show "
                       "through, ringed by broad bright pooling that is widest at the top.")},
    {"central_steep",
     QT_TRANSLATE_NOOP("FitPhoto",
                       "A large pool of fluorescein in the lens centre holding an air bubble with "
                       "a bright rim, ringed by a dark band and then a thin bright band at the "
                       "lens edge.")},
    {"toric_cornea",
     QT_TRANSLATE_NOOP("FitPhoto",
                       "Fluorescein in a broad vertical band through the lens centre, pooling at "
                       "the bottom, with dark zones to the left and right near the edge where the "
                       "lens bears along the horizontal meridian.")},
    {"peripheral_tight",
     QT_TRANSLATE_NOOP("FitPhoto",
                       "The good fit's thin, even film of fluorescein under the lens centre, and "
                       "only a thin bright line at the lens edge.")},
    {"peripheral_loose",
     QT_TRANSLATE_NOOP("FitPhoto",
                       "The good fit's thin, even film of fluorescein under the lens centre, and a "
                       "very wide bright band all around the lens edge.")},
}};

// The cast works as an index only because Texts follows the order of the enum.
const PhotoText &textOf(FitPhoto photo)
{
    return Texts[std::size_t(photo)];
}

} // namespace

QString FitPhotoName(FitPhoto photo)
{
    // The names are ASCII, so Latin-1 decodes them unchanged.
    return QString::fromLatin1(textOf(photo).name);
}

QString FitPhotoDescription(FitPhoto photo)
{
    // This uses the same "FitPhoto" context that marked the text, so the translation lookup finds
    // it.
    return QCoreApplication::translate("FitPhoto", textOf(photo).description);
}
