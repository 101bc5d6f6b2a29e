/*
 * Shows the model's predicted fluorescein pattern for a trial lens, in a window of its own beside
 * the window that owns it. PredictedFitWindow holds a PredictionInput; setInput stores it and
 * queues a single refresh, which runs FitToPredict and PredictedFit::of and then either fills the
 * picture, the film plot, the lens line, the figures and the marked grade, or shows the reasons in
 * the picture's place. PredictedPicture renders the prediction only while painting, at the
 * device's pixel size, and keeps that image until the prediction or the size changes.
 * showBesideOwner and keepInViewOfModalWindow place the window with PlaceNear so that it covers as
 * little as possible of the program's other visible windows.
 */
#include "ui/predicted_fit_window.h"

#include "calc/numeric_fields.h"
#include "ui/accessibility.h"
#include "ui/film_plot.h"
#include "ui/form.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The picture is as large as the photographs of the peripheral fit window
// (3732 x 2532 twips), the larger of the two picture windows', and stretched
// to fill it the same way: the two compare at a glance.
constexpr Twips PictureSize{0, 0, 3732, 2532};
// Pixels; the plot is as wide as the picture.
constexpr int PlotHeight = 150;
constexpr int TextColumnWidth = 250; // pixels

// A number and its unit, or the words of a grade's name, stay on one line.
QString mm(double value)
{
    return FormatTwoPlaces(value) + QString::fromUtf16(u"\u00a0mm");
}

QString um(double value)
{
    // Micrometres with no decimal places.
    return FormatPlaces(value, 0) + QString::fromUtf16(u"\u00a0\u00b5m");
}

// Newest step of the given kind in the record, or nullptr when there is none.
template <typename Step>
const Step *lastStep(const FittingRecord &record)
{
    const auto &steps = record.steps();
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (const auto *found = std::get_if<Step>(&*step))
            return found;
    }
    return nullptr;
}

// A typed value, never marked stored.
LensValue fromField(const QString &text)
{
    return {ParseNumber(text), false};
}

// Marked stored only when a value is there.
LensValue stored(std::optional<double> value)
{
    return {value, value.has_value()};
}

// "3.00 to 4.20 mm left": a stretch of a meridian on one side of the centre.
QString sideText(double nearer, double farther, const QString &side)
{
    // The unit is written once, after the farther distance.
    return FormatTwoPlaces(nearer) + QStringLiteral(" to ") + mm(farther) + u' ' + side;
}

// A stretch of a meridian, the negative side named first: "3.00 to 4.20 mm
// left", "from 2.53 mm left to 2.53 mm right" across the centre.
QString zoneText(Zone zone, const QString &negativeSide, const QString &positiveSide)
{
    // A zone that crosses the centre; its negative end is negated so both distances read as
    // positive numbers, e.g. {-2.53, 2.53} gives "from 2.53 mm left to 2.53 mm right".
    if (zone.from < 0 && zone.to > 0)
        return QStringLiteral("from ") + mm(-zone.from) + u' ' + negativeSide
               + QStringLiteral(" to ") + mm(zone.to) + u' ' + positiveSide;
    // A zone wholly on the negative side is negated and swapped so the nearer end comes first:
    // {-4.20, -3.00} gives "3.00 to 4.20 mm left".
    if (zone.to <= 0)
        return sideText(-zone.to, -zone.from, negativeSide);
    return sideText(zone.from, zone.to, positiveSide);
}

