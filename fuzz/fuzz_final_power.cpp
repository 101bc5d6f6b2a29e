// The final power on any over-refraction text and trial power, under a point
// and a comma locale. Input: flags, the over-refraction, a line feed, the trial
// power. Flag bits 1 and 2 say how the state holds the trial power: 0 as the
// text typed, 1 as the number read from it, 2 as the double in the last eight
// bytes of the input, 3 not at all. With flag bit 3, the two texts are instead
// written with two decimals from two 16-bit counts of hundredths after the
// flags, which reaches the sums of clinical values far more often.

#include "calc/final_power.h"
#include "fuzz_support.h"

#include <QStringView>

#include <cmath>
#include <cstring>

namespace {

// Beyond this a double's 15 significant digits no longer reach the hundredths.
constexpr double HundredthsHeld = 1e13;

bool writtenAsLensStep(const QString &text)
{
    static const char16_t *const endings[] = {u"00", u"12", u"25", u"37",
                                              u"50", u"62", u"75", u"87"};
    const QString separator = QLocale().decimalPoint();
    if (!text.chopped(2).endsWith(separator))
        return false;
    for (const char16_t *ending : endings) {
        if (text.endsWith(QStringView(ending)))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input = fuzz::decode(data, size, 2);
    fuzz::useLocale(input);
    if ((input.flags & 8) && size >= 5) {
        for (std::size_t i = 0; i < 2; ++i) {
            std::int16_t hundredths = 0;
            std::memcpy(&hundredths, data + 1 + 2 * i, sizeof hundredths);
            input.texts[i] = fuzz::hundredthsText(hundredths);
        }
    }
    const QString &overRefraction = input.texts[0];

    FittingState state;
    state.BaseCurve = FittingValue::fromNumber(7.300000000000001);
    state.Diameter = FittingValue::fromText(QStringLiteral(" 9.6"));
    state.EdgeLiftIndex = 2;
    switch ((input.flags >> 1) & 3) {
    case 0:
        state.Power = FittingValue::fromText(input.texts[1]);
        break;
    case 1:
        if (const std::optional<double> typed = ParseNumber(input.texts[1]))
            state.Power = FittingValue::fromNumber(*typed);
        break;
    case 2:
        if (size >= 1 + sizeof(double)) {
            double raw = 0;
            std::memcpy(&raw, data + size - sizeof raw, sizeof raw);
            // The state never holds a value that is not finite.
            if (std::isfinite(raw))
                state.Power = FittingValue::fromNumber(raw);
        }
        break;
    default:
        break;
    }

    const FittingState before = state;
    const Checked<double> result = ApplyOverRefraction(overRefraction, state);
    const std::optional<double> OR = ParseNumber(overRefraction);

    if (!result.ok()) {
        FUZZ_REQUIRE(state == before);
        const int number = result.error().Number;
        if (IsEmptyText(overRefraction))
            FUZZ_REQUIRE(number == 620);
        else if (!OR)
            FUZZ_REQUIRE(number == 621);
        else if (*OR >= 10)
            FUZZ_REQUIRE(number == 650);
        else if (*OR < -10.5)
            FUZZ_REQUIRE(number == 651);
        else
            FUZZ_REQUIRE(number == NotACheck && !before.Power.toNumber());
        return 0;
    }

    FUZZ_REQUIRE(OR && *OR < 10 && *OR >= -10.5);
    const std::optional<double> trial = before.Power.toNumber();
    FUZZ_REQUIRE(trial);
    const double ordered = result.value();
    FUZZ_REQUIRE(std::isfinite(ordered));

    // Only the power changes, and it becomes the number returned.
    FittingState expected = before;
    expected.Power = FittingValue::fromNumber(ordered);
    FUZZ_REQUIRE(state == expected);

    // The compensated sum to a lens step: never more than 0.07 away from it.
    const double compensation = VertexCompensation(*OR).value();
    FUZZ_REQUIRE(compensation >= 0 && compensation <= 1.25);
    const double sum = (*OR + *trial) + compensation;
    FUZZ_REQUIRE(std::fabs(ordered - sum) <= 0.07 + 1e-9 + 1e-15 * std::fabs(sum));

    if (std::fabs(ordered) < HundredthsHeld) {
        const QString shown = FormatTwoPlaces(ordered);
        FUZZ_REQUIRE(writtenAsLensStep(shown));
        // An over-refraction of zero applied to an ordered power keeps it.
        FittingState second = state;
        const Checked<double> unchanged = ApplyOverRefraction(QStringLiteral("0"), second);
        FUZZ_REQUIRE(unchanged.ok() && FormatTwoPlaces(unchanged.value()) == shown);
    }
    return 0;
}
