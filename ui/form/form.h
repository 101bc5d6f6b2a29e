#pragma once

// Every window is written as one layout table: control, kind, caption,
// rectangle in twips, shown at opening, tab position and font. FormWindow turns
// such a table into widgets, so a layout fix is a one-line change, and twips
// and points become pixels here and nowhere else.

#include "calc/numeric_fields.h"
#include "pictures/fit_photo.h"

#include <QFont>
#include <QRect>
#include <QWidget>

#include <array>
#include <functional>
#include <span>

class QAction;
class WindowMenu;

enum class ControlKind {
    Label,
    TextField,
    SelectAllField, // a text field that selects its whole text when it gains the focus
    Button,
    DropDown,
    Option,         // an option button, selected when it gains the focus
    Picture,
};

enum class FontCategory { Ordinary, Bold, Large, SmallBold, Default };

enum class Visibility { Shown, Hidden };

struct Twips
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline constexpr int NoTabStop = -1;

struct ControlSpec
{
    const char *name;         // "txtBC(0)": also the widget's object name
    ControlKind kind;
    const char16_t *caption;  // caption, initial text, or the items of a drop-down joined by '\n'
    Twips rect;
    Visibility visibility;
    int tabOrder;
    FontCategory font;
    FitPhoto photo = FitPhoto::ideal_fit; // pictures only
};

// A label and the field it names: screen readers speak the label's text as
// the field's name, and the description after it.
struct FieldLabel
{
    const char *label;        // "lbl(1)"
    const char *field;        // "txtBC(0)"
    const char16_t *description = nullptr; // "Base curve in mm": the unit the label leaves out
};

// A picture and the option button it stands for: a click on the picture
// selects the option, and the picture is named after it.
struct PictureOption
{
    const char *picture;      // "imgE"
    const char *option;       // "opt(0)"
};

// A field of the fitting and the control that shows it: where the focus goes
// after a failed check of that field.
struct FieldControl
{
    InputField field;
    const char *control;      // "txtBC(0)"
};

struct FormSpec
{
    const char *name;         // "frmPrinc": the window's object name
    const char16_t *caption;
    int clientWidth;          // twips
    int clientHeight;
    std::span<const ControlSpec> controls;
    std::span<const FieldLabel> fieldLabels = {};
    std::span<const PictureOption> pictureOptions = {};
    std::span<const FieldControl> fieldControls = {};
};

// 1440 twips an inch at the logical 96 dots per inch: 15 twips a pixel.
int TwipsToPixels(int twips);
QRect TwipsToPixels(const Twips &twips);

// MS Sans Serif in the given category; where that face is missing, a
// metric-compatible sans-serif stands in for it.
QFont FontFor(FontCategory category);

// Adds the entries that every window's context menu has; given by whoever
// owns what they act on.
using SharedMenuEntries = std::function<void(WindowMenu &menu)>;

// A top-level window built from its layout table. It is destroyed when it
// closes, and says so first, so that a modal opening can stop waiting. It has
// a context menu (see WindowMenu) with the shared entries and its own.
class FormWindow : public QWidget
{
    Q_OBJECT

public:
    FormWindow(const FormSpec &layout, const SharedMenuEntries &sharedEntries);

    // Gives the focus to the first control in tab order that can take it.
    void focusFirstControl();

    template <typename T>
    T *control(const char *name) const
    {
        T *widget = findChild<T *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        Q_ASSERT_X(widget, "FormWindow::control", name);
        return widget;
    }

    // The members of an indexed group of controls, "lbl(0)" to "lbl(N-1)".
    template <typename T, std::size_t N>
    std::array<T *, N> controlGroup(const char *group) const
    {
        std::array<T *, N> members;
        for (std::size_t i = 0; i < N; ++i) {
            const QByteArray name = QByteArray(group) + '(' + QByteArray::number(i) + ')';
            members[i] = control<T>(name.constData());
        }
        return members;
    }

    // The control that shows a field of the fitting; null for a field this
    // window does not show.
    QWidget *controlForField(InputField field) const;

    // Tells a screen reader the text, wherever the focus is.
    void announce(const QString &text);

signals:
    void closed();

protected:
    // An entry of this window's own, placed after the record's entries; its
    // shortcut, if it has one, works anywhere in the window.
    void addContextMenuEntry(QAction *action);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::span<const FieldControl> m_fieldControls;
    QList<QWidget *> m_tabOrder;
    WindowMenu *m_menu;
};
