#include "scenes.h"

// Each photograph is one fit on one eye. The cornea is 7.80 mm with Q = -0.25
// unless said otherwise; a base curve matching it is about 7.93 mm, because a
// sphere that meets a flattening cornea at the optic zone edge clears its middle
// by only a few micrometres.
std::vector<Scene> FitScenes()
{
    std::vector<Scene> scenes;

    // Alignment: a thin even film a little above the visibility threshold,
    // standard edge lift, riding slightly low.
    Scene ideal;
    ideal.name = QStringLiteral("ideal_fit");
    ideal.apex = {0.15, -0.1};
    ideal.lensCentre = {0.0, 0.12};
    ideal.fit.lens.baseCurve = 7.93;
    ideal.fit.lens.edgeLift = 0.11;
    ideal.fit.restFilm = 14;
    ideal.fit.tilt = 1.0;
    ideal.seed = 11;
    scenes.push_back(ideal);

    // 0.5 mm flatter than the cornea: it bears at the apex and clears towards
    // the edge. Dropping low, it rocks on its lower edge so the top stands off,
    // and tears held by gravity leave a crescent low in the lens.
    Scene flat;
    flat.name = QStringLiteral("central_flat");
    flat.apex = {-0.1, 0.0};
    flat.lensCentre = {0.05, 0.4};
    flat.fit.lens.baseCurve = 8.30;
    flat.fit.lens.edgeLift = 0.10;
    flat.fit.restFilm = 2;
    flat.fit.tilt = -7;
    flat.fit.pools.push_back({90, 3.1, 0.45, 3, 40});
    flat.fit.pools.push_back({90, 4.0, 0.3, 2, -30});
    flat.seed = 23;
    scenes.push_back(flat);

    // 0.35 mm steeper: a deep central pool, bearing in the mid-periphery just
    // inside the optic zone edge, then the edge lift. A trapped air bubble.
    Scene steep;
    steep.name = QStringLiteral("central_steep");
    steep.apex = {0.1, -0.05};
    steep.lensCentre = {0.0, 0.2};
    steep.fit.lens.baseCurve = 7.45;
    steep.fit.lens.edgeLift = 0.13;
    steep.fit.lens.liftExponent = 2.6;
    steep.fit.restFilm = 2;
    steep.fit.tilt = 1.5;
    steep.fit.bubbles.push_back({{0.8, -0.7}, 0.17});
    steep.seed = 37;
    scenes.push_back(steep);

    // With-the-rule toric cornea, 7.95 mm horizontally and 7.40 mm vertically,
    // under a spherical lens: it bears along the flat meridian and vaults the
    // steep one, where tears run down and pool.
    Scene toric;
    toric.name = QStringLiteral("toric_cornea");
    toric.apex = {0.0, -0.05};
    toric.lensCentre = {0.0, 0.3};
    toric.fit.cornea.flatRadius = 7.95;
    toric.fit.cornea.steepRadius = 7.40;
    toric.fit.lens.baseCurve = 7.85;
    toric.fit.lens.edgeLift = 0.09;
    toric.fit.restFilm = 2;
    toric.fit.tilt = 4;
    toric.fit.pools.push_back({90, 3.6, 0.8, 4, 30});
    toric.seed = 41;
    scenes.push_back(toric);

    // Alignment centrally, but almost no edge lift: only the meniscus shows at
    // the edge. Taken without the barrier filter, lids and lashes in view.
    Scene tight;
    tight.name = QStringLiteral("peripheral_tight");
    tight.apex = {0.1, 0.05};
    tight.lensCentre = {0.0, 0.25};
    tight.fit.lens.baseCurve = 7.93;
    tight.fit.lens.edgeLift = 0.035;
    tight.fit.restFilm = 16;
    tight.fit.tilt = 1.0;
    tight.meniscus = 0.07;
    tight.lids = {-5.0, 5.2, 0.026, true};
    tight.blueCast = true;
    tight.seed = 53;
    scenes.push_back(tight);

    // Slightly steep with an uneven film, bearing just inside a small optic
    // zone, then a large edge lift over wide peripheral curves.
    Scene loose;
    loose.name = QStringLiteral("peripheral_loose");
    loose.apex = {-0.05, -0.1};
    loose.lensCentre = {0.0, 0.25};
    loose.fit.lens.baseCurve = 7.60;
    loose.fit.lens.opticZone = 6.6;
    loose.fit.lens.edgeLift = 0.24;
    loose.fit.lens.liftExponent = 1.5;
    loose.fit.restFilm = 3;
    loose.fit.tilt = 1.0;
    loose.fit.mottle = 14;
    loose.seed = 67;
    scenes.push_back(loose);

    return scenes;
}
