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
    if (!std::isfinite(nearest) || nearest < std::numeric_limits<std::int32_t>::min() ||
        nearest > std::numeric_limits<std::int32_t>::max())
        throw ScriptError(_(wxString::FromUTF8("Ungültige Eigenschaft.")));
    return static_cast<std::int32_t>(nearest);
}

std::int32_t Thousandths(double value)
{
    return ModelInteger(value * 1000.0);
}

} // namespace Scripting
