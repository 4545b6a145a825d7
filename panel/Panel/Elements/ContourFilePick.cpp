#include "Panel/Elements/ContourFilePick.h"

#include "Panel/ElementProperties.h"
#include "Panel/Objects/Contour.h"
#include "Panel/Platte.h"

namespace Halvorn::PWCore {

hvnContour* PickContourFile(const std::shared_ptr<Platte>& panel, const wxString& key)
{
    if (!IsKey(key, L"DXFFile") || !panel)
        return nullptr;
    return dynamic_cast<hvnContour*>(panel->GetContourFiles().AskAndLoad(wxString(), true));
}

} // namespace Halvorn::PWCore
