/*
 * Looks up the row for a picture window's answer and builds its translated message and option
 * caption from that row.
 */
#include "guide/photograph_meanings.h"

#include "calc/fitting_state.h"

namespace {

constexpr const char *Context = "PhotographMeanings";

} // namespace

const PhotographMeaning &MeaningOf(PictureQuestion question, std::optional<FitPhoto> photo)
{
    // With nothing picked, the row is the one with no photo for this question. The table has one
    // such row for each question, so the loop finds it.
    if (photo)
        return MeaningOf(*photo);
    for (const PhotographMeaning &meaning : PhotographMeanings) {
        if (!meaning.photo && meaning.question == question)
            return meaning;
    }
    Q_UNREACHABLE();
}

std::optional<GuideMessage> MessageOf(const PhotographMeaning &meaning,
                                      const QString &suggestedBaseCurve)
{
    const QString text = Translated(Context, meaning.message);
    // A row with an empty message gives no box; ideal_fit is one example.
    if (text.isEmpty())
        return std::nullopt;
    // The step as the guide has always written it, "0.10", whatever the locale.
    const QString step = QString::number(BaseCurveStep, 'f', 2);
    // Arguments are filled in only when the text has placeholders.
    return GuideMessage{Translated(Context, meaning.messageTitle),
                        text.contains(u"%1") ? text.arg(step, suggestedBaseCurve) : text};
}

QString OptionText(FitPhoto photo)
{
    return Translated(Context, MeaningOf(photo).option);
}
