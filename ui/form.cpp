#include "ui/form.h"

#include "calc/fitting_record.h"
#include "packaging/version.h"
#include "pictures/fit_picture.h"
#include "ui/about_box.h"
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/record_printer.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr double TwipsPerPixel = 1440.0 / 96.0;
constexpr double PixelsPerPoint = 96.0 / 72.0;

// The face the layouts were drawn in, and the one that stands in for it: an
// Arial-metric sans-serif whose widths fit every caption of every table.
const QString DesignFace = QStringLiteral("MS Sans Serif");
const QString StandInFace = QStringLiteral("Liberation Sans");

#ifdef Q_OS_WIN
// Windows has an MS Sans Serif of its own, a bitmap face whose widths are not
// those the captions were fitted to. The program brings the stand-in face
// along, in the fonts folder beside it, and uses that everywhere.
const QString &windowsFace()
{
    static const QString face = [] {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/");
        for (const char *file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"})
            QFontDatabase::addApplicationFont(folder + QLatin1String(file));
        return StandInFace;
    }();
    return face;
}
#endif

// A label whose text the mouse can select has a context menu of its own.
QLabel *selectableLabel(QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    return label && label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse) ? label
                                                                                      : nullptr;
}

QWidget *createControl(const ControlSpec &row, QWidget *parent)
{
    const QString caption = QString::fromUtf16(row.caption);
    switch (row.kind) {
    case ControlKind::Label: {
        auto *label = new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::TextField:
        return new TextField(caption, TextField::OnFocus::KeepSelection, parent);
    case ControlKind::SelectAllField:
        return new TextField(caption, TextField::OnFocus::SelectAll, parent);
    case ControlKind::Button:
        return new CommandButton(caption, parent);
    case ControlKind::DropDown: {
        auto *list = new DropDownList(parent);
        list->addItems(caption.split(u'\n'));
        list->setCurrentIndex(-1);
        return list;
    }
    case ControlKind::Option:
        return new OptionButton(caption, parent);
    case ControlKind::Picture:
        return new FitPicture(row.photo, parent);
    }
    Q_UNREACHABLE();
}

} // namespace

int TwipsToPixels(int twips)
{
    return int(std::lround(twips / TwipsPerPixel));
}

QRect TwipsToPixels(const Twips &twips)
{
    return QRect(TwipsToPixels(twips.left), TwipsToPixels(twips.top), TwipsToPixels(twips.width),
                 TwipsToPixels(twips.height));
}

QFont FontFor(FontCategory category)
{
    // Qt turns to a substitute only when the face itself is missing. Asking the
    // font database first would cost a fifth of the start-up.
    static const bool substituted = (QFont::insertSubstitution(DesignFace, StandInFace), true);
    Q_UNUSED(substituted);

    struct Face { double points; bool bold; };
    // The window default is 7.5 pt rather than the classic 8 pt: at 8 pt the
    // stand-in face is too wide for the edge lift list and the two-line label
    // of the power adjustment window.
    const Face face = [category]() -> Face {
        switch (category) {
        case FontCategory::Ordinary: return {9.6, false};
        case FontCategory::Bold: return {9.6, true};
        case FontCategory::Large: return {12, false};
        case FontCategory::SmallBold: return {7.8, true};
        case FontCategory::Default: return {7.5, false};
        }
        Q_UNREACHABLE();
    }();

#ifdef Q_OS_WIN
    QFont font(windowsFace());
    // Glyphs keep their design widths, as on Linux: Windows's full hinting
    // rounds each glyph wider, and the captions were fitted to those widths.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#else
    QFont font(DesignFace);
#endif
    font.setStyleHint(QFont::SansSerif);
    // Pixels rather than points: the layouts are in pixels at 96 dpi on every
    // platform, and so must the text be that fills them.
    font.setPixelSize(int(std::lround(face.points * PixelsPerPoint)));
    font.setBold(face.bold);
    return font;
}

