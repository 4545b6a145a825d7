/*
 * Converts script numbers to the model's 32-bit integers by rounding first and checking the range
 * afterwards. ModelInteger refuses with a general message, while the functions that take a name go
 * through FitsModel and RefuseValue to state the property, the value and the limits.
 */
#include "Scripting/Facade/ScriptUnits.h"

#include "Scripting/Engine/ScriptError.h"

#include <cmath>
#include <limits>

#include <wx/intl.h>

namespace Scripting {

std::int32_t ModelInteger(double scaled)
{
    // 32.3 mm times 1000 is 32299.999999999996: the nearest integer is the
    // value the user meant, halves away from zero as the property texts do.
    const double nearest = std::round(scaled);
    // The check applies to the rounded value: 2147483647.4 passes as 2147483647, while
    // 2147483647.5 rounds to 2147483648 and is refused. It must precede the cast, which is
    // undefined for NaN and for values out of range.
    if (!std::isfinite(nearest) || nearest < std::numeric_limits<std::int32_t>::min() ||
        nearest > std::numeric_limits<std::int32_t>::max())
        throw ScriptError(_(wxString::FromUTF8("Ungültige Eigenschaft.")));
    return static_cast<std::int32_t>(nearest);
}

namespace {

[[noreturn]] void RefuseValue(const wxString& name, double shown)
{
    const auto limit = [](double integer) { return wxString::FromCDouble(integer / 1000.0, 3); };
    throw ScriptError(_(wxString::FromUTF8("Ungültige Eigenschaft.")) + " " +
                      wxString::Format(_("%s: %s liegt nicht zwischen %s und %s."), name, wxString::FromCDouble(shown),
                                       limit(std::numeric_limits<std::int32_t>::min()),
                                       limit(std::numeric_limits<std::int32_t>::max())));
}

bool FitsModel(double nearest)
{
    return std::isfinite(nearest) && nearest >= std::numeric_limits<std::int32_t>::min() &&
           nearest <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

std::int32_t ModelThousandths(double scaled, const wxString& name)
{
    const double nearest = std::round(scaled);
    // The refusal shows the value in the script's unit, so 3000000000000 thousandths appear as
    // 3000000000.
    if (!FitsModel(nearest))
        RefuseValue(name, scaled / 1000.0);
    return static_cast<std::int32_t>(nearest);
}

std::int32_t Thousandths(double value)
{
    return ModelInteger(value * 1000.0);
}

std::int32_t Thousandths(double value, const wxString& name)
{
    // Rounds here instead of calling ModelThousandths, so that the refusal shows the value exactly
    // as given and not one multiplied and divided again.
    const double nearest = std::round(value * 1000.0);
    if (!FitsModel(nearest))
        RefuseValue(name, value);
    return static_cast<std::int32_t>(nearest);
}

} // namespace Scripting
