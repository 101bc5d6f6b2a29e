// The final power on any over-refraction text and trial power, under a point
// and a comma locale. Input: flags, the over-refraction, a line feed, the trial
// power. Flag bits 1 and 2 say how the state holds the trial power: 0 as the
// text typed, 1 as the number read from it, 2 as the double in the last eight
// bytes of the input, 3 not at all. With flag bit 3, the two texts are instead
// written with two decimals from two 16-bit counts of hundredths after the
// flags, which reaches the sums of clinical values far more often. The vertex
// compensation of every over-refraction read is checked against its table,
// written below as data.

#include "calc/final_power.h"
#include "fuzz_support.h"

#include <QStringView>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Below this a lens step's double lies so close to its hundredths that it is
// written with them.
constexpr double HundredthsHeld = 1e13;

// The vertex compensation table as bands of the over-refraction, each end open
// or closed, covering every double: a compensation, or the refusal's number.
struct Band
{
    double from;
    bool fromIncluded;
    double to;
    bool toIncluded;
    double compensation;
    int refusal;
};

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr Band CompensationBands[] = {
    {-Infinity, false, -10.50, false, 0, 651},
    {-10.50, true, -9.75, false, 1.13, 0},
    {-9.75, true, -9.25, false, 1.00, 0},
    {-9.25, true, -8.50, false, 0.83, 0},
    {-8.50, true, -7.75, false, 0.75, 0},
    {-7.75, true, -7.00, false, 0.63, 0},
    {-7.00, true, -6.00, false, 0.50, 0},
    {-6.00, true, -5.25, false, 0.33, 0},
    {-5.25, true, -4.00, false, 0.25, 0},
    {-4.00, true, -4.00, true, 0.13, 0},
    {-4.00, false, 4.00, false, 0, 0},
    {4.00, true, 5.00, true, 0.25, 0},
    {5.00, false, 5.75, true, 0.32, 0},
    {5.75, false, 6.50, true, 0.50, 0},
    {6.50, false, 7.00, true, 0.62, 0},
    {7.00, false, 7.75, true, 0.75, 0},
    {7.75, false, 8.25, true, 0.87, 0},
    {8.25, false, 8.75, true, 1.00, 0},
    {8.75, false, 9.25, true, 1.12, 0},
    {9.25, false, 10.00, false, 1.25, 0},
    {10.00, true, Infinity, false, 0, 650},
};

// The one band that holds the over-refraction.
const Band &bandOf(double OR)
{
    const Band *found = nullptr;
    for (const Band &band : CompensationBands) {
        const bool above = band.fromIncluded ? OR >= band.from : OR > band.from;
        const bool below = band.toIncluded ? OR <= band.to : OR < band.to;
        if (above && below) {
            FUZZ_REQUIRE(!found);
            found = &band;
        }
    }
    FUZZ_REQUIRE(found);
    return *found;
}

// The compensation matches its band exactly, or the refusal its number.
void checkCompensation(double OR)
{
    const Band &band = bandOf(OR);
    const Checked<double> compensation = VertexCompensation(OR);
    if (band.refusal != 0) {
        FUZZ_REQUIRE(!compensation.ok() && compensation.error().Number == band.refusal);
        return;
    }
    FUZZ_REQUIRE(compensation.ok());
    FUZZ_REQUIRE(std::memcmp(&compensation.value(), &band.compensation, sizeof(double)) == 0);
}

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
    if (OR)
        checkCompensation(*OR);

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
    const double sum = (*OR + *trial) + bandOf(*OR).compensation;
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