FormWindow::FormWindow(const FormSpec &layout, const FittingRecord &record) : m_record(record)
{
    InstallAccessibleInterfaces();

    setObjectName(QLatin1String(layout.name));
    setWindowTitle(QString::fromUtf16(layout.caption));
    setAttribute(Qt::WA_DeleteOnClose);
    // The controls never rearrange, so the frame has a fixed size and no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsToPixels(layout.clientWidth), TwipsToPixels(layout.clientHeight));
    setFont(FontFor(FontCategory::Default));

    std::vector<std::pair<int, QWidget *>> stops;
    for (const ControlSpec &controlSpec : layout.controls) {
        QWidget *widget = createControl(controlSpec, this);
        widget->setObjectName(QLatin1String(controlSpec.name));
        widget->setGeometry(TwipsToPixels(controlSpec.rect));
        widget->setFont(FontFor(controlSpec.font));
        widget->setVisible(controlSpec.visibility == Visibility::Shown);
        if (widget->focusPolicy() != Qt::NoFocus && controlSpec.tabOrder != NoTabStop)
            stops.emplace_back(controlSpec.tabOrder, widget);
    }
    std::sort(stops.begin(), stops.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[order, widget] : stops)
        m_tabOrder.append(widget);
    for (qsizetype i = 1; i < m_tabOrder.size(); ++i)
        setTabOrder(m_tabOrder[i - 1], m_tabOrder[i]);

    // A buddy is how Qt tells assistive technology which label names a field.
    for (const FieldLabel &pair : layout.fieldLabels) {
        auto *field = control<QWidget>(pair.field);
        control<QLabel>(pair.label)->setBuddy(field);
        if (pair.description)
            field->setAccessibleDescription(QString::fromUtf16(pair.description));
    }
    for (const PictureOption &pair : layout.pictureOptions) {
        auto *picture = control<FitPicture>(pair.picture);
        auto *option = control<OptionButton>(pair.option);
        SelectOnClick(picture, option);
        option->setAccessibleDescription(FitPhotoDescription(picture->photo()));
    }

    // Text fields and selectable labels open menus of their own, which the
    // window's entries then follow.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->installEventFilter(this);

    const auto entry = [this](const QString &text, const QKeySequence &shortcut, auto handler) {
        auto *action = new QAction(text, this);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
        return action;
    };
    // Not Ctrl+C: in a text field that copies the field's selection.
    m_recordEntries = {
        entry(QStringLiteral("Copy fitting record"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
              &FormWindow::copyRecord),
        entry(QString::fromUtf16(u"Print fitting record\u2026"), QKeySequence::Print,
              &FormWindow::printRecord),
    };
    m_about = entry(QStringLiteral("About ") + QLatin1String(ApplicationName),
                    QKeySequence::HelpContents, [this] { ShowAboutBox(this); });
}

void FormWindow::announce(const QString &text)
{
    if (!m_announcement)
        m_announcement = new Announcement(this);
    m_announcement->say(text);
}

void FormWindow::addContextMenuEntry(QAction *action)
{
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    m_ownEntries.append(action);
}

void FormWindow::contextMenuEvent(QContextMenuEvent *event)
{
    showContextMenu(this, event->globalPos());
}

void FormWindow::keyPressEvent(QKeyEvent *event)
{
    // Qt makes a context menu of the Menu key only on some platforms, and of
    // Shift+F10 on none of ours. Where the platform does it, its menu has
    // taken the key before it gets here.
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (!menuKey && !shiftF10) {
        QWidget::keyPressEvent(event);
        return;
    }
    QWidget *target = focusWidget() ? focusWidget() : this;
    const QPoint at = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at),
                                event->modifiers());
    QCoreApplication::sendEvent(target, &menuEvent);
}

bool FormWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A disabled field's event goes on to the window, as Qt would send it.
    if (event->type() == QEvent::ContextMenu && static_cast<QWidget *>(watched)->isEnabled()
        && (qobject_cast<QLineEdit *>(watched) || selectableLabel(watched))) {
        showContextMenu(static_cast<QWidget *>(watched),
                        static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FormWindow::showContextMenu(QWidget *target, const QPoint &globalPos)
{
    std::unique_ptr<QMenu> menu;
    if (auto *field = qobject_cast<QLineEdit *>(target)) {
        menu.reset(field->createStandardContextMenu());
        menu->addSeparator();
    } else if (QLabel *label = selectableLabel(target)) {
        menu = std::make_unique<QMenu>(this);
        QAction *copy = menu->addAction(QStringLiteral("Copy"), label, [label] {
            QGuiApplication::clipboard()->setText(label->selectedText());
        });
        copy->setEnabled(label->hasSelectedText());
        menu->addSeparator();
    } else {
        menu = std::make_unique<QMenu>(this);
    }
    menu->setObjectName(QStringLiteral("contextMenu"));
    // Entries of the menu's own that stand for the window's actions: Qt's
    // screen reader interface of a menu entry belongs to the first menu that
    // showed its action, and reads nothing once that menu is gone.
    const auto entryFor = [&menu](QAction *action, bool enabled) {
        QAction *entry = menu->addAction(action->text());
        entry->setShortcut(action->shortcut());
        entry->setEnabled(enabled);
        connect(entry, &QAction::triggered, action, &QAction::trigger);
    };
    // Greyed while there is nothing to copy or print; the shortcuts then do nothing.
    for (QAction *action : std::as_const(m_recordEntries))
        entryFor(action, !m_record.isEmpty());
    for (QAction *action : std::as_const(m_ownEntries))
        entryFor(action, action->isEnabled());
    menu->addSeparator();
    entryFor(m_about, true);
    menu->exec(globalPos);
}

void FormWindow::copyRecord()
{
    if (!m_record.isEmpty())
        QGuiApplication::clipboard()->setText(FittingRecordText(m_record));
}

void FormWindow::printRecord()
{
    if (!m_record.isEmpty())
        PrintFittingRecord(this, m_record);
}

void FormWindow::focusFirstControl()
{
    const auto first = std::find_if(m_tabOrder.cbegin(), m_tabOrder.cend(), [this](QWidget *w) {
        return w->isVisibleTo(this) && w->isEnabled();
    });
    if (first == m_tabOrder.cend())
        return;
    (*first)->setFocus(Qt::OtherFocusReason);
    // The focus reaches it only once the window is active, and as activation.
    if (auto *option = qobject_cast<OptionButton *>(*first))
        option->setChecked(true);
}

void FormWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The style draws focus marks only once the keyboard has moved the focus,
    // and showing a window forgets that it has. Every window here is given its
    // focus for the keyboard, so the mark shows from the first.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}
