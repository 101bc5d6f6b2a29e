// Every caption must fit inside its control's rectangle, measured with the
// font the control really uses and the margins the style really draws. The
// rectangles are fixed (twips from the layout tables), so a wider face or a
// screen scale that rounds text wider cuts words off instead of rearranging.
// The same executable runs at 100 % and, through QT_SCALE_FACTOR=2, at 200 %,
// where the photographs must also be drawn at the screen's own density; and in
// every language of the program, named by ZARNU_TEST_LANGUAGE, since a
// translation is fitted to the same rectangles.
//
// The message boxes and context menus have no fixed rectangles: Qt sizes them
// to their texts. There a text fits when the whole box or menu lies within the
// screen's available area, no word of a message is wider than the message's
// room (Qt would break it anywhere) and every caption is whole.

#include "fluorescein/predicted_fit.h"
#include "guide/photograph_meanings.h"
#include "pictures/fit_picture.h"
#include "tests/test_support.h"
#include "tests/ui/fitting/fitting_tour.h"
#include "tests/ui/gui_support.h"
#include "ui/fitting/frmChoose.h"
#include "ui/fitting/frmChoose2.h"
#include "ui/fitting/frmFinal.h"
#include "ui/prediction/film_plot.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <optional>

using fluorescein::PredictedFit;
using fluorescein::SlitLampCamera;
using fluorescein::TrialFit;

// Opens one window of the program on its own.
using WindowOpener = std::function<QWidget *(WindowFlow &)>;
Q_DECLARE_METATYPE(WindowOpener)
Q_DECLARE_METATYPE(FittingState)

class tst_CaptionsFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keratometryWindow();
    void centralFitWindow();
    void pictureWindows_data();
    void pictureWindows();
    void powerWindow_data();
    void powerWindow();
    void predictedFitWindow();
    void boxesAndMenusOfAWholeFitting();
    void guideMessages_data();
    void guideMessages();
    void powerWindowRefusals_data();
    void powerWindowRefusals();

private:
    std::optional<Program> m_program;
    std::optional<ScopedLocale> m_locale;
};