QString zonesText(const std::vector<Zone> &zones, const QString &negativeSide,
                  const QString &positiveSide)
{
    // No zones reads "none". Mirror zones are compared as printed, to two places, so {-4.20,
    // -3.00} and {3.00, 4.20} read "3.00 to 4.20 mm left and right".
    if (zones.empty())
        return QStringLiteral("none");
    // A zone on one side and its mirror image on the other read as one.
    if (zones.size() == 2 && zones[0].to <= 0 && zones[1].from >= 0
        && FormatTwoPlaces(-zones[0].to) == FormatTwoPlaces(zones[1].from)
        && FormatTwoPlaces(-zones[0].from) == FormatTwoPlaces(zones[1].to))
        return sideText(zones[1].from, zones[1].to,
                        negativeSide + QStringLiteral(" and ") + positiveSide);
    // Otherwise every zone is listed in the given order.
    QStringList texts;
    for (const Zone &zone : zones)
        texts << zoneText(zone, negativeSide, positiveSide);
    return texts.join(QStringLiteral(", "));
}

QString outOfRange(const QString &what, double value, double least, double most)
{
    // The unit follows only the value and the upper bound.
    return what + u' ' + mm(value) + QStringLiteral(" is outside the model's range, ")
           + FormatTwoPlaces(least) + QStringLiteral(" to ") + mm(most) + u'.';
}

QString lensText(const PredictionInput &input)
{
    // Appends "(stored)" to each value the prediction took from the fitting rather than from a
    // field.
    const auto value = [](const LensValue &value, const QString &text) {
        return value.stored ? text + QStringLiteral(" (stored)") : text;
    };
    // With no index, -1 is looked up, and where no name comes back the grade reads as empty; the
    // name's spaces become no-break spaces.
    const QString name = EdgeLiftName(input.edgeLiftIndex.value.value_or(-1))
                             .value_or(QString())
                             .replace(u' ', QChar::Nbsp);
    // Called only once refresh has a prediction, so every value dereferenced here is present.
    return QStringLiteral("On K ") + FormatTwoPlaces(*input.flatK) + QStringLiteral(" and ")
           + mm(*input.steepK) + QStringLiteral(", the trial lens B.C. ")
           + value(input.baseCurve, mm(*input.baseCurve.value)) + QStringLiteral(", diameter ")
           + value(input.diameter, mm(*input.diameter.value)) + QStringLiteral(", edge lift ")
           + value(input.edgeLiftIndex, name) + u'.';
}

QString assumptionsText()
{
    // Every figure comes from the model's constants, so the text follows them wherever they
    // change.
    return QStringLiteral("The cornea: the two K readings, the steeper one vertical (with the "
                          "rule, as readings carry no axis), flattening towards its edge with "
                          "asphericity Q = ")
           + FormatTwoPlaces(Assumed.asphericity)
           + QStringLiteral(". The lens: the Zarnu lens, its back optic zone ")
           + mm(Assumed.opticZoneMargin)
           + QStringLiteral(" smaller than the lens and a conic with the base curve as apical "
                            "radius, flattening towards its edge with asphericity Q = ")
           + FormatTwoPlaces(Assumed.lensAsphericity) + QStringLiteral(", riding ")
           + mm(Assumed.rideLow) + QStringLiteral(" low and resting on a ")
           + um(Assumed.restFilm)
           + QStringLiteral(" film; the guide's first trial lens (mean K made ") + mm(0.20)
           + QStringLiteral(" steeper) is alignment. Films under ")
           + FormatPlaces(FaintestVisibleFilm, 0) + QString::fromUtf16(u"\u2013")
           + um(VisibleFilm) + QStringLiteral(" look dark: the lens bears there.");
}

