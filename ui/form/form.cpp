#include "ui/form/form.h"

#include "calc/translatable.h"
#include "pictures/fit_picture.h"
#include "ui/form/accessibility.h"
#include "ui/form/controls.h"
#include "ui/form/window_menu.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#ifdef Q_OS_WIN
#include <QFontDatabase>
#endif

#include <algorithm>
#include <cmath>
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

QWidget *createControl(const char *form, const ControlSpec &row, QWidget *parent)
{
    // The edge lift grades are the lens's own designations, the same in every
    // language; an option's caption is its photograph's, from the guide's table.
    const QString caption = row.kind == ControlKind::DropDown ? QString::fromUtf16(row.caption)
                            : row.kind == ControlKind::Option
                                ? Translated("PhotographMeanings", row.caption)
                                : Translated(form, row.caption);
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

FormWindow::FormWindow(const FormSpec &layout, const SharedMenuEntries &sharedEntries)
    : m_fieldControls(layout.fieldControls)
{
    InstallAccessibleInterfaces();

    setObjectName(QLatin1String(layout.name));
    setWindowTitle(Translated(layout.name, layout.caption));
    setAttribute(Qt::WA_DeleteOnClose);
    // The controls never rearrange, so the frame has a fixed size and no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsToPixels(layout.clientWidth), TwipsToPixels(layout.clientHeight));
    setFont(FontFor(FontCategory::Default));

    std::vector<std::pair<int, QWidget *>> stops;
    for (const ControlSpec &controlSpec : layout.controls) {
        QWidget *widget = createControl(layout.name, controlSpec, this);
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
            field->setAccessibleDescription(Translated(layout.name, pair.description));
    }
    for (const PictureOption &pair : layout.pictureOptions) {
        auto *picture = control<FitPicture>(pair.picture);
        auto *option = control<OptionButton>(pair.option);
        SelectOnClick(picture, option);
        option->setAccessibleDescription(FitPhotoDescription(picture->photo()));
    }

    m_menu = new WindowMenu(this);
    sharedEntries(*m_menu);
}

QWidget *FormWindow::controlForField(InputField field) const
{
    for (const FieldControl &shown : m_fieldControls) {
        if (shown.field == field)
            return control<QWidget>(shown.control);
    }
    return nullptr;
}

void FormWindow::announce(const QString &text)
{
    Announce(this, text);
}

void FormWindow::addContextMenuEntry(QAction *action)
{
    m_menu->addEntry(action);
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
