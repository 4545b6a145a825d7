#include "Scripting/Facade/ScriptUnits.h"

#include "Scripting/Engine/ScriptError.h"

#include <cmath>
#include <limits>

#include <wx/intl.h>

namespace Scripting {

std::int32_t ModelInteger(double scaled)
{
    const double cut = std::trunc(scaled);
    if (!std::isfinite(cut) || cut < std::numeric_limits<std::int32_t>::min() ||
        cut > std::numeric_limits<std::int32_t>::max())
        throw ScriptError(_(wxString::FromUTF8("Ungültige Eigenschaft.")));
    return static_cast<std::int32_t>(cut);
}

std::int32_t Thousandths(double value)
{
    return ModelInteger(value * 1000.0);
}

} // namespace Scripting
