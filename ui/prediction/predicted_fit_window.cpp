#include "ui/prediction/predicted_fit_window.h"

#include "calc/numeric_fields.h"
#include "ui/form/accessibility.h"
#include "ui/form/form.h"
#include "ui/form/window_menu.h"
#include "ui/prediction/film_plot.h"
#include "ui/prediction/predicted_fit_picture.h"
#include "ui/prediction/predicted_fit_placement.h"
#include "ui/prediction/predicted_fit_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

using fluorescein::Assumed;
using fluorescein::EdgeLiftFrom;
using fluorescein::NameFitPattern;
using fluorescein::PredictedFit;
using fluorescein::SteepMeridian;
using fluorescein::TrialFit;

namespace {

constexpr int PlotHeight = 150;
constexpr int CompactPlotHeight = 120;
constexpr int TextColumnWidth = 250; // pixels
// Compact, the window fits beside a central fit window placed in the middle
// of a 1280 x 1024 screen.
constexpr int CompactTextColumnWidth = 210;

// Whether the practitioner unfolded the model's assumptions in a compact
// window: the next compact window shows them the same way, for this run.
bool &assumptionsUnfolded()
{
    static bool unfolded = false;
    return unfolded;
}

QLabel *textLabel(const QString &text, FontCategory font, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(FontFor(font));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A layout caches its size until told otherwise, and tells only the layouts
// above it: the columns' hints must be fresh to measure an arrangement.
void invalidateLayouts(QLayout *layout)
{
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout *inner = layout->itemAt(i)->layout())
            invalidateLayouts(inner);
    }
    layout->invalidate();
}

// The picture or the reasons for none, no larger than the one shown: a
// layout grows by default, and a stack takes its largest page's size, either
// of which would leave a gap between a compact picture and the plot.
class PictureOrProblem : public QStackedLayout
{
public:
    Qt::Orientations expandingDirections() const override { return {}; }
    // Both pages have a fixed size.
    QSize minimumSize() const override
    {
        const QWidget *page = currentWidget();
        return page ? page->minimumSize() : QSize(0, 0);
    }
    QSize sizeHint() const override { return minimumSize(); }
};

} // namespace

