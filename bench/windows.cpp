// The time to open each of the five windows and the predicted fit, against an
// empty window: built, shown, exposed and painted (photographs decoded and
// scaled, the prediction settled and rendered, included), then closed and
// deleted.
//
//   zarnu_bench_windows [PROCESSES [OPENINGS [WINDOW...]]]
//
// WINDOW names the windows to measure (empty, frmPrinc, ..., predictedFit);
// all of them by default.
// Each window is measured in PROCESSES fresh processes of its own. The first
// opening in a process is the cold one: it decodes the photographs, which every
// later window of the process shares; the following OPENINGS are warm. Prints
// medians over the processes, of the wall-clock time and, to painted, of the
// process's CPU time (all its threads): the predicted fit's camera works on
// every core. Where both are measured, the predicted fit's openings against
// frmChoose's first, with their goals: they compare on the same machine under
// the same load, where milliseconds alone do not.

#include "guide/fitting_session.h"
#include "ui/fitting/frmCentral.h"
#include "ui/fitting/frmChoose.h"
#include "ui/fitting/frmChoose2.h"
#include "ui/fitting/frmFinal.h"
#include "ui/fitting/frmPrinc.h"
#include "ui/fitting/window_flow.h"
#include "ui/prediction/predicted_fit_window.h"

#include <QApplication>
#include <QMap>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

const QStringList Windows = {QStringLiteral("empty"),      QStringLiteral("frmPrinc"),
                             QStringLiteral("frmCentral"), QStringLiteral("frmChoose"),
                             QStringLiteral("frmChoose2"), QStringLiteral("frmFinal"),
                             QStringLiteral("predictedFit")};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Sees the first expose of one window; the paint happens while Qt handles it.
class ExposeWatch : public QObject
{
public:
    QWindow *target = nullptr;
    bool exposed = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched == target
            && static_cast<QWindow *>(watched)->isExposed())
            exposed = true;
        return false;
    }
};

// A lens 0.10 mm steeper than flat K on a slightly toric cornea, as
// zarnu_bench_prediction takes it.
PredictionInput typicalInput()
{
    PredictionInput input;
    input.flatK = {7.85};
    input.steepK = {7.70};
    input.baseCurve = {7.75, false};
    input.diameter = {9.60, false};
    input.edgeLiftIndex = {2, false};
    return input;
}

// The predicted fit opens beside its owner, as from the central fit window;
// each opening is a new window with a camera of its own.
QWidget *build(const QString &name, WindowFlow &flow, QWidget *owner)
{
    if (name == u"predictedFit") {
        auto *window = new PredictedFitWindow(typicalInput(), flow.menuEntries(), owner);
        window->showBesideOwner();
        return window;
    }
    if (name == u"frmPrinc")
        return new frmPrinc(flow);
    if (name == u"frmCentral")
        return new frmCentral(flow);
    if (name == u"frmChoose")
        return new frmChoose(flow);
    if (name == u"frmChoose2")
        return new frmChoose2(flow);
    if (name == u"frmFinal")
        return new frmFinal(flow);
    auto *empty = new QWidget;
    empty->setAttribute(Qt::WA_DeleteOnClose);
    empty->setWindowTitle(QStringLiteral("Empty window"));
    empty->resize(325, 135);
    return empty;
}

