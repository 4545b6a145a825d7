/*
 * Asks the user for a contour file through the panel's file collection and hands it back only if
 * it is an hvnContour.
 */
#include "Panel/Elements/ContourFilePick.h"

#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/ElementProperties.h"
#include "Panel/Objects/Contour.h"

namespace Halvorn::PWCore {

hvnContour* PickContourFile(const std::shared_ptr<ElementPanel>& panel, const wxString& key)
{
    if (!IsKey(key, L"DXFFile") || !panel)
        return nullptr;
    return dynamic_cast<hvnContour*>(panel->GetContourFiles().AskAndLoad(wxString(), true));
}

} // namespace Halvorn::PWCore
