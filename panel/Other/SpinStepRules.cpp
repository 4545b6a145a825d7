/*
 * Pure number functions, each working on its arguments alone, apart from the C locale that
 * formatting uses. They catch zero, infinite and NaN intermediates before these can reach a step,
 * a grid point or an integer cast.
 */
#include "Other/SpinStepRules.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

double AdaptiveSpinStep(double value, double increment)
{
    const double smallest = -increment;
    const double e = std::log10(std::fabs(value) / 10.0);
    // log10(0) is -inf: no power of ten, the smallest step.
    if (!std::isfinite(e))
        return smallest;
    const double t = std::trunc(e);
    double f = e - t;
    if (f < 0)
        f += 1.0;
    // Truncation goes toward zero, so a negative logarithm needs one less. For 0.5, e is about
    // -1.301, f becomes 0.699 and g is -2; 0.01 times five gives a step of 0.05.
    const double g = e >= 0 ? t : std::trunc(e - 1.0);
    double h = std::pow(10.0, g);
    if (f >= 0.6988831367525902)
        h *= 5.0;
    return std::max(smallest, h);
}

double SnapToIncrement(double value, double origin, double increment)
{
    const double n = (value - origin) / increment;
    if (!std::isfinite(n))
        return value;
    const double below = std::floor(n);
    const double above = std::ceil(n);
    return n - below < above - n ? origin + below * increment : origin + above * increment;
}

int AutomaticSpinDigits(double increment, bool exponent, const wxString& decimalSeparator)
{
    wxString text;
    int end = 0;
    int exponentDigits = 0;
    if (exponent) {
        text = wxString::Format("%e", increment).Lower();
        const int e = text.Find('e');
        end = e - 2;
        long power = 0;
        if (e != wxNOT_FOUND && text.Mid(e + 1).ToLong(&power))
            exponentDigits = static_cast<int>(std::labs(power));
    } else {
        text = wxString::Format("%f", increment);
        end = static_cast<int>(text.length()) - 1;
    }
    const int separator = text.Find(decimalSeparator);
    const int start = separator - static_cast<int>(decimalSeparator.length()) + 1;
    // The scan runs from the right to the first digit that is not 0. For 0.25 the text is
    // "0.250000" with start at 1; the 5 at index 3 gives 3 - 1 = 2.
    for (int i = std::min(end, static_cast<int>(text.length()) - 1); i >= start + 1 && i >= 0; --i) {
        if (text[i] != '0')
            return exponentDigits + i - start;
    }
    return 0;
}

double SpinKeyFactor(bool shift, bool control, bool alt)
{
    return (shift ? 2.0 : 1.0) * (control ? 10.0 : 1.0) * (alt ? 100.0 : 1.0);
}

int SpinEventNumber(double value)
{
    const double shifted = std::trunc(value + 0.5);
    // Written as a negated comparison so that a NaN lands here too and gives 0. Both limits are
    // tested before the cast, which is undefined for a number outside the int range. 2.7 gives 3,
    // -2.7 gives -2.
    if (!(shifted > INT_MIN))
        return std::isnan(shifted) ? 0 : INT_MIN;
    if (shifted >= INT_MAX)
        return INT_MAX;
    return static_cast<int>(shifted);
}
