#pragma once

// The six reference photographs of fluorescein patterns that the practitioner
// compares with the lens on the eye, by name: what the guide, the record and
// screen readers say of them. Their pixels are in fit_picture.h.

#include <QString>

#include <array>

enum class FitPhoto {
    ideal_fit,
    central_flat,
    central_steep,
    toric_cornea,
    peripheral_tight,
    peripheral_loose,
};

inline constexpr std::array<FitPhoto, 6> AllFitPhotos = {
    FitPhoto::ideal_fit,        FitPhoto::central_flat,     FitPhoto::central_steep,
    FitPhoto::toric_cornea,     FitPhoto::peripheral_tight, FitPhoto::peripheral_loose,
};

// The photograph's name, e.g. "ideal_fit".
QString FitPhotoName(FitPhoto photo);

// One sentence on what the photograph shows, for screen readers.
QString FitPhotoDescription(FitPhoto photo);
