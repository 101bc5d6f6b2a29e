#pragma once

// The lens a test takes when any ordinary fit will do: 0.10 mm steeper than
// flat K on a slightly toric cornea, of the usual diameter and the standard
// edge lift.
struct TypicalLens
{
    static constexpr double flatK = 7.85;
    static constexpr double steepK = 7.70;
    static constexpr double baseCurve = 7.75;
    static constexpr double diameter = 9.60;
    static constexpr int edgeLiftIndex = 2; // "Standard"
};
