// The time to predict the fluorescein pattern of a trial lens: settling the lens
// on the cornea, rendering the photograph at the size of frmCentral's picture
// (imgA, 4692 x 3012 twips) and of the predicted fit window's at 100 % and
// 200 %, and the profiles and figures a window shows beside it.
//
//   zarnu_bench_prediction [RUNS]
//
// Prints the first run of the process and the median of RUNS more, in ms of
// wall-clock time, and the median of the process's CPU time, all its threads'.
// A new camera's first run draws the bare eye of its size; the later ones
// find it shared, as a window opened again does. The camera works on every
// core, so on an idle machine the wall-clock time is the shorter, and on a
// busy one the longer, by the time spent waiting for a processor.

#include "fluorescein/predicted_fit.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

using namespace fluorescein;

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A lens 0.10 mm steeper than flat K on a slightly toric cornea.
TrialFit typicalFit()
{
    TrialFit fit;
    fit.flatK = 7.85;
    fit.steepK = 7.70;
    fit.baseCurve = 7.75;
    fit.diameter = 9.60;
    fit.edgeLiftIndex = 2;
    return fit;
}

double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Prints the figures of `work` and returns its median.
double report(const char *what, int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    std::vector<double> cpu;
    for (int i = 0; i <= runs; ++i) {
        QElapsedTimer clock;
        const double cpuBefore = cpuMilliseconds();
        clock.start();
        work();
        times.push_back(clock.nsecsElapsed() / 1e6);
        cpu.push_back(cpuMilliseconds() - cpuBefore);
    }
    const double first = times.front();
    times.erase(times.begin());
    cpu.erase(cpu.begin());
    std::printf("%-44s %9.2f %9.2f %9.2f %9.2f %9.2f\n", what, first, median(times),
                *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()), median(cpu));
    return median(times);
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    const QSize normal(313, 201); // imgA at 96 dpi
    const QSize doubled = normal * 2;
    const TrialFit fit = typicalFit();
    const std::optional<PredictedFit> prediction = PredictedFit::of(fit);

    std::printf("%-44s %9s %9s %9s %9s %9s\n", "ms", "first", "median", "least", "most",
                "cpu");
    report("settle the lens and measure it (PredictedFit::of)", runs,
           [&] { PredictedFit::of(fit); });
    report("the lenses of the guide's steps read ideal", runs,
           [&] { IdealLenses(fit, fit.baseCurve, 0.10, 5); });
    for (const QSize size : {normal, doubled}) {
        const int percent = size == normal ? 100 : 200;
        report(qPrintable(QStringLiteral("render at %1 %, a new camera").arg(percent)), runs, [&] {
            SlitLampCamera camera;
            prediction->render(camera, size);
        });
        SlitLampCamera camera;
        report(qPrintable(QStringLiteral("render at %1 %, the camera kept").arg(percent)), runs,
               [&] { prediction->render(camera, size); });
    }
    report("profiles", runs, [&] {
        prediction->horizontalProfile();
        prediction->verticalProfile();
    });
    // A new trial lens: imgA's size, then the predicted fit window's picture
    // (the peripheral fit window's photographs, 3732 x 2532 twips).
    const QSize window(249, 169);
    double newLens = 0;
    for (const QSize size : {normal, doubled, window, window * 2}) {
        const int percent = size == normal || size == window ? 100 : 200;
        const QString what =
            (size == normal || size == doubled
                 ? QStringLiteral("whole prediction at %1 %, the camera kept")
                 : QStringLiteral("the same, the window's picture at %1 %"))
                .arg(percent);
        SlitLampCamera camera;
        const double taken = report(qPrintable(what), runs, [&] {
            const std::optional<PredictedFit> p = PredictedFit::of(fit);
            p->render(camera, size);
            p->horizontalProfile();
            p->verticalProfile();
        });
        if (size == window * 2)
            newLens = taken;
    }
    std::printf("first: the first run in the process; median, least and most of the next %d; "
                "cpu: their median CPU time\n",
                runs);
    std::printf("a new lens in the window's picture at 200 %%: %.2f ms (goal: one 60 Hz frame, "
                "16.7 ms)\n",
                newLens);
    return 0;
}