PredictedFitWindow::PredictedFitWindow(const PredictionInput &input,
                                       const SharedMenuEntries &sharedEntries, QWidget *owner)
    : QWidget(owner, Qt::Window),
      m_input(input),
      m_picture(new PredictedPicture(this)),
      m_problem(textLabel(QString(), FontCategory::Ordinary, this)),
      m_plot(new FilmPlot(this)),
      m_lens(textLabel(QString(), FontCategory::Ordinary, this)),
      m_figures(textLabel(QString(), FontCategory::Ordinary, this))
{
    GiveAccessibleRole<PredictedFitWindow, QAccessible::Window>();
    setObjectName(QStringLiteral("predictedFit"));
    setWindowTitle(tr("Predicted fit"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Its size is fixed, so it has no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFont(FontFor(FontCategory::Default));

    m_picture->setObjectName(QStringLiteral("picture"));
    // The eye first, on other threads, while the rest of the window is built.
    m_picture->prepare();
    // The lenses the model expects on this cornea settle lenses of their own:
    // begun on another core too, and kept by ExpectedLensesText for refresh()
    // to take (one asks at a time: refresh() waits for this one first).
    if (const auto fit = FitToPredict(input); std::holds_alternative<TrialFit>(fit)) {
        TrialFit onThisCornea = std::get<TrialFit>(fit);
        onThisCornea.steepMeridian = m_steepMeridian;
        m_expecting = std::async(std::launch::async,
                                 [onThisCornea] { ExpectedLensesText(onThisCornea); });
    }
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setAlignment(Qt::AlignCenter);
    m_problem->setFrameShape(QFrame::StyledPanel);
    m_plot->setObjectName(QStringLiteral("plot"));
    m_lens->setObjectName(QStringLiteral("lens"));
    m_figures->setObjectName(QStringLiteral("figures"));
    m_figures->setAccessibleDescription(tr("Predicted figures"));
    m_problem->setAccessibleDescription(tr("Why there is no prediction"));
    // The figures, or the reasons for none, are what a screen reader comes to
    // first: the focus rests on them, and they can be selected and copied.
    // Without a prediction the places of the lens and its figures stay empty.
    for (QLabel *line : {m_figures, m_problem}) {
        line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        line->setFocusPolicy(Qt::StrongFocus);
    }
    // Room for the longest they usually are, so that the window keeps its
    // size from one trial lens to the next, with a prediction or without; the
    // figures' room depends on the column's width (arrange).
    for (QLabel *line : {m_lens, m_figures}) {
        QSizePolicy keepsItsPlace = line->sizePolicy();
        keepsItsPlace.setRetainSizeWhenHidden(true);
        line->setSizePolicy(keepsItsPlace);
    }
    m_lens->setMinimumHeight(4 * m_lens->fontMetrics().lineSpacing());

    auto *columns = new QHBoxLayout(this);
    columns->setSizeConstraint(QLayout::SetFixedSize);
    columns->addLayout(pictureColumn());
    columns->addSpacing(6);
    columns->addLayout(textColumn());
    arrange(Arrangement::Full);

    // Once every control is there: the menu serves them all.
    auto *menu = new WindowMenu(this);
    m_copyFigures = new QAction(tr("Copy figures"), this);
    connect(m_copyFigures, &QAction::triggered, this, [this] {
        QGuiApplication::clipboard()->setText(m_lens->text() + u'\n' + m_figures->text());
    });
    menu->addEntry(m_copyFigures, WindowMenu::Place::Leading);
    sharedEntries(*menu);

    refresh();

    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { stayOutOfTheWay(); });
}

// A heading that tells a prediction from the reference photographs, the
// picture (or why there is none), and the film along the meridians.
QLayout *PredictedFitWindow::pictureColumn()
{
    m_pictureHeading = textLabel(tr("Model prediction for this trial lens on this "
                                    "cornea: not a reference photograph"),
                                 FontCategory::Bold, this);
    m_pictureOrProblem = new PictureOrProblem;
    m_pictureOrProblem->addWidget(m_picture);
    m_pictureOrProblem->addWidget(m_problem);

    auto *column = new QVBoxLayout;
    column->addWidget(m_pictureHeading);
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
    const QString from = Assumed.edgeLiftFrom == EdgeLiftFrom::ExtendedConic
                             ? tr("the optic zone's conic extended to the edge")
                             : tr("the sphere of the base curve");
    //: %1 is what the lift is counted from, "the sphere of the base curve".
    grades->addWidget(textLabel(tr("Axial edge lift of each grade, at the edge, from %1:")
                                    .arg(from),
                                FontCategory::Default, this),
                      0, 0, 1, 2);
    for (std::size_t i = 0; i < EdgeLiftScale.size(); ++i) {
        m_gradeNames[i] = textLabel(QString::fromUtf16(EdgeLiftScale[i]), FontCategory::Default,
                                    this);
        m_gradeLifts[i] = textLabel(QString(), FontCategory::Default, this);
        grades->addWidget(m_gradeNames[i], int(i) + 1, 0);
        grades->addWidget(m_gradeLifts[i], int(i) + 1, 1);
    }
    grades->setColumnStretch(1, 1);

    auto *assumptions = textLabel(AssumptionsText(), FontCategory::Default, this);
    // Said once: the verdict is the model's, the decision the practitioner's.
    auto *modelOnly = textLabel(tr("A model prediction, never a substitute for the "
                                   "eye: where the two disagree, you decide on the "
                                   "eye and the reference photographs."),
                                FontCategory::Bold, this);
    for (QLabel *label : {m_lens, m_figures, assumptions, modelOnly})
        m_textColumn.push_back(label);

    // In full under their heading; folded in a compact window, as the
    // practitioner last left them.
    m_assumptionsHeading = textLabel(tr("What the model assumes"), FontCategory::Bold,
                                     this);
    m_assumptionsToggle = new QToolButton(this);
    m_assumptionsToggle->setObjectName(QStringLiteral("modelAssumptions"));
    m_assumptionsToggle->setText(tr("Model assumptions"));
    m_assumptionsToggle->setFont(FontFor(FontCategory::Bold));
    m_assumptionsToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_assumptionsToggle->setAutoRaise(true);
    m_assumptionsToggle->setCheckable(true);
    m_assumptionsToggle->setChecked(assumptionsUnfolded());
    m_assumptionsToggle->setArrowType(assumptionsUnfolded() ? Qt::DownArrow : Qt::RightArrow);
    connect(m_assumptionsToggle, &QToolButton::toggled, this, [this](bool unfolded) {
        assumptionsUnfolded() = unfolded;
        m_assumptionsToggle->setArrowType(unfolded ? Qt::DownArrow : Qt::RightArrow);
        placeAgain(frameGeometry().topLeft());
    });
    m_assumptions = new QWidget(this);
    m_assumptions->setObjectName(QStringLiteral("assumptions"));
    auto *assumed = new QVBoxLayout(m_assumptions);
    assumed->setContentsMargins(0, 0, 0, 0);
    assumed->addWidget(assumptions);
    assumed->addLayout(grades);

    auto *column = new QVBoxLayout;
    column->addWidget(meridianChoice());
    column->addWidget(m_lens);
    column->addWidget(m_figures);
    column->addSpacing(6);
    column->addWidget(m_assumptionsHeading);
    column->addWidget(m_assumptionsToggle);
    column->addWidget(m_assumptions);
    column->addWidget(modelOnly);
    column->addStretch();
    return column;
}

// Readings carry no axis: the practitioner says where the steeper one lies.
QWidget *PredictedFitWindow::meridianChoice()
{
    auto *choice = new QGroupBox(tr("Steeper meridian"), this);
    choice->setObjectName(QStringLiteral("steepMeridian"));
    choice->setFlat(true);
    m_textColumn.push_back(choice);
    auto *options = new QVBoxLayout(choice);
    options->setContentsMargins(0, 0, 0, 0);
    options->setSpacing(0);
    for (const SteepMeridian meridian : {SteepMeridian::Vertical, SteepMeridian::Horizontal}) {
        auto *option = new QRadioButton(SteepMeridianText(meridian), choice);
        option->setChecked(meridian == m_steepMeridian);
        connect(option, &QRadioButton::toggled, this, [this, meridian](bool checked) {
            if (!checked)
                return;
            m_steepMeridian = meridian;
            setInput(m_input);
        });
        options->addWidget(option);
    }
    return choice;
}

void PredictedFitWindow::setInput(const PredictionInput &input)
{
    m_input = input;
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QMetaObject::invokeMethod(this, &PredictedFitWindow::refresh, Qt::QueuedConnection);
}

void PredictedFitWindow::refresh()
{
    m_refreshPending = false;
    const std::variant<TrialFit, QStringList> fit = FitToPredict(m_input);
    std::optional<PredictedFit> prediction;
    QString expected;
    QStringList problems;
    if (const auto *trialFit = std::get_if<TrialFit>(&fit)) {
        TrialFit onThisCornea = *trialFit;
        onThisCornea.steepMeridian = m_steepMeridian;
        prediction = PredictedFit::of(onThisCornea);
        if (m_expecting.valid())
            m_expecting.get();
        if (prediction)
            expected = ExpectedLensesText(onThisCornea);
        if (!prediction)
            problems << tr("The model cannot place this lens on this cornea.");
    } else {
        problems = std::get<QStringList>(fit);
    }

    // The focus, also of an inactive window, follows from one to the other.
    const bool hadFocus = focusWidget() == m_figures || focusWidget() == m_problem;
    if (prediction) {
        m_lens->setText(LensText(m_input));
        // The verdict first: a screen reader reads the line from its start.
        // What the model expects on this cornea goes on a line of its own under it.
        QStringList verdict = {VerdictText(NameFitPattern(prediction->figures())), expected};
        verdict.removeAll(QString());
        QStringList line = {EyeText(m_input), StoredValuesText(m_input),
                            FiguresText(prediction->figures())};
        line.removeAll(QString());
        m_figures->setText(verdict.join(u'\n') + u'\n' + line.join(u' '));
        m_plot->setProfiles(prediction->horizontalProfile(), prediction->verticalProfile());
        m_pictureOrProblem->setCurrentWidget(m_picture);
        setGradeMarked(int(*m_input.edgeLiftIndex.value));
    } else {
        m_problem->setText(tr("No prediction") + QLatin1String("\n\n") + problems.join(u'\n'));
        m_lens->setText(QString());
        m_figures->setText(QString());
        m_plot->setProfiles({}, {});
        m_pictureOrProblem->setCurrentWidget(m_problem);
        setGradeMarked(std::nullopt);
    }
    m_lens->setVisible(prediction.has_value());
    m_figures->setVisible(prediction.has_value());
    m_copyFigures->setEnabled(prediction.has_value());
    // The column takes the height of the page now shown.
    invalidateLayouts(layout());
    if (hadFocus)
        readingLine()->setFocus(Qt::OtherFocusReason);
    m_picture->setPrediction(std::move(prediction));
    emit refreshed();
}

QLabel *PredictedFitWindow::readingLine() const
{
    return m_pictureOrProblem->currentWidget() == m_picture ? m_figures : m_problem;
}

void PredictedFitWindow::setGradeMarked(std::optional<int> index)
{
    for (std::size_t i = 0; i < m_gradeNames.size(); ++i) {
        const bool marked = index && std::size_t(*index) == i;
        QFont font = FontFor(FontCategory::Default);
        font.setBold(marked);
        m_gradeNames[i]->setFont(font);
        m_gradeLifts[i]->setFont(font);
        m_gradeLifts[i]->setText(MillimetresText(Assumed.edgeLift[i])
                                 + (marked ? tr(", this lens") : QString()));
    }
}

void PredictedFitWindow::arrange(Arrangement arrangement)
{
    m_arrangement = arrangement;
    const bool compact = arrangement == Arrangement::Compact;
    m_picture->setCompact(compact);
    // The plot keeps room for its texts: no narrower than they need.
    const QSize plot = compact ? m_plot->minimumSizeHint().expandedTo(
                                     QSize(m_picture->width(), CompactPlotHeight))
                               : QSize(m_picture->width(), PlotHeight);
    m_plot->setFixedSize(plot);
    m_pictureHeading->setFixedWidth(plot.width());
    // The reasons for no picture take the whole width of the column, and the
    // full picture's height: compact, the text column is taller anyway.
    m_problem->setFixedSize(plot.width(), PredictedPicture::sizeFor(false).height());
    for (QWidget *widget : m_textColumn)
        widget->setFixedWidth(compact ? CompactTextColumnWidth : TextColumnWidth);
    // The verdict, the lenses the model expects on the cornea, then the figures.
    m_figures->setMinimumHeight((compact ? 15 : 14) * m_figures->fontMetrics().lineSpacing());
    m_assumptionsHeading->setVisible(!compact);
    m_assumptionsToggle->setVisible(compact);
    m_assumptions->setVisible(!compact || assumptionsUnfolded());
    invalidateLayouts(layout());
}

QSize PredictedFitWindow::sizeIn(Arrangement arrangement)
{
    const Arrangement current = m_arrangement;
    arrange(arrangement);
    const QSize size = layout()->totalSizeHint();
    arrange(current);
    // Showing a control lays out a visible window at once: back to its own size.
    layout()->activate();
    return size;
}

void PredictedFitWindow::place(QPoint preferred, const QRect &screen, QSize frameGrowth,
                               QPoint clientOffset)
{
    const Placement placement =
        PlacePredictedFit(sizeIn(Arrangement::Full) + frameGrowth,
                          sizeIn(Arrangement::Compact) + frameGrowth, preferred,
                          WindowsAroundOf(this), screen);
    arrange(placement.arrangement);
    // Wrapped text learns its width at the first pass and its height at the
    // next, which the layouts inside post: the window is placed at the size
    // it keeps. A second resize just after the move can reach the window
    // manager first and put the window back where it was.
    layout()->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout()->activate();
    m_placedSize = size();
    setGeometry(QRect(placement.frame + clientOffset, size()));
    m_picture->prepare();
}

void PredictedFitWindow::placeAgain(QPoint preferred)
{
    place(preferred, screen()->availableGeometry(), frameGeometry().size() - size(),
          geometry().topLeft() - frameGeometry().topLeft());
}

bool PredictedFitWindow::inTheWay() const
{
    const QRect frame = frameGeometry();
    const WindowsAround around = WindowsAroundOf(this);
    return !screen()->availableGeometry().contains(frame)
           || std::any_of(around.neverCover.begin(), around.neverCover.end(),
                          [&frame](const QRect &window) { return window.intersects(frame); });
}

// A longer text makes the window taller: where that puts it in the way or
// past the screen's edge, it takes another place.
void PredictedFitWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Measuring an arrangement passes through other sizes and comes back;
    // where no place is clear, the one taken stays.
    if (isVisible()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isVisible() && size() != m_placedSize && inTheWay())
                    placeAgain(frameGeometry().topLeft());
            },
            Qt::QueuedConnection);
    }
}