QLabel *textLabel(const QString &text, FontCategory font, QWidget *parent)
{
    // Plain text, so that no text shown is read as markup; wrapped and anchored top left, so that
    // a label taller than its text starts at the top.
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(FontFor(font));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// Latest K readings, and each lens value from its field or else from the fitting.
PredictionInput ReadPredictionInput(const QString &baseCurveText, const QString &diameterText,
                                    const QString &gradeText, const FittingState &state,
                                    const FittingRecord &record)
{
    PredictionInput input;
    if (const auto *keratometry = lastStep<FittingRecord::Keratometry>(record)) {
        input.flatK = ParseNumber(keratometry->flatK.radius);
        input.steepK = ParseNumber(keratometry->steepK.radius);
    }
    const auto *trialLens = lastStep<FittingRecord::TrialLens>(record);
    input.baseCurve = fromField(baseCurveText);
    if (!input.baseCurve.value)
        input.baseCurve = stored(state.BaseCurve.toNumber());
    input.diameter = fromField(diameterText);
    if (!input.diameter.value && trialLens)
        input.diameter = stored(trialLens->diameter.toNumber());
    input.edgeLiftIndex = {EdgeLiftIndexOfChoice(gradeText), false};
    if (!input.edgeLiftIndex.value && trialLens)
        input.edgeLiftIndex = stored(trialLens->edgeLiftIndex);
    return input;
}

// The fit, or one sentence for each value that is missing or beyond the model.
std::variant<TrialFit, QStringList> FitToPredict(const PredictionInput &input)
{
    QStringList problems;
    const auto radius = [&problems](std::optional<double> value, const QString &what,
                                    const QString &missing) {
        if (!value)
            problems << missing;
        else if (!(*value >= LeastRadius && *value <= MostRadius))
            problems << outOfRange(what, *value, LeastRadius, MostRadius);
    };
    // Both readings missing give one sentence instead of two.
    if (!input.flatK && !input.steepK) {
        problems << QStringLiteral("The K readings are missing: take them in the keratometry "
                                   "window.");
    } else {
        radius(input.flatK, QStringLiteral("Flat K"), QStringLiteral("The flat K is missing."));
        radius(input.steepK, QStringLiteral("Steep K"), QStringLiteral("The steep K is missing."));
    }
    radius(input.baseCurve.value, QStringLiteral("The base curve"),
           QStringLiteral("The base curve is missing: type it in B.C."));
    if (!input.diameter.value)
        problems << QStringLiteral("The diameter is missing: type it in Diam.");
    else if (!(*input.diameter.value >= LeastDiameter && *input.diameter.value <= MostDiameter))
        problems << outOfRange(QStringLiteral("The diameter"), *input.diameter.value,
                               LeastDiameter, MostDiameter);
    if (!input.edgeLiftIndex.value)
        problems << QStringLiteral("The edge lift grade is missing: choose it in Edge Lift.");
    else if (!EdgeLiftName(*input.edgeLiftIndex.value))
        problems << QStringLiteral("The edge lift grade is off the scale.");
    // All problems are returned together.
    if (!problems.isEmpty())
        return problems;

    // Every optional has been checked to hold a value by this point.
    TrialFit fit;
    fit.flatK = *input.flatK;
    fit.steepK = *input.steepK;
    fit.baseCurve = *input.baseCurve.value;
    fit.diameter = *input.diameter.value;
    fit.edgeLiftIndex = int(*input.edgeLiftIndex.value);
    return fit;
}

QString FiguresText(const PredictedFigures &figures)
{
    // The edge clearance range is printed without a unit; the horizontal bearing zones are named
    // left and right, the vertical ones above and below, with the negative side first.
    return QStringLiteral("Central clearance ") + um(figures.centralClearance)
           + QStringLiteral(". Edge clearance ") + um(figures.edgeClearance) + QStringLiteral(" (")
           + FormatPlaces(figures.edgeClearanceLeast, 0) + QStringLiteral(" to ")
           + FormatPlaces(figures.edgeClearanceMost, 0)
           + QStringLiteral(" around the edge). Bearing, where the film is under ")
           + um(VisibleFilm) + QStringLiteral(": horizontal ")
           + zonesText(figures.horizontalBearing, QStringLiteral("left"), QStringLiteral("right"))
           + QStringLiteral("; vertical ")
           + zonesText(figures.verticalBearing, QStringLiteral("above"), QStringLiteral("below"))
           + u'.';
}

// Same candidate search as described for the placement: the screen and window edges, then the
// least covered area, then the nearest.
QPoint PlaceNear(QSize size, QPoint preferred, const QList<QRect> &keepClear,
                 const QRect &screen)
{
    // The best place lies against an edge of the screen or of a window, or
    // level with the preferred one.
    QList<int> xs = {preferred.x(), screen.left(), screen.right() + 1 - size.width()};
    QList<int> ys = {preferred.y(), screen.top(), screen.bottom() + 1 - size.height()};
    for (const QRect &window : keepClear) {
        xs << window.right() + 1 << window.left() - size.width() << window.left()
           << window.right() + 1 - size.width();
        ys << window.bottom() + 1 << window.top() - size.height() << window.top()
           << window.bottom() + 1 - size.height();
    }
    const auto covered = [&keepClear](const QRect &place) {
        qint64 area = 0;
        for (const QRect &window : keepClear) {
            const QRect common = place.intersected(window);
            area += qint64(common.width()) * common.height();
        }
        return area;
    };

    std::optional<QPoint> best;
    std::pair<qint64, qint64> bestScore;
    for (const int x : std::as_const(xs)) {
        for (const int y : std::as_const(ys)) {
            const QRect place(QPoint(x, y), size);
            if (!screen.contains(place))
                continue;
            const QPoint away = place.topLeft() - preferred;
            const std::pair<qint64, qint64> score(
                covered(place), qint64(away.x()) * away.x() + qint64(away.y()) * away.y());
            // The strict comparison keeps the first of several candidates with equal scores.
            if (!best || score < bestScore) {
                best = place.topLeft();
                bestScore = score;
            }
        }
    }
    // A window larger than the screen keeps its top left corner on it.
    const QPoint last(std::max(screen.left(), screen.right() + 1 - size.width()),
                      std::max(screen.top(), screen.bottom() + 1 - size.height()));
    // The clamp's upper bounds never fall below its lower ones.
    return best.value_or(QPoint(std::clamp(preferred.x(), screen.left(), last.x()),
                                std::clamp(preferred.y(), screen.top(), last.y())));
}

PredictedPicture::PredictedPicture(QWidget *parent) : QWidget(parent)
{
    // paintEvent covers every pixel, black or with the image, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(TwipsToPixels(PictureSize).size());
    setAccessibleName(QStringLiteral("Predicted fluorescein pattern"));
    setAccessibleDescription(QStringLiteral("Rendered from the model of the tear layer for this "
                                            "trial lens on this cornea; not a photograph"));
}

void PredictedPicture::setPrediction(std::optional<PredictedFit> prediction)
{
    m_prediction = std::move(prediction);
    // Dropping the cached image makes the next paint render again.
    m_rendered = QImage();
    update();
}

void PredictedPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    // The widget's size in device pixels, e.g. 200 × 100 at a ratio of 1.5 gives 300 × 150.
    const QSize pixels(qRound(width() * ratio), qRound(height() * ratio));
    if (!m_prediction || pixels.isEmpty()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // At the device's own pixels, so that it stays sharp on a dense screen.
    if (m_rendered.size() != pixels) {
        // Renders again only when the size in device pixels changes, such as on moving to a screen
        // with a different ratio.
        m_rendered = m_prediction->render(m_camera, pixels);
        // Lets drawImage map the dense image onto the logical rectangle instead of scaling it up.
        m_rendered.setDevicePixelRatio(ratio);
    }
    painter.drawImage(rect(), m_rendered);
}

PredictedFitWindow::PredictedFitWindow(const PredictionInput &input, QWidget *owner)
    : QWidget(owner, Qt::Window),
      m_input(input),
      m_picture(new PredictedPicture(this)),
      m_problem(textLabel(QString(), FontCategory::Ordinary, this)),
      m_plot(new FilmPlot(this)),
      m_lens(textLabel(QString(), FontCategory::Ordinary, this)),
      m_figures(textLabel(QString(), FontCategory::Ordinary, this))
{
    // Builds the children, lays them out, shows the first input at once, then follows changes of
    // the focus window.
    InstallAccessibleInterfaces();
    setObjectName(QStringLiteral("predictedFit"));
    setWindowTitle(QStringLiteral("Predicted fit"));
    // Closing deletes the window, together with its child widgets.
    setAttribute(Qt::WA_DeleteOnClose);
    // Its size is fixed, so it has no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFont(FontFor(FontCategory::Default));

    m_picture->setObjectName(QStringLiteral("picture"));
    m_problem->setObjectName(QStringLiteral("problem"));
    // The same size as the picture, so switching between them in the stacked layout keeps the
    // window's size.
    m_problem->setFixedSize(m_picture->size());
    m_problem->setAlignment(Qt::AlignCenter);
    m_problem->setFrameShape(QFrame::StyledPanel);
    m_plot->setObjectName(QStringLiteral("plot"));
    m_plot->setFixedSize(m_picture->width(), PlotHeight);
    m_lens->setObjectName(QStringLiteral("lens"));
    m_figures->setObjectName(QStringLiteral("figures"));
    m_figures->setAccessibleDescription(QStringLiteral("Predicted figures"));
    m_problem->setAccessibleDescription(QStringLiteral("Why there is no prediction"));
    // The figures, or the reasons for none, are what a screen reader comes to
    // first: the focus rests on them, and they can be selected and copied.
    // Without a prediction the places of the lens and its figures stay empty.
    for (QLabel *line : {m_figures, m_problem}) {
        line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        line->setFocusPolicy(Qt::StrongFocus);
    }
    // Room for the longest they usually are, so that the window keeps its
    // size from one trial lens to the next, with a prediction or without.
    for (const auto &[line, lines] : {std::pair(m_lens, 4), std::pair(m_figures, 7)}) {
        // With this, hiding the lens line and the figures when there is no prediction keeps their
        // room in the layout.
        QSizePolicy keepsItsPlace = line->sizePolicy();
        keepsItsPlace.setRetainSizeWhenHidden(true);
        line->setSizePolicy(keepsItsPlace);
        // The minimum height is the number of lines times the line spacing, e.g. 7 lines of 16
        // pixels give 112 pixels for the figures.
        line->setMinimumHeight(lines * line->fontMetrics().lineSpacing());
    }

    auto *columns = new QHBoxLayout(this);
    // The window takes its layout's size and the user cannot resize it.
    columns->setSizeConstraint(QLayout::SetFixedSize);
    columns->addLayout(pictureColumn());
    columns->addSpacing(6);
    columns->addLayout(textColumn());

    // Called directly rather than queued, so the window has its content before it first shows.
    refresh();

    // A modal window that takes the focus triggers this, giving the window the chance to move out
    // of its way.
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            [this] { keepInViewOfModalWindow(); });
}