namespace {

QString describe(QWidget *control, const QString &text, QSize needed, QSize room)
{
    return QStringLiteral("%1/%2 \"%3\" needs %4x%5 but has %6x%7")
        .arg(control->window()->objectName(), control->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Each control whose text is wider or taller than the room its control gives
// it, shown or not: a hidden control shows the same caption later.
QStringList misfits(QWidget *window)
{
    QStringList found;
    auto compare = [&found](QWidget *control, const QString &text, QSize needed, QSize room) {
        if (needed.width() > room.width() || needed.height() > room.height())
            found << describe(control, text, needed, room);
    };
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (auto *plot = qobject_cast<FilmPlot *>(child)) {
            // Inside the plot, each text and legend sample whole and clear of the others.
            const std::vector<FilmPlot::Text> texts = plot->texts();
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const FilmPlot::Text &text = texts[i];
                if (!plot->rect().contains(text.rect))
                    found << describe(plot, text.text, text.rect.size(), plot->size());
                for (std::size_t j = i + 1; j < texts.size(); ++j) {
                    if (text.rect.intersects(texts[j].rect))
                        found << QStringLiteral("%1: \"%2\" overlaps \"%3\"")
                                     .arg(plot->objectName(), text.text, texts[j].text);
                }
            }
            continue;
        }
        const QFontMetrics metrics = child->fontMetrics();
        const QStyle *style = child->style();
        if (auto *label = qobject_cast<QLabel *>(child)) {
            const QRect room = label->contentsRect();
            if (room.height() >= 2 * metrics.lineSpacing()) {
                // Room for several lines: the wrapped text must not run out at the bottom.
                const int flags = int(label->alignment()) | Qt::TextWordWrap;
                const QRect needed = metrics.boundingRect(
                    QRect(0, 0, room.width(), QWIDGETSIZE_MAX), flags, label->text());
                compare(label, label->text(), needed.size(), room.size());
            } else {
                // One line: it must not wrap, nor lose its descenders. The
                // spacing below a line, which a wrapped measure counts, does not
                // matter here.
                compare(label, label->text(),
                        QSize(metrics.horizontalAdvance(label->text()), metrics.height()),
                        room.size());
            }
        } else if (auto *option = qobject_cast<QRadioButton *>(child)) {
            // The room left beside the round indicator and its spacing.
            QStyleOptionButton styleOption;
            styleOption.initFrom(option);
            styleOption.text = option->text();
            const QRect room =
                style->subElementRect(QStyle::SE_RadioButtonContents, &styleOption, option);
            compare(option, option->text(), metrics.size(Qt::TextShowMnemonic, option->text()),
                    room.size());
        } else if (auto *button = qobject_cast<QPushButton *>(child)) {
            // Inside the bevel, with the margin the style keeps around a caption.
            QStyleOptionButton styleOption;
            styleOption.initFrom(button);
            styleOption.text = button->text();
            const QRect room =
                style->subElementRect(QStyle::SE_PushButtonContents, &styleOption, button);
            const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &styleOption, button);
            compare(button, button->text(),
                    metrics.size(Qt::TextShowMnemonic, button->text()) + QSize(margin, margin),
                    room.size());
        } else if (auto *list = qobject_cast<QComboBox *>(child)) {
            // Any item may be the one shown; the style draws it one pixel in
            // from each side of the field left of the arrow.
            QStyleOptionComboBox styleOption;
            styleOption.initFrom(list);
            styleOption.editable = list->isEditable();
            styleOption.frame = list->hasFrame();
            const QRect room = style->subControlRect(QStyle::CC_ComboBox, &styleOption,
                                                     QStyle::SC_ComboBoxEditField, list);
            for (int i = 0; i < list->count(); ++i)
                compare(list, list->itemText(i),
                        QSize(metrics.horizontalAdvance(list->itemText(i)) + 2, metrics.height()),
                        room.size());
        } else if (auto *field = qobject_cast<QLineEdit *>(child)) {
            // A text field has no caption, but the number it holds must
            // not lose its top or bottom, nor its last digit.
            QStyleOptionFrame styleOption;
            styleOption.initFrom(field);
            styleOption.lineWidth =
                style->pixelMetric(QStyle::PM_DefaultFrameWidth, &styleOption, field);
            const QRect room =
                style->subElementRect(QStyle::SE_LineEditContents, &styleOption, field);
            compare(field, field->text(),
                    QSize(metrics.horizontalAdvance(field->text()), metrics.height()), room.size());
        }
    }
    return found;
}

// The part of a box or menu that the screen's available area leaves out.
QStringList offScreen(QWidget *popup, const QString &where)
{
    const QRect available = popup->screen()->availableGeometry();
    const QRect frame = popup->frameGeometry();
    if (available.contains(frame))
        return {};
    return {QStringLiteral("%1 at %2 is not within the screen's %3")
                .arg(where, rectText(frame), rectText(available))};
}

// A message box as it shows: on the screen, every button's caption whole,
// and its text with no word wider than the text's room, which Qt would break
// anywhere. Qt gives the text the height it needs at that width.
QStringList boxMisfits(const QString &where, QMessageBox *box)
{
    QStringList found = offScreen(box, where);
    for (QDialogButtonBox *buttons : box->findChildren<QDialogButtonBox *>()) {
        for (const QString &button : misfits(buttons))
            found << where + QLatin1String(": ") + button;
    }
    const QRegularExpression space(QStringLiteral("\\s"));
    for (QLabel *label : box->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || !label->isVisible())
            continue;
        const QFontMetrics metrics = label->fontMetrics();
        // Wrapped, the text breaks between words; unwrapped, each line is whole.
        const QStringList pieces = label->wordWrap()
                                       ? label->text().split(space, Qt::SkipEmptyParts)
                                       : label->text().split(u'\n');
        const int room = label->contentsRect().width();
        for (const QString &piece : pieces) {
            if (metrics.horizontalAdvance(piece) > room)
                found << QStringLiteral("%1: \"%2\" needs %3 but has %4")
                             .arg(where, piece)
                             .arg(metrics.horizontalAdvance(piece))
                             .arg(room);
        }
    }
    return found;
}

