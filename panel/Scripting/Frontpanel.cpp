#include "Scripting/Frontpanel.h"

#include "Panel/Platte.h"
#include "Scripting/ScriptError.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <wx/intl.h>

namespace Scripting {

namespace {

// Millimetres as whole micrometres cut toward zero; a value that is not
// finite or does not fit 32 bits is refused.
long Micrometres(double millimetres)
{
    const double scaled = std::trunc(millimetres * 1000.0);
    if (!std::isfinite(scaled) || scaled < std::numeric_limits<std::int32_t>::min() ||
        scaled > std::numeric_limits<std::int32_t>::max())
        throw ScriptError(_(wxString::FromUTF8("Ungültige Eigenschaft.")));
    return static_cast<long>(scaled);
}

} // namespace

Frontpanel::Frontpanel(std::shared_ptr<Halvorn::PWCore::Platte> panel_, const wxString& name_)
    : panel(std::move(panel_)), name(name_)
{
}

Frontpanel::~Frontpanel() = default;

void Frontpanel::SetOrigin(double x, double y)
{
    if (!panel)
        return;
    panel->SetOrigin(Halvorn::Point<long, 3u>(Micrometres(x), Micrometres(y)));
    panel->SetModified();
}

void Frontpanel::SetGrid(bool on)
{
    if (panel)
        panel->GetSettings().GridView = on;
}

} // namespace Scripting