// A heading that tells a prediction from the reference photographs, the
// picture (or why there is none), and the film along the meridians.
QLayout *PredictedFitWindow::pictureColumn()
{
    auto *heading = textLabel(QStringLiteral("Model prediction for this trial lens on this "
                                             "cornea: not a reference photograph"),
                              FontCategory::Bold, this);
    // The heading wraps within the picture's width.
    heading->setFixedWidth(m_picture->width());
    // Only one of the picture and the reasons shows at a time; readingLine goes by which one is
    // current.
    m_pictureOrProblem = new QStackedLayout;
    m_pictureOrProblem->addWidget(m_picture);
    m_pictureOrProblem->addWidget(m_problem);

    auto *column = new QVBoxLayout;
    column->addWidget(heading);
    column->addLayout(m_pictureOrProblem);
    column->addWidget(m_plot);
    column->addStretch();
    return column;
}

// The lens predicted, its figures, and what the model assumes.
QLayout *PredictedFitWindow::textColumn()
{
    auto *grades = new QGridLayout;
    grades->setHorizontalSpacing(12);
    grades->setVerticalSpacing(0);
    // Describes what the edge lifts are measured from, following Assumed.edgeLiftFrom.
    const QString from = Assumed.edgeLiftFrom == EdgeLiftFrom::ExtendedConic
                             ? QStringLiteral("the optic zone's conic extended to the edge")
                             : QStringLiteral("the sphere of the base curve");
    grades->addWidget(textLabel(QStringLiteral("Axial edge lift of each grade, at the edge, "
                                               "from ")
                                    + from + u':',
                                FontCategory::Default, this),
                      0, 0, 1, 2);
    // Row 0 holds the heading across both columns, so grade i sits in row i + 1; m_gradeNames and
    // m_gradeLifts are indexed in step with EdgeLiftScale, and setGradeMarked fills in the lifts.
    for (std::size_t i = 0; i < EdgeLiftScale.size(); ++i) {
        m_gradeNames[i] = textLabel(QString::fromUtf16(EdgeLiftScale[i]), FontCategory::Default,
                                    this);
        m_gradeLifts[i] = textLabel(QString(), FontCategory::Default, this);
        grades->addWidget(m_gradeNames[i], int(i) + 1, 0);
        grades->addWidget(m_gradeLifts[i], int(i) + 1, 1);
    }
    // The lift column takes the spare width.
    grades->setColumnStretch(1, 1);

    auto *assumptions = textLabel(assumptionsText(), FontCategory::Default, this);
    auto *modelOnly = textLabel(QStringLiteral("This is a model prediction, to be compared with "
                                               "the eye, never a substitute for it."),
                                FontCategory::Bold, this);
    // A fixed width gives word wrapping a known width, so the labels' heights stay the same from
    // one text to the next.
    for (QLabel *label : {m_lens, m_figures, assumptions, modelOnly})
        label->setFixedWidth(TextColumnWidth);

    auto *column = new QVBoxLayout;
    column->addWidget(m_lens);
    column->addWidget(m_figures);
    column->addSpacing(6);
    column->addWidget(textLabel(QStringLiteral("What the model assumes"), FontCategory::Bold,
                                this));
    column->addWidget(assumptions);
    column->addLayout(grades);
    column->addWidget(modelOnly);
    column->addStretch();
    return column;
}