// A context menu as it shows: on the screen, and each entry's caption and
// shortcut whole within the entry.
QStringList menuMisfits(const QString &where, QMenu *menu)
{
    QStringList found = offScreen(menu, where);
    const QFontMetrics metrics = menu->fontMetrics();
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QRect entry = menu->actionGeometry(action);
        const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
        const QSize needed(metrics.size(Qt::TextShowMnemonic, action->text()).width()
                               + metrics.horizontalAdvance(shortcut),
                           metrics.height());
        if (!menu->rect().contains(entry) || needed.width() > entry.width()
            || needed.height() > entry.height())
            found << QStringLiteral("%1: \"%2\" %3 needs %4x%5 but has %6")
                         .arg(where, action->text(), shortcut)
                         .arg(needed.width())
                         .arg(needed.height())
                         .arg(rectText(entry));
    }
    return found;
}

// The context menus the window shows: its own, and the ones that begin with a
// field's or a selectable label's entries.
QStringList contextMenuMisfits(QWidget *window)
{
    QList<QWidget *> targets{window};
    const QList<QLineEdit *> fields = window->findChildren<QLineEdit *>();
    const auto field = std::find_if(fields.cbegin(), fields.cend(), [](QLineEdit *each) {
        return each->isVisible() && each->isEnabled();
    });
    if (field != fields.cend())
        targets << *field;
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    const auto label = std::find_if(labels.cbegin(), labels.cend(), [](QLabel *each) {
        return each->isVisible()
               && each->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
    });
    if (label != labels.cend())
        targets << *label;

    QStringList found;
    for (QWidget *target : std::as_const(targets)) {
        const QString where = window->objectName() + QLatin1String(" menu on ")
                              + (target == window ? QStringLiteral("the window")
                                                  : target->objectName());
        if (!withContextMenu([target] { rightClick(target); },
                             [&](QMenu *menu) { found << menuMisfits(where, menu); }))
            found << where + QLatin1String(" did not show");
    }
    return found;
}

// Measures the message box that shows next, then answers it with Esc.
ModalScript::Action measureBox(const QString &where, QStringList &found)
{
    return [where, &found](QWidget *box) {
        found << boxMisfits(where, static_cast<QMessageBox *>(box));
        QTest::keyClick(box, Qt::Key_Escape);
    };
}

// Gathers the misfits of each state a window is brought to, so that a failure
// lists them all, each once.
class Misfits
{
public:
    void collect(QWidget *window)
    {
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        m_found << misfits(window);
        m_found.removeDuplicates();
    }
    bool none() const { return m_found.isEmpty(); }
    QByteArray report() const { return m_found.join(QLatin1Char('\n')).toLocal8Bit(); }

private:
    QStringList m_found;
};

// The most that any colour channel of any pixel differs between two images
// of one size, 0 to 255.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                qAbs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// Every photograph of the window, as the window paints it, must be the full
// photograph scaled straight to the device pixels of its rectangle: one drawn
// at 96 dpi and then blown up would be blurred at 200 %.
void verifyPicturesAtDeviceDensity(QWidget *window)
{
    const qreal ratio = window->devicePixelRatioF();
    const QImage shown = window->grab().toImage();
    const QList<FitPicture *> pictures = window->findChildren<FitPicture *>();
    QVERIFY(!pictures.isEmpty());
    for (FitPicture *picture : pictures) {
        QVERIFY2(picture->isVisible(), qPrintable(picture->objectName()));
        const QRect pixels = QRectF(QPointF(picture->pos()) * ratio,
                                    QSizeF(picture->size()) * ratio).toRect();
        const QImage expected = LoadFitPhoto(picture->photo())
                                    .scaled(pixels.size(), Qt::IgnoreAspectRatio,
                                            Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_RGB32);
        const QImage region = shown.copy(pixels).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(region.size(), expected.size());
        const int worst = largestDifference(region, expected);
        QVERIFY2(worst <= 1, qPrintable(QStringLiteral("%1 differs by %2 from the photograph "
                                                       "scaled to %3x%4 device pixels")
                                           .arg(picture->objectName())
                                           .arg(worst)
                                           .arg(pixels.width())
                                           .arg(pixels.height())));
    }
}

} // namespace

