#pragma once

// The predicted fit: the fluorescein pattern that the trial lens of the central
// fit window should give on the cornea of the K readings, rendered from the
// tear-layer model in the camera of the reference photographs, to compare with
// the eye beside the picture windows. It reads the fitting and never writes it.
//
//   record (K readings) + frmCentral's fields, or the stored trial lens
//     -> PredictionInput -> FitToPredict -> PredictedFit::of
//     -> picture, film along the meridians, figures
//
// Where a value is missing or beyond the model it says which, instead of a
// picture. A burst of changes is served by one prediction.

#include "ui/form/form.h"
#include "ui/prediction/predicted_fit_input.h"
#include "ui/prediction/predicted_fit_placement.h"

#include <QList>
#include <QRect>
#include <QWidget>

#include <array>
#include <future>
#include <optional>
#include <vector>

class FilmPlot;
class PredictedPicture;
class QAction;
class QLabel;
class QLayout;
class QStackedLayout;
class QToolButton;

class PredictedFitWindow : public QWidget
{
    Q_OBJECT

public:
    // A window of its own that `owner` takes with it when it goes; its
    // context menu has "Copy figures", then the entries every window shares.
    PredictedFitWindow(const PredictionInput &input, const SharedMenuEntries &sharedEntries,
                       QWidget *owner);

    // Shows the prediction for the new input once the changes of the moment
    // are all in.
    void setInput(const PredictionInput &input);

    // Shows it beside its owner, where it covers none of the program's windows
    // if the screen has room, or brings it back to the front.
    void showBesideOwner();

    Arrangement arrangement() const { return m_arrangement; }

protected:
    void resizeEvent(QResizeEvent *event) override;

signals:
    // The window shows the prediction, or the reason for none, of the last input.
    void refreshed();

private:
    QLayout *pictureColumn();
    QLayout *textColumn();
    QWidget *meridianChoice();
    void refresh();
    // The figures, or the reasons there are none.
    QLabel *readingLine() const;
    void setGradeMarked(std::optional<int> index);
    // Sizes the picture, the plot and the assumptions for `arrangement`; the
    // window takes its size from them at the next layout.
    void arrange(Arrangement arrangement);
    // The client size of an arrangement, the window left as it was.
    QSize sizeIn(Arrangement arrangement);
    // Places the frame by PlacePredictedFit from `preferred` on `screen`;
    // the frame is `frameGrowth` larger than the client area, which lies
    // `clientOffset` inside it.
    void place(QPoint preferred, const QRect &screen, QSize frameGrowth, QPoint clientOffset);
    void placeAgain(QPoint preferred);
    void stayOutOfTheWay();
    // Over a window never to cover, or past the screen's edge.
    bool inTheWay() const;

    PredictionInput m_input;
    fluorescein::SteepMeridian m_steepMeridian = fluorescein::SteepMeridian::Vertical;
    bool m_refreshPending = false;
    std::future<void> m_expecting; // the lenses the model expects, begun while building
    PredictedPicture *m_picture;
    QLabel *m_problem;
    QStackedLayout *m_pictureOrProblem;
    FilmPlot *m_plot;
    QLabel *m_lens;
    QLabel *m_figures;
    std::array<QLabel *, 5> m_gradeNames;
    std::array<QLabel *, 5> m_gradeLifts;
    Arrangement m_arrangement = Arrangement::Full;
    QSize m_placedSize; // the client size at the last placement
    QLabel *m_pictureHeading;
    QLabel *m_assumptionsHeading;
    QToolButton *m_assumptionsToggle;
    QWidget *m_assumptions;
    std::vector<QWidget *> m_textColumn; // as wide as the column
    QAction *m_copyFigures;
};