void PredictedFitWindow::setInput(const PredictionInput &input)
{
    m_input = input;
    // Coalesces calls: several inputs set before control returns to the event loop lead to a
    // single refresh with the last of them.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QMetaObject::invokeMethod(this, &PredictedFitWindow::refresh, Qt::QueuedConnection);
}

void PredictedFitWindow::refresh()
{
    // Cleared first, so that an input set from here on queues a fresh refresh.
    m_refreshPending = false;
    const std::variant<TrialFit, QStringList> fit = FitToPredict(m_input);
    std::optional<PredictedFit> prediction;
    QStringList problems;
    if (const auto *trialFit = std::get_if<TrialFit>(&fit)) {
        // An empty result means the model could not place the lens.
        prediction = PredictedFit::of(*trialFit);
        if (!prediction)
            problems << QStringLiteral("The model cannot place this lens on this cornea.");
    } else {
        problems = std::get<QStringList>(fit);
    }

    // The focus, also of an inactive window, follows from one to the other.
    const bool hadFocus = focusWidget() == m_figures || focusWidget() == m_problem;
    if (prediction) {
        m_lens->setText(lensText(m_input));
        m_figures->setText(FiguresText(prediction->figures()));
        m_plot->setProfiles(prediction->horizontalProfile(), prediction->verticalProfile());
        m_pictureOrProblem->setCurrentWidget(m_picture);
        // The prediction exists only if FitToPredict succeeded, so the grade has a value here.
        setGradeMarked(int(*m_input.edgeLiftIndex.value));
    } else {
        // The reasons appear one per line under the heading.
        m_problem->setText(QStringLiteral("No prediction\n\n") + problems.join(u'\n'));
        m_lens->setText(QString());
        m_figures->setText(QString());
        m_plot->setProfiles({}, {});
        m_pictureOrProblem->setCurrentWidget(m_problem);
        setGradeMarked(std::nullopt);
    }
    m_lens->setVisible(prediction.has_value());
    m_figures->setVisible(prediction.has_value());
    // Hands the focus to whichever label is now showing.
    if (hadFocus)
        readingLine()->setFocus(Qt::OtherFocusReason);
    // The prediction is moved to the picture last and is not used after this.
    m_picture->setPrediction(std::move(prediction));
    // Emitted only after every widget holds the new state.
    emit refreshed();
}