void PredictedFitWindow::showBesideOwner()
{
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
    place(ownerFrame.topRight() + QPoint(1, 0), owner->screen()->availableGeometry(),
          ownerFrame.size() - owner->size(), owner->geometry().topLeft() - ownerFrame.topLeft());
    show();
    raise();
    activateWindow();
    readingLine()->setFocus(Qt::OtherFocusReason);
}

// A window that waits for an answer, a picture window above all, must not be
// hidden behind this one, nor hide it: where it comes over this one, this one
// moves the least it can, compact if it must. Clear of it, it comes above the
// windows it blocks (the central fit window the practitioner last worked in
// may have covered part of it), never above it. Once answered, a compact
// window takes its full size again where that covers nothing.
void PredictedFitWindow::stayOutOfTheWay()
{
    if (!isVisible())
        return;
    QWidget *modal = QApplication::activeModalWidget();
    if (modal) {
        if (inTheWay())
            placeAgain(frameGeometry().topLeft());
        if (!frameGeometry().intersects(modal->frameGeometry()))
            raise();
    } else if (m_arrangement == Arrangement::Compact) {
        const QSize frameGrowth = frameGeometry().size() - size();
        const Placement full =
            PlacePredictedFit(sizeIn(Arrangement::Full) + frameGrowth,
                              sizeIn(Arrangement::Compact) + frameGrowth,
                              frameGeometry().topLeft(), WindowsAroundOf(this),
                              screen()->availableGeometry());
        if (full.arrangement == Arrangement::Full)
            placeAgain(frameGeometry().topLeft());
    }
}
