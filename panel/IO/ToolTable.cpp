#include "IO/ToolTable.h"

#include "Support/Goof.h"

#include <wx/translation.h>

namespace Halvorn::PWCore {

std::int32_t ToolTable::FindTool(std::int32_t minimum, std::int32_t maximum, std::int32_t kinds,
                                 std::int32_t depth) const
{
    const std::int32_t byDiameter = ToolKind::Cutter | ToolKind::Engraver | ToolKind::Drill;
    for (std::size_t i = 0; i < tools_.size(); ++i) {
        const ToolInfo& tool = tools_[i];
        if ((kinds & tool.Art) == 0 || tool.MaxTiefe < depth)
            continue;
        const bool diameterFits = (kinds & byDiameter) != 0 && minimum <= tool.Durchmesser &&
                                  tool.Durchmesser <= maximum && tool.Durchmesser > 0;
        const bool threadFits = (kinds & ToolKind::ThreadMill) != 0 &&
                                ((tool.SpezialParameter1 <= minimum && minimum <= tool.SpezialParameter2) ||
                                 (tool.SpezialParameter1 <= maximum && maximum <= tool.SpezialParameter2));
        const bool edgeFits =
            (kinds & ToolKind::EdgeTool) != 0 && tool.SpezialParameter1 == minimum && tool.SpezialParameter2 == maximum;
        if (diameterFits || threadFits || edgeFits)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

const ToolInfo& ToolTable::GetTool(std::int32_t index) const
{
    if (index < 0 || index >= GetCount())
        throw Halvorn::NotAvailableError(wxString::Format(wxGetTranslation("Werkzeug %d nicht vorhanden"), index));
    return tools_[static_cast<std::size_t>(index)];
}

} // namespace Halvorn::PWCore
