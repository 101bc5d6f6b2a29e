#include "fluorescein/reference_scenes.h"

namespace fluorescein {

// Every photograph shows the same eye, the one a prediction assumes: a cornea
// of 7.80 mm, flattening towards its edge, wearing a 9.60 mm Zarnu lens of
// Standard edge lift that rides slightly low. The lenses are the guide's own:
// its first trial lens, the mean K made 0.20 mm steeper, is the ideal. Within
// each picture window the photographs differ only in what the choice there is
// about.
std::vector<Scene> ReferenceScenes()
{
    Scene ideal;
    ideal.name = QStringLiteral("ideal_fit");
    ideal.fit.cornea = {7.80, 7.80, Assumed.asphericity};
    ideal.fit.lens = {7.60, 9.60, 9.60 - Assumed.opticZoneMargin, Assumed.edgeLift[2]};

    // 0.30 mm flatter than the ideal. Once a flat lens rests on the apex its
    // centre is as dark as it gets, whatever the step; what the fitter knows it
    // by is the bearing spread over the pupil and the tears gathering towards
    // the edge, which a conic zone shows only this far off. A flat lens
    // centres less well and drops lower.
    Scene flat = ideal;
    flat.name = QStringLiteral("central_flat");
    flat.fit.lens.baseCurve = 7.90;
    flat.fit.lensCentre = {0, 0.5};

    // 0.15 mm steeper: a graded central pool, bearing at the optic zone edge,
    // then the edge lift. The pool deepens faster with each step, so a lens
    // 0.10 mm steeper than the ideal has a centre nearer this one than the
    // ideal's only up to this step. A trapped air bubble.
    Scene steep = ideal;
    steep.name = QStringLiteral("central_steep");
    steep.fit.lens.baseCurve = 7.45;
    steep.fit.bubbles.push_back({{0.9, -0.8}, 0.45});

    // With-the-rule toric cornea, 7.95 mm horizontally and 7.40 mm vertically,
    // under the guide's first lens for it (the mean K, 7.675, made 0.20 mm
    // steeper, to a tenth): it bears along the flat meridian near its edge and
    // vaults the steep one, a band of tears through the centre. Nothing holds it
    // up along the steep meridian, so it drops lower, and the tears gather low.
    Scene toric = ideal;
    toric.name = QStringLiteral("toric_cornea");
    toric.fit.cornea = {7.95, 7.40, Assumed.asphericity};
    toric.fit.lens.baseCurve = 7.50;
    toric.fit.lensCentre = {0, 0.6};

    // The ideal, with edge lifts just beyond the ends of the scale: half a grade
    // unit under "Steep -1.0", the edge resting on the cornea and only the
    // meniscus showing; a grade unit over "Flat 2.0", a wide band of tears.
    Scene tight = ideal;
    tight.name = QStringLiteral("peripheral_tight");
    tight.fit.lens.edgeLift = 0.02;

    Scene loose = ideal;
    loose.name = QStringLiteral("peripheral_loose");
    loose.fit.lens.edgeLift = 0.20;

    return {ideal, flat, steep, toric, tight, loose};
}

} // namespace fluorescein