void tst_CaptionsFit::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    quietOffscreenLimits();
    // A run meant for a dense screen that silently ran at 100 % would prove nothing.
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    QCOMPARE(qApp->devicePixelRatio(), scale.isEmpty() ? 1.0 : scale.toDouble());
    const QString language = qEnvironmentVariable("ZARNU_TEST_LANGUAGE");
    if (!language.isEmpty()) {
        // Loaded as such rather than from the system's languages, which
        // Windows takes from its settings only.
        auto *translator = new QTranslator(qApp);
        QVERIFY(translator->load(QStringLiteral(":/i18n/zarnu-fitting-guide_") + language));
        QVERIFY(QCoreApplication::installTranslator(translator));
    }
}

void tst_CaptionsFit::init()
{
    m_locale.emplace(QStringLiteral("en_US"));
    m_program.emplace();
}

void tst_CaptionsFit::cleanup()
{
    QVERIFY(closeAllWindows());
    m_program.reset();
    m_locale.reset();
}

void tst_CaptionsFit::keratometryWindow()
{
    m_program->flow.start();
    typeInto(controlOf<QLineEdit>("frmPrinc", "txtBC(0)"), QStringLiteral("44.25"));
    typeInto(controlOf<QLineEdit>("frmPrinc", "txtBC(1)"), QStringLiteral("45.75"));
    click(controlOf<QPushButton>("frmPrinc", "cmdOK"));
    QVERIFY(controlOf<QLineEdit>("frmPrinc", "txtRes")->isVisible());
    Misfits misfits;
    misfits.collect(openWindow("frmPrinc"));
    QVERIFY2(misfits.none(), misfits.report());
}

// Its three states: entering a trial lens, awaiting the answer about the
// photograph, and entering the next trial lens after No.
void tst_CaptionsFit::centralFitWindow()
{
    QWidget *window = openCentral(*m_program, QStringLiteral("7.80"), QStringLiteral("7.60"));
    Misfits misfits;
    misfits.collect(window);

    typeInto(controlOf<QLineEdit>("frmCentral", "txtPow"), QStringLiteral("-12.75"));
    typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), QStringLiteral("10.20"));
    chooseItem(controlOf<QComboBox>("frmCentral", "cboEdge"), QStringLiteral("(Std) Steep"));
    click(controlOf<QPushButton>("frmCentral", "cmdNext"));
    QVERIFY(controlOf<QPushButton>("frmCentral", "cmdY")->isVisible());
    misfits.collect(window);
    verifyPicturesAtDeviceDensity(window);

    BoxSeen box;
    ModalScript script;
    script.window("frmChoose", [](QWidget *choose) {
        click(choose->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    }).box(&box).start();
    click(controlOf<QPushButton>("frmCentral", "cmdNo"));
    QVERIFY2(script.finished(), qPrintable(script.failure()));
    QCOMPARE(controlOf<QLabel>("frmCentral", "lbl(0)")->text(),
             QCoreApplication::translate("frmCentral", "Enter the new trial lens parameters"));
    misfits.collect(window);
    QVERIFY2(misfits.none(), misfits.report());
}

void tst_CaptionsFit::pictureWindows_data()
{
    QTest::addColumn<WindowOpener>("open");
    QTest::newRow("central fit pictures")
        << WindowOpener([](WindowFlow &flow) -> QWidget * { return new frmChoose(flow); });
    QTest::newRow("peripheral fit pictures")
        << WindowOpener([](WindowFlow &flow) -> QWidget * { return new frmChoose2(flow); });
}

