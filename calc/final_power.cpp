#include "calc/final_power.h"

#include <cmath>

namespace {

InputError consultDistributor(int number)
{
    return {number,
            QStringLiteral(
                QT_TRANSLATE_NOOP("Checks", "Consult your authorised Zarnu distributor")),
            InputField::OverRefraction};
}

} // namespace

Checked<double> VertexCompensation(double OR)
{
    // The two sides are not mirror images: their values differ, and each band
    // holds its boundary farther from zero, but for the two ends of the plus side.
    if (OR >= 4.00) {
        if (OR <= 5.00) return 0.25;
        if (OR <= 5.75) return 0.32;
        if (OR <= 6.50) return 0.50;
        if (OR <= 7.00) return 0.62;
        if (OR <= 7.75) return 0.75;
        if (OR <= 8.25) return 0.87;
        if (OR <= 8.75) return 1.00;
        if (OR <= 9.25) return 1.12;
        if (OR < 10.00) return 1.25;
        return consultDistributor(650);
    }
    if (OR <= -4.00) {
        if (OR == -4.00) return 0.13;
        if (OR >= -5.25) return 0.25;
        if (OR >= -6.00) return 0.33;
        if (OR >= -7.00) return 0.50;
        if (OR >= -7.75) return 0.63;
        if (OR >= -8.50) return 0.75;
        if (OR >= -9.25) return 0.83;
        if (OR >= -9.75) return 1.00;
        if (OR >= -10.50) return 1.13;
        return consultDistributor(651);
    }
    return 0.0;
}

double RoundToLensStep(double P)
{
    double W = std::floor(P);
    if (std::fabs(W) > std::fabs(P))
        W = std::fabs(W) - 1;
    const double f = std::fabs(P) - W;

    // The carry moves the whole part, not P: P + 1 itself can round up to the
    // next whole number (0.9999999999999999 + 1 is 2), which would order a
    // dioptre too much. floor(P) + 1 is floor(P + 1) without that rounding.
    double whole = std::floor(P);
    double step = 0.00;
    if (f < 0.06) step = 0.00;
    else if (f < 0.19) step = 0.12;
    else if (f < 0.31) step = 0.25;
    else if (f < 0.44) step = 0.37;
    else if (f < 0.56) step = 0.50;
    else if (f < 0.69) step = 0.62;
    else if (f < 0.81) step = 0.75;
    else if (f < 0.94) step = 0.87;
    else {
        // Carry to the next whole dioptre in magnitude. A negative whole P
        // lands here too (f is 2|P|) and comes back unchanged below.
        whole = P < 0 ? whole - 1 : whole + 1;
        step = 0.00;
    }

    if (P < 0)
        return (whole - step) + 1;
    return whole + step;
}

Checked<double> ApplyOverRefraction(const QString &overRefraction, FittingState &state)
{
    if (IsEmptyText(overRefraction))
        return InputError{620,
                          QStringLiteral(QT_TRANSLATE_NOOP(
                              "Checks", "Enter an over-refraction or 0 if there is none")),
                          InputField::OverRefraction};
    const std::optional<double> OR = ParseNumber(overRefraction);
    if (!OR)
        return InputError{621,
                          QStringLiteral(QT_TRANSLATE_NOOP("Checks",
                                                           "The over-refraction is not numeric")),
                          InputField::OverRefraction};

    const Checked<double> comp = VertexCompensation(*OR);
    if (!comp.ok())
        return comp.error();

    const std::optional<double> power = state.Power.toNumber();
    if (!power)
        return InputError{NotACheck,
                          QStringLiteral(QT_TRANSLATE_NOOP(
                              "Checks", "The trial lens power can no longer be read as a number. "
                                        "Enter the trial lens again in the central fit window.")),
                          InputField::None};

    const double P = (*OR + *power) + comp.value();
    const double result = RoundToLensStep(P);
    state.Power = FittingValue::fromNumber(result);
    return result;
}
