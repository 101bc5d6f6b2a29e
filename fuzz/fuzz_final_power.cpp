// The final power on any over-refraction text and trial power, under a point,
// a comma and an Arabic separator locale. Input: flags, the over-refraction, a line feed, the trial
// power. Flag bits 1 and 2 say how the state holds the trial power: 0 as the
// text typed, 1 as the number read from it, 2 as the double in the last eight
// bytes of the input, 3 not at all. With flag bit 3, the two texts are instead
// written with two decimals from two 16-bit counts of hundredths after the
// flags, which reaches the sums of clinical values far more often. The vertex
// compensation of every over-refraction read is checked against its table,
// and the power ordered against the exact eighth that the lens step table
// gives for the compensated sum; both tables are written below as data.

#include "calc/final_power.h"
#include "fuzz_support.h"

#include <algorithm>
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

// The lens steps: a fraction of a dioptre below `below` takes the step, in
// hundredths as written; a fraction beyond the last goes to the next whole
// dioptre.
struct LensStep
{
    double below;
    int hundredths;
};

constexpr LensStep LensSteps[] = {
    {0.06, 0}, {0.19, 12}, {0.31, 25}, {0.44, 37}, {0.56, 50}, {0.69, 62}, {0.81, 75}, {0.94, 87},
};

// The power to order for the sum, as written with two decimals: its magnitude
// to the step of its fraction, its sign kept. A negative whole sum stays as
// it is. The fraction is exact: a double less its floor.
QString orderedText(double sum, const QString &separator)
{
    const double magnitude = std::fabs(sum);
    double whole = std::floor(magnitude);
    const double fraction = magnitude - whole;
    int hundredths = 0;
    if (!(sum < 0 && fraction == 0)) {
        const LensStep *step = std::find_if(std::begin(LensSteps), std::end(LensSteps),
                                            [fraction](const LensStep &s) { return fraction < s.below; });
        if (step == std::end(LensSteps))
            whole += 1;
        else
            hundredths = step->hundredths;
    }
    const bool minus = sum < 0 && (whole != 0 || hundredths != 0);
    return QString::fromStdString((minus ? "-" : "") + fuzz::printed("%.*f", 0, whole)) + separator
           + QString::asprintf("%02d", hundredths);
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
    const QString separator = fuzz::separatorOf(input);

    FittingState state;
    state.BaseCurve = FittingValue::fromNumber(7.300000000000001);
    state.Diameter = FittingValue::fromText(QStringLiteral(" 9.6"));
    state.EdgeLiftIndex = 2;
    // The trial power as the C library reads it, nothing where none is held.
    std::optional<double> trial = fuzz::typedValue(input.texts[1], separator);
    switch ((input.flags >> 1) & 3) {
    case 0:
        state.Power = FittingValue::fromText(input.texts[1]);
        break;
    case 1:
        if (trial)
            state.Power = FittingValue::fromNumber(*trial);
        break;
    case 2:
        trial = std::nullopt;
        if (size >= 1 + sizeof(double)) {
            double raw = 0;
            std::memcpy(&raw, data + size - sizeof raw, sizeof raw);
            // The state never holds a value that is not finite.
            if (std::isfinite(raw)) {
                state.Power = FittingValue::fromNumber(raw);
                trial = raw;
            }
        }
        break;
    default:
        trial = std::nullopt;
        break;
    }

    const FittingState before = state;
    const Checked<double> result = ApplyOverRefraction(overRefraction, state);
    const std::optional<double> OR = fuzz::typedValue(overRefraction, separator);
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
            FUZZ_REQUIRE(number == NotACheck && !trial);
        return 0;
    }

    FUZZ_REQUIRE(OR && *OR < 10 && *OR >= -10.5);
    FUZZ_REQUIRE(trial);
    const double ordered = result.value();
    FUZZ_REQUIRE(std::isfinite(ordered));

    // Only the power changes, and it becomes the number returned.
    FittingState expected = before;
    expected.Power = FittingValue::fromNumber(ordered);
    FUZZ_REQUIRE(state == expected);

    // The compensated sum to a lens step: never more than 0.07 away from it,
    // and, where doubles hold hundredths, the very step of its fraction.
    const double sum = (*OR + *trial) + bandOf(*OR).compensation;
    FUZZ_REQUIRE(std::fabs(ordered - sum) <= 0.07 + 1e-9 + 1e-15 * std::fabs(sum));

    if (std::fabs(ordered) < HundredthsHeld) {
        const QString shown = FormatTwoPlaces(ordered);
        FUZZ_REQUIRE(shown == orderedText(sum, separator));
        // An over-refraction of zero applied to an ordered power keeps it.
        FittingState second = state;
        const Checked<double> unchanged = ApplyOverRefraction(QStringLiteral("0"), second);
        FUZZ_REQUIRE(unchanged.ok() && FormatTwoPlaces(unchanged.value()) == shown);
    }
    return 0;
}
