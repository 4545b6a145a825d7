#include "MainWin/PanelConversions.h"

#include "Canvas/CanvasPlatte.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Panes/ElementErrorDlg.h"

#include "Panel/Model/ElementMessage.h"
#include "Panel/Model/ErrorReference.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <memory>
#include <vector>

#include <wx/intl.h>

namespace {

// A refused conversion as the message of its element.
Halvorn::PWCore::ElementMessage MessageOf(const Halvorn::PWCore::ErrorReference& error)
{
    return {error.GetPanel(), error.GetElementIds(), Halvorn::PWCore::SubjectIsElement{}, &error.GetDef(),
            error.GetText()};
}

} // namespace

void TurnCutoutsIntoPockets(hvnCanvasPlatte& canvas, std::int32_t depth)
{
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = canvas.GetPanel();
    const std::vector<Halvorn::PWCore::Element*> flattened =
        Halvorn::PWCore::CollectSelectedElements(panel->GetSelection());
    std::vector<Halvorn::PWCore::ErrorReference> refused;
    const std::vector<Halvorn::PWCore::Element*> pockets = panel->ConvertHolesToPockets(flattened, depth, refused);
    try {
        panel->SetSelection(pockets);
    } catch (...) {
        throw Halvorn::Bug("Still need to check if this is correct!", wxString());
    }
    canvas.PanelChanged(false);
    if (refused.empty())
        return;
    Halvorn::PWCore::MessageList messages;
    for (const Halvorn::PWCore::ErrorReference& error : refused)
        messages.push_back(MessageOf(error));
    ElementErrorDlg dialog(
        canvas.Dialogs(), nullptr, WinId::ElementErrorDialog,
        wxGetTranslation(wxString::FromUTF8("Fehler bei Eigenschafts-Änderungen")), wxDefaultPosition, wxDefaultSize,
        wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxCLIP_CHILDREN | wxTAB_TRAVERSAL);
    dialog.ShowErrors(messages, *panel, false, false);
}

void TurnPocketsIntoCutouts(hvnCanvasPlatte& canvas)
{
    const std::shared_ptr<Halvorn::PWCore::Platte> panel = canvas.GetPanel();
    const std::vector<Halvorn::PWCore::Element*> flattened =
        Halvorn::PWCore::CollectSelectedElements(panel->GetSelection());
    panel->SetSelection(panel->ConvertPocketsToHoles(flattened));
    canvas.PanelChanged(false);
}