QLabel *PredictedFitWindow::readingLine() const
{
    // While the picture shows, the figures are read; otherwise the reasons are.
    return m_pictureOrProblem->currentWidget() == m_picture ? m_figures : m_problem;
}

void PredictedFitWindow::setGradeMarked(std::optional<int> index)
{
    for (std::size_t i = 0; i < m_gradeNames.size(); ++i) {
        // With no index, no grade is marked.
        const bool marked = index && std::size_t(*index) == i;
        QFont font = FontFor(FontCategory::Default);
        font.setBold(marked);
        m_gradeNames[i]->setFont(font);
        m_gradeLifts[i]->setFont(font);
        // Each grade's lift comes from the model, and the marked grade is bold and followed by ",
        // this lens".
        m_gradeLifts[i]->setText(mm(Assumed.edgeLift[i])
                                 + (marked ? QStringLiteral(", this lens") : QString()));
    }
}

void PredictedFitWindow::showBesideOwner()
{
    // A window already showing is restored from minimised and brought forward without being moved.
    if (isVisible()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
        activateWindow();
        return;
    }
    // Its own frame is unknown until it shows: the owner's stands in for it.
    // Until then Qt places the client area, not the frame.
    QWidget *owner = parentWidget();
    const QRect ownerFrame = owner->frameGeometry();
    // The size of the owner's title bar and borders: a frame at (100, 50) with a client area at
    // (108, 81) gives an offset of (8, 31).
    const QPoint clientOffset = owner->geometry().topLeft() - ownerFrame.topLeft();
    const QSize frameGrowth = ownerFrame.size() - owner->size();
    adjustSize();
    // The preferred place is flush against the right edge of the owner's frame, since topRight()
    // is the frame's last pixel.
    const QPoint frame = PlaceNear(size() + frameGrowth, ownerFrame.topRight() + QPoint(1, 0),
                                   otherWindows(), owner->screen()->availableGeometry());
    // setGeometry places the client area, so the offset is added to the chosen frame position.
    setGeometry(QRect(frame + clientOffset, size()));
    show();
    raise();
    activateWindow();
    // The focus rests on what a screen reader should read first.
    readingLine()->setFocus(Qt::OtherFocusReason);
}

