#pragma once

// The guide followed in the model, as a practitioner would: the first trial
// lens from the K readings, the pattern it gives named as the reference
// photograph it resembles, a lens 0.10 mm steeper or flatter as the central fit
// window advises, and the consultant on the toric pattern. Once the centre
// reads ideal, the periphery: one edge lift grade at a time, as the peripheral
// fit window advises, until it reads ideal or the scale ends.

#include "fluorescein/fit_pattern.h"

#include <vector>

struct StudyCornea
{
    double flatK;       // mm
    double toricity;    // mm; the steep K is flatK - toricity, with the rule
    double asphericity; // Q
};

enum class GuideEnd { Ideal, Referral, StillSteep, StillFlat, NotPredicted };

// Where the edge lift loop ends: not run (the centre never read ideal), ideal,
// or off an end of the scale, still tight after "Flat 2.0" or still loose
// after "Steep -1.0".
enum class EdgeEnd { NotRun, Ideal, StillTight, StillLoose };

struct GuideRun
{
    StudyCornea cornea;
    std::vector<double> lenses;           // base curves, in the order tried
    std::vector<fluorescein::CentralPattern> patterns; // what each of them showed
    GuideEnd end = GuideEnd::NotPredicted;
    // Positions in the edge lift scale tried on the last lens, Standard first,
    // and what each showed.
    std::vector<int> grades;
    std::vector<fluorescein::PeripheralPattern> edges;
    EdgeEnd edgeEnd = EdgeEnd::NotRun;
};

// Trial lenses a practitioner puts on before giving up.
inline constexpr int MostLenses = 6;

// Flat K 7.20-8.40 mm in 0.10 mm steps; toricity 0, 0.1, 0.2, 0.3, 0.4 and
// 0.6 mm; corneal Q -0.45 to -0.05 in steps of 0.10.
std::vector<StudyCornea> StudyPopulation();

// One fitting: 9.60 mm Zarnu lenses of Standard edge lift, then the grade.
GuideRun FollowTheGuide(const StudyCornea &cornea);

struct GuideSummary
{
    int corneas = 0;
    int idealFirst = 0; // the first lens read ideal
    std::vector<int> lensesToTheEnd; // corneas by lenses tried, index 1 to MostLenses
    int ideal = 0;
    int referral = 0;
    int stillSteep = 0;
    int stillFlat = 0;
    int notPredicted = 0;
    double meanLenses = 0;
};

GuideSummary Summarise(const std::vector<GuideRun> &runs);
