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

#include "calc/fitting_record.h"
#include "calc/fitting_state.h"
#include "fluorescein/predicted_fit.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>
#include <variant>

class FilmPlot;
class QLabel;
class QLayout;
class QStackedLayout;

// One value of the trial lens, and whether the central fit window showed it
// in its field or the prediction took it from the fitting.
struct LensValue
{
    std::optional<double> value;
    bool stored = false;
};

struct PredictionInput
{
    std::optional<double> flatK; // mm, as the keratometry window converted them
    std::optional<double> steepK;
    LensValue baseCurve;
    LensValue diameter;
    LensValue edgeLiftIndex; // a whole position in EdgeLiftScale
};

// Each value from the central fit window's field when the field holds a
// number (the grade from its list when one is chosen); otherwise the base
// curve from the fitting state, the diameter and grade from the last trial
// lens that Next stored in this fitting. The K readings are the last ones the
// record took.
PredictionInput ReadPredictionInput(const QString &baseCurveText, const QString &diameterText,
                                    const QString &gradeText, const FittingState &state,
                                    const FittingRecord &record);

// The fit to predict, or one sentence for each value that is missing or
// beyond the model.
std::variant<TrialFit, QStringList> FitToPredict(const PredictionInput &input);

// "Central clearance 26 µm. Edge clearance 74 µm (71 to 77). Bearing ...".
QString FiguresText(const PredictedFigures &figures);

// Where a window whose frame has `size` goes on `screen`: the place nearest to
// `preferred` that covers none of `keepClear`; where every place covers some,
// the one that covers the least of them.
QPoint PlaceNear(QSize size, QPoint preferred, const QList<QRect> &keepClear,
                 const QRect &screen);

// The prediction in the camera of the reference photographs, rendered at the
// device's own pixels.
class PredictedPicture : public QWidget
{
    Q_OBJECT

public:
    explicit PredictedPicture(QWidget *parent);

    void setPrediction(std::optional<PredictedFit> prediction);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<PredictedFit> m_prediction;
    SlitLampCamera m_camera; // kept: it holds the eye for the next trial lens
    QImage m_rendered;
};

class PredictedFitWindow : public QWidget
{
    Q_OBJECT

public:
    // A window of its own that `owner` takes with it when it goes.
    PredictedFitWindow(const PredictionInput &input, QWidget *owner);

    // Shows the prediction for the new input once the changes of the moment
    // are all in.
    void setInput(const PredictionInput &input);

    // Shows it beside its owner, where it covers none of the program's windows
    // if the screen has room, or brings it back to the front.
    void showBesideOwner();

signals:
    // The window shows the prediction, or the reason for none, of the last input.
    void refreshed();

private:
    QLayout *pictureColumn();
    QLayout *textColumn();
    void refresh();
    // The figures, or the reasons there are none.
    QLabel *readingLine() const;
    void keepInViewOfModalWindow();
    QList<QRect> otherWindows() const;
    void setGradeMarked(std::optional<int> index);

    PredictionInput m_input;
    bool m_refreshPending = false;
    PredictedPicture *m_picture;
    QLabel *m_problem;
    QStackedLayout *m_pictureOrProblem;
    FilmPlot *m_plot;
    QLabel *m_lens;
    QLabel *m_figures;
    std::array<QLabel *, 5> m_gradeNames;
    std::array<QLabel *, 5> m_gradeLifts;
};