QList<QRect> PredictedFitWindow::otherWindows() const
{
    // The frames of every visible top-level window other than this one.
    QList<QRect> frames;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible())
            frames << window->frameGeometry();
    }
    return frames;
}

// A window that waits for an answer, a picture window above all, must not be
// hidden behind this one, nor hide it: where the screen has room, this one
// moves the least it can to cover none of the program's windows. Clear of it,
// it comes above the windows it blocks (the central fit window the
// practitioner last worked in may have covered part of it), never above it.
void PredictedFitWindow::keepInViewOfModalWindow()
{
    QWidget *modal = QApplication::activeModalWidget();
    // Nothing to do while this window is hidden, when no modal window is open, or when this window
    // is the modal one.
    if (!isVisible() || !modal || modal == this)
        return;
    // Moves only when it overlaps the modal window, starting from its current place so that it
    // moves as little as it can; the modal window is among the frames to keep clear.
    if (frameGeometry().intersects(modal->frameGeometry()))
        move(PlaceNear(frameGeometry().size(), frameGeometry().topLeft(), otherWindows(),
                       modal->screen()->availableGeometry()));
    // Checked again after the move: it is raised only once it is clear, so it never covers the
    // modal window.
    if (!frameGeometry().intersects(modal->frameGeometry()))
        raise();
}