void tst_CaptionsFit::pictureWindows()
{
    QFETCH(WindowOpener, open);
    QWidget *window = open(m_program->flow);
    window->show();
    Misfits misfits;
    misfits.collect(window);
    QVERIFY2(misfits.none(), misfits.report());
    verifyPicturesAtDeviceDensity(window);
}

// The summary names the edge lift grade: each of the five must fit, with
// two-digit base curve and diameter and the widest power.
void tst_CaptionsFit::powerWindow_data()
{
    QTest::addColumn<int>("grade");
    for (int grade = 0; grade < int(EdgeLiftScale.size()); ++grade)
        QTest::newRow(qPrintable(QString::fromUtf16(EdgeLiftScale[std::size_t(grade)]))) << grade;
}

void tst_CaptionsFit::powerWindow()
{
    QFETCH(int, grade);
    m_program->resumeAt({.Diameter = FittingValue::fromText(QStringLiteral("10.20")),
                         .Power = FittingValue::fromText(QStringLiteral("-18.75")),
                         .BaseCurve = FittingValue::fromText(QStringLiteral("10.05")),
                         .EdgeLiftIndex = double(grade)});
    QWidget *window = new frmFinal(m_program->flow);
    window->show();
    Misfits misfits;
    misfits.collect(window);

    typeInto(window->findChild<QLineEdit *>(QStringLiteral("txtOR")), QStringLiteral("-10.00"));
    click(window->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("lbl(7)"))->isVisible());
    misfits.collect(window);
    QVERIFY2(misfits.none(), misfits.report());
}

// With the widest grade name and two-digit numbers, and with the reason for no
// prediction; its picture rendered at the screen's own density.
void tst_CaptionsFit::predictedFitWindow()
{
    QWidget *central = openCentral(*m_program, QStringLiteral("7.80"), QStringLiteral("7.60"));
    QVERIFY(central);
    typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), QStringLiteral("10.20"));
    chooseItem(controlOf<QComboBox>("frmCentral", "cboEdge"), QStringLiteral("(Std) Steep"));
    central->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(central));
    QTest::keyClick(central, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QWidget *window = openWindow("predictedFit");
    QVERIFY(window);
    Misfits misfits;
    misfits.collect(window);

    auto *picture = window->findChild<QWidget *>(QStringLiteral("picture"));
    QVERIFY(picture && picture->isVisible());
    const qreal ratio = window->devicePixelRatioF();
    const QRect pixels =
        QRectF(QPointF(picture->pos()) * ratio, QSizeF(picture->size()) * ratio).toRect();
    TrialFit fit;
    fit.flatK = 7.80;
    fit.steepK = 7.60;
    fit.baseCurve = 7.50;
    fit.diameter = 10.20;
    fit.edgeLiftIndex = 3;
    SlitLampCamera camera;
    const auto prediction = PredictedFit::of(fit);
    QVERIFY(prediction);
    const QImage expected =
        prediction->render(camera, pixels.size()).convertToFormat(QImage::Format_RGB32);
    const QImage shown =
        window->grab().toImage().copy(pixels).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), expected.size());
    const int worst = largestDifference(shown, expected);
    QVERIFY2(worst <= 1, qPrintable(QStringLiteral("the picture differs by %1 from the "
                                                   "prediction rendered at %2x%3 pixels")
                                        .arg(worst)
                                        .arg(pixels.width())
                                        .arg(pixels.height())));

    typeInto(controlOf<QLineEdit>("frmCentral", "txtBC"), QStringLiteral("10.05"));
    typeInto(controlOf<QLineEdit>("frmCentral", "txtDiam"), QStringLiteral("12.20"));
    QTRY_VERIFY(window->findChild<QLabel *>(QStringLiteral("problem"))->isVisible());
    misfits.collect(window);
    QVERIFY2(misfits.none(), misfits.report());
}

