#include "fluorescein/reference_scenes.h"

// Every photograph shows the same eye, the one a prediction assumes: a cornea
// of 7.80 mm, flattening towards its edge, wearing a 9.60 mm lens of Standard
// edge lift that rides slightly low. A lens on K then clears the apex by about
// 25 micrometres and rests near the optic zone edge. Within each picture window
// the photographs differ only in what the choice there is about.
std::vector<Scene> ReferenceScenes()
{
    Scene ideal;
    ideal.name = QStringLiteral("ideal_fit");
    ideal.fit.cornea = {7.80, 7.80, Assumed.asphericity};
    ideal.fit.lens = {7.80, 9.60, 9.60 - Assumed.opticZoneMargin, Assumed.edgeLift[2]};

    // 0.35 mm flatter than K: it bears over a zone wider than the pupil and
    // clears towards its edge. A flat lens centres less well and drops lower.
    Scene flat = ideal;
    flat.name = QStringLiteral("central_flat");
    flat.fit.lens.baseCurve = 8.15;
    flat.fit.lensCentre = {0, 0.5};

    // 0.20 mm steeper: a graded central pool, bearing at the optic zone edge,
    // then the edge lift. A trapped air bubble.
    Scene steep = ideal;
    steep.name = QStringLiteral("central_steep");
    steep.fit.lens.baseCurve = 7.60;
    steep.fit.bubbles.push_back({{0.9, -0.8}, 0.45});

    // With-the-rule toric cornea, 7.95 mm horizontally and 7.40 mm vertically,
    // under a spherical lens on flat K: it bears along the flat meridian and
    // vaults the steep one. Nothing holds it up along the steep meridian, so it
    // drops lower, and the tears under it gather low.
    Scene toric = ideal;
    toric.name = QStringLiteral("toric_cornea");
    toric.fit.cornea = {7.95, 7.40, Assumed.asphericity};
    toric.fit.lens.baseCurve = 7.95;
    toric.fit.lensCentre = {0, 0.6};

    // The ideal's centre, but almost no edge lift: the edge rests on the cornea
    // and only a thin meniscus shows.
    Scene tight = ideal;
    tight.name = QStringLiteral("peripheral_tight");
    tight.fit.lens.edgeLift = 0.03;

    // The ideal's centre, but a large edge lift: a wide band of tears.
    Scene loose = ideal;
    loose.name = QStringLiteral("peripheral_loose");
    loose.fit.lens.edgeLift = 0.22;

    return {ideal, flat, steep, toric, tight, loose};
}
