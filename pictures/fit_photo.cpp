#include "pictures/fit_photo.h"

#include <QDebug>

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
     "A dark lens centre where the iris and pupil show through, ringed by broad bright pooling "
     "that is widest at the top, with a crescent of pooling low in the lens."},
    {"central_steep",
     "A large bright pool of fluorescein in the lens centre with a small dark bubble, ringed by "
     "a dark band and then a bright band at the lens edge."},
    {"toric_cornea",
     "A broad vertical band of fluorescein through the lens centre that pools at the bottom, "
     "with dark zones to its left and right near the lens edge."},
    {"peripheral_tight",
     "An even, light film of fluorescein over the lens centre and only a thin bright line at "
     "the lens edge, in a bluish photograph with the lids and lashes in view."},
    {"peripheral_loose",
     "A moderately bright, mottled lens centre ringed by a dark band, with a very wide bright "
     "band of fluorescein all around the lens edge."},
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

QImage LoadFitPhoto(FitPhoto photo)
{
    // Decoding all six once costs a few milliseconds and makes every window
    // after the first share the same pixels.
    static const std::array<QImage, AllFitPhotos.size()> photos = [] {
        std::array<QImage, AllFitPhotos.size()> decoded;
        for (FitPhoto each : AllFitPhotos) {
            const QString path = QStringLiteral(":/pictures/%1.jpg").arg(FitPhotoName(each));
            QImage &image = decoded[std::size_t(each)];
            if (!image.load(path, "JPEG"))
                qWarning() << "Cannot decode the compiled-in photograph" << path;
        }
        return decoded;
    }();
    return photos[std::size_t(photo)];
}

QString FitPhotoDescription(FitPhoto photo)
{
    return QString::fromLatin1(textOf(photo).description);
}