// Every box and context menu met in a whole fitting, in each window's states.
void tst_CaptionsFit::boxesAndMenusOfAWholeFitting()
{
    QStringList found;
    const TourStops stops{
        [&found](QWidget *window) { found << contextMenuMisfits(window); },
        [&found](const QString &where, QMessageBox *box) { found << boxMisfits(where, box); }};
    walkWholeFitting(*m_program, stops);
    found.removeDuplicates();
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

// Each message of the guide after a photograph; the tour meets two of them.
void tst_CaptionsFit::guideMessages_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t row = 0; row < std::size(PhotographMeanings); ++row) {
        const PhotographMeaning &meaning = PhotographMeanings[row];
        if (meaning.photo && *meaning.message)
            QTest::newRow(qPrintable(QString::fromUtf16(meaning.option))) << int(row);
    }
}

void tst_CaptionsFit::guideMessages()
{
    QFETCH(int, row);
    const PhotographMeaning &meaning = PhotographMeanings[std::size_t(row)];
    m_program->resumeAt({.Diameter = FittingValue::fromText(QStringLiteral("9.60")),
                         .Power = FittingValue::fromText(QStringLiteral("-3.00")),
                         .BaseCurve = FittingValue::fromText(QStringLiteral("7.50")),
                         .EdgeLiftIndex = 2});
    const bool central = meaning.question == PictureQuestion::CentralFit;
    QWidget *window = central ? static_cast<QWidget *>(new frmChoose(m_program->flow))
                              : new frmChoose2(m_program->flow);
    window->show();
    QVERIFY(activated(window));
    const QList<QRadioButton *> options = window->findChildren<QRadioButton *>();
    const auto option = std::find_if(options.cbegin(), options.cend(), [&](QRadioButton *each) {
        return each->text() == OptionText(*meaning.photo);
    });
    QVERIFY(option != options.cend());
    click(*option);

    QStringList found;
    ModalScript script;
    script.window("QMessageBox", measureBox(QStringLiteral("the guide's message"), found));
    // The periphery's answer goes on to the power adjustment.
    if (!central)
        script.window("frmFinal", [](QWidget *final) { final->close(); });
    script.start();
    click(window->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    QVERIFY2(script.finished(), qPrintable(script.failure()));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

// The power adjustment's longest refusals, which the tour does not meet.
void tst_CaptionsFit::powerWindowRefusals_data()
{
    QTest::addColumn<FittingState>("state");
    QTest::addColumn<QString>("overRefraction");
    const FittingState fitted{.Diameter = FittingValue::fromText(QStringLiteral("9.60")),
                              .Power = FittingValue::fromText(QStringLiteral("-3.00")),
                              .BaseCurve = FittingValue::fromText(QStringLiteral("7.50")),
                              .EdgeLiftIndex = 2};
    FittingState unreadablePower = fitted;
    unreadablePower.Power = FittingValue::fromText(QStringLiteral("-3,00x"));
    FittingState offTheScale = fitted;
    offTheScale.EdgeLiftIndex = 7;
    QTest::newRow("not numeric") << fitted << QStringLiteral("0.5.0");
    QTest::newRow("beyond the vertex table") << fitted << QStringLiteral("10.00");
    QTest::newRow("power no longer a number") << unreadablePower << QStringLiteral("0.50");
    QTest::newRow("edge lift off the scale") << offTheScale << QStringLiteral("0.50");
}

void tst_CaptionsFit::powerWindowRefusals()
{
    QFETCH(FittingState, state);
    QFETCH(QString, overRefraction);
    m_program->resumeAt(state);
    QWidget *window = new frmFinal(m_program->flow);
    window->show();
    QVERIFY(activated(window));
    typeInto(window->findChild<QLineEdit *>(QStringLiteral("txtOR")), overRefraction);

    QStringList found;
    ModalScript script;
    script.window("QMessageBox", measureBox(QStringLiteral("the refusal"), found)).start();
    click(window->findChild<QPushButton *>(QStringLiteral("cmdOK")));
    QVERIFY2(script.finished(), qPrintable(script.failure()));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_MAIN(tst_CaptionsFit)
#include "tst_captions_fit.moc"