// Opens and closes the window OPENINGS + 1 times; prints the cold opening's
// milliseconds, then the warm openings' median, to painted and to deleted,
// then the CPU milliseconds to painted, cold and warm.
int measure(int argc, char *argv[], const QString &name, int openings)
{
    QApplication app(argc, argv);
    FittingSession session({.Diameter = FittingValue::fromText(QStringLiteral("9.6")),
                            .Power = FittingValue::fromText(QStringLiteral("-3.00")),
                            .BaseCurve = FittingValue::fromText(QStringLiteral("7.50")),
                            .EdgeLiftIndex = 2});
    WindowFlow flow(session);
    ExposeWatch watch;
    app.installEventFilter(&watch);
    QWidget owner;
    owner.resize(350, 414);

    std::vector<double> painted;
    std::vector<double> cycle;
    std::vector<double> paintedCpu;
    for (int i = 0; i <= openings; ++i) {
        QElapsedTimer clock;
        const double cpuBefore = cpuMilliseconds();
        clock.start();
        QPointer<QWidget> window = build(name, flow, &owner);
        window->show();
        watch.target = window->windowHandle();
        watch.exposed = false;
        while (!watch.exposed)
            app.processEvents(QEventLoop::WaitForMoreEvents);
        painted.push_back(clock.nsecsElapsed() / 1e6);
        paintedCpu.push_back(cpuMilliseconds() - cpuBefore);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (window) {
            std::fprintf(stderr, "%s was not deleted on closing\n", qPrintable(name));
            return 1;
        }
        cycle.push_back(clock.nsecsElapsed() / 1e6);
    }
    const std::vector<double> warmPainted(painted.begin() + 1, painted.end());
    const std::vector<double> warmCycle(cycle.begin() + 1, cycle.end());
    const std::vector<double> warmCpu(paintedCpu.begin() + 1, paintedCpu.end());
    std::printf("%f %f %f %f %f %f\n", painted.front(), cycle.front(), median(warmPainted),
                median(warmCycle), paintedCpu.front(), median(warmCpu));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--measure") == 0)
        return measure(argc, argv, QString::fromLatin1(argv[2]), std::max(1, atoi(argv[3])));

    QCoreApplication app(argc, argv);
    const int processes = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const int openings = argc > 2 ? std::max(1, atoi(argv[2])) : 10;
    QStringList names;
    for (int i = 3; i < argc; ++i)
        names << QString::fromLatin1(argv[i]);
    if (names.isEmpty())
        names = Windows;
    // The other windows are compared with the empty one.
    if (!names.contains(u"empty"))
        names.prepend(QStringLiteral("empty"));

    std::printf("%-14s %12s %12s %12s %12s %10s %10s %10s\n", "window", "cold paint",
                "cold cycle", "warm paint", "warm cycle", "vs empty", "cold cpu", "warm cpu");
    double emptyWarm = 0;
    QMap<QString, std::pair<double, double>> paints; // cold, warm
    for (const QString &name : std::as_const(names)) {
        std::vector<double> coldPaint, coldCycle, warmPaint, warmCycle, coldCpu, warmCpu;
        for (int p = 0; p < processes; ++p) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--measure"), name, QString::number(openings)});
            if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit
                || child.exitCode() != 0) {
                std::fprintf(stderr, "measuring %s failed:\n%s\n", qPrintable(name),
                             child.readAllStandardError().constData());
                return 1;
            }
            const QStringList figures =
                QString::fromLatin1(child.readAllStandardOutput()).simplified().split(u' ');
            if (figures.size() != 6)
                return 1;
            coldPaint.push_back(figures[0].toDouble());
            coldCycle.push_back(figures[1].toDouble());
            warmPaint.push_back(figures[2].toDouble());
            warmCycle.push_back(figures[3].toDouble());
            coldCpu.push_back(figures[4].toDouble());
            warmCpu.push_back(figures[5].toDouble());
        }
        if (name == u"empty")
            emptyWarm = median(warmCycle);
        paints[name] = {median(coldPaint), median(warmPaint)};
        std::printf("%-14s %12.2f %12.2f %12.2f %12.2f %9.1fx %10.2f %10.2f\n",
                    qPrintable(name), median(coldPaint), median(coldCycle), median(warmPaint),
                    median(warmCycle), median(warmCycle) / emptyWarm, median(coldCpu),
                    median(warmCpu));
    }
    std::printf("milliseconds, medians over %d processes; cold: the first opening in a process, "
                "warm: the median of the next %d; paint: built, shown and painted; cycle: and "
                "closed and deleted; vs empty: warm cycle against the empty window's; cpu: the "
                "process's CPU time to painted\n",
                processes, openings);
    if (paints.contains(QStringLiteral("predictedFit")) && paints.contains(QStringLiteral("frmChoose"))) {
        const double choose = paints[QStringLiteral("frmChoose")].first;
        const auto [first, later] = paints[QStringLiteral("predictedFit")];
        std::printf("predictedFit against frmChoose's first opening (%.2f ms, cold paint): "
                    "first opening %.2f x (goal 1.2 x), later openings %.2f x (goal 1.0 x)\n",
                    choose, first / choose, later / choose);
    }
    return 0;
}
