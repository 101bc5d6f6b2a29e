#pragma once

// The fluorescein pattern that a trial lens should give on a cornea, from the
// model and the camera of the reference photographs: a prediction to compare with
// the eye, never a substitute for it.
//
//   K readings, trial lens -> PredictedFit::of -> render, profiles, figures

#include "fluorescein/fit_figures.h"
#include "fluorescein/slit_lamp_camera.h"

#include <optional>
#include <vector>

namespace fluorescein {

// Where the steeper of the two K readings lies: readings carry no axis.
enum class SteepMeridian { Vertical, Horizontal }; // with the rule, against the rule

struct TrialFit
{
    double flatK = 7.80;  // the two keratometry readings, as radii in mm
    double steepK = 7.80;
    SteepMeridian steepMeridian = SteepMeridian::Vertical;
    double baseCurve = 7.80;
    double diameter = 9.60;
    int edgeLiftIndex = 2; // position in the edge lift scale, 0 ("Flat 2.0") to 4
    double asphericity = Assumed.asphericity;
};

class PredictedFit
{
public:
    // Nothing for readings, a lens or an asphericity outside the ranges below,
    // or not numbers, nor for an oblate cornea that closes before the lens edge.
    static std::optional<PredictedFit> of(const TrialFit &fit);

    // The eye of the reference photographs wearing this lens.
    const TearLayer &tears() const { return m_tears; }

    // In the camera of the reference photographs, its field stretched to any
    // size. A camera kept between predictions makes the next one cheaper.
    QImage render(SlitLampCamera &camera, QSize size) const;

    // The film along the horizontal and the vertical meridian through the lens
    // centre, from edge to edge, every `step` mm.
    std::vector<FilmPoint> horizontalProfile(double step = 0.05) const;
    std::vector<FilmPoint> verticalProfile(double step = 0.05) const;

    // Measured once, when predicted.
    const FitFigures &figures() const { return m_figures; }

private:
    explicit PredictedFit(const FitModel &model);

    TearLayer m_tears;
    FitFigures m_figures;
};

// A lens the model reads ideal at the centre, and the edge lift grades (their
// positions in the scale) with which it reads ideal at the edge too.
struct IdealLens
{
    double baseCurve;
    std::vector<int> grades;
};

// Of the base curves `step` mm apart around `first`, up to `steps` either way,
// the ones the model reads ideal on the fit's cornea and with its diameter,
// steepest first. Found by walking from `first` the way the names point.
std::vector<IdealLens> IdealLenses(TrialFit fit, double first, double step, int steps);

// What the model takes, in mm: corneal lenses on corneas from about 52 D to
// 36 D. Beyond, a lens would reach the limbus, which the model has not.
inline constexpr double LeastRadius = 6.50; // K readings and base curve
inline constexpr double MostRadius = 9.50;
inline constexpr double LeastDiameter = 7.50;
inline constexpr double MostDiameter = 10.50;
inline constexpr double LeastAsphericity = -1; // a paraboloid
inline constexpr double MostAsphericity = 0.5;

} // namespace fluorescein
