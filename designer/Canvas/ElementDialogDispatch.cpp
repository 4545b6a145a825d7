// The element dialogs opened from the program: the panels' edit hook, which
// opens the dialog of the element's type, and the canvas's macro element
// and imported-files dialogs.
#include "Canvas/CanvasPlatte.h"

#include "Macro/EditMacroObjectDlg.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Elements/EditElementDlg.h"
#include "dlgOther/Elements/ElementDialogTable.h"
#include "dlgOther/Options/EditHPGLFilesDlg.h"

#include "Panel/Model/Element.h"
#include "Panel/Platte.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace {

// The library element's type: refused with a message.
constexpr std::uint32_t LibraryElementType = 7;
constexpr int MacroElementDialogId = 10091;
constexpr int FilesDialogId = 10198;

// Hands the dialog back to the toolkit however the call ends.
struct DestroyAtEnd {
    wxDialog* dialog;
    ~DestroyAtEnd() { dialog->Destroy(); }
};

} // namespace

// Finds the dialog by the element's type in the dialog table, runs it modally on the element and
// turns the outcome into the hook's result code.
std::int32_t ShowElementDialog(DialogHost& host, Halvorn::PWCore::Element& element)
{
    const std::uint32_t type = element.GetType();
    if (type == LibraryElementType) {
        wxMessageBox(wxGetTranslation(L"Bibliothekselemente k\u00f6nnen nicht bearbeitet werden!"),
                     wxGetTranslation(L"Eigenschaften Bibliothekselement"), wxOK | wxICON_INFORMATION, nullptr);
        return 0;
    }
    const ElementDialogRow* row = FindElementDialogRow(type);
    // A type without a row counts as unchanged, so the caller cannot tell it from a dialog
    // confirmed without edits.
    if (row == nullptr)
        return 0;
    hvnEditElementDlg* dialog = row->make(host, nullptr, row->id, wxGetTranslation(row->title), wxDefaultPosition,
                                          row->size, ElementDialogStyle(*row));
    bool modified = false;
    int result = 0;
    {
        // The inner block ends the dialog's life early: result and modification flag are copied
        // out before Destroy runs, and the error pane is refreshed only afterwards.
        const DestroyAtEnd end{dialog};
        dialog->SetElement(&element);
        result = dialog->ShowModal();
        modified = dialog->IsModified();
    }
    // Tested before the flag, so a cancelled dialog gives 2 even when it reports a modification.
    if (result != wxID_OK)
        return 2;
    if (!modified)
        return 0;
    host.RefreshErrorPane();
    return 1;
}

void hvnCanvasPlatte::CreateMacroElementDialog()
{
    // Checked before the dialog is made, so an empty selection opens nothing.
    if (GetPanel()->GetSelectionCount() == 0)
        return;
    auto* dialog = new hvnEditMacroObjectDlg(Dialogs(), this, MacroElementDialogId,
                                             wxGetTranslation(L"Eigenschaften des Macroelements"), wxDefaultPosition,
                                             wxSize(118, 69), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    // Must be declared after the dialog exists and before it is used, so that an exception from
    // the edit still destroys it.
    const DestroyAtEnd end{dialog};
    dialog->EditSelectionAsMacro(GetPanel());
}

// The flag reaches the dialog as 1 or 0; the title is the same in both cases.
void hvnCanvasPlatte::EditFileCollection(bool dxf)
{
    auto* dialog = new hvnEditHPGLFilesDlg(
        Dialogs(), nullptr, FilesDialogId, wxGetTranslation(L"HPGL-Dateien einlesen/l\u00f6schen"), wxDefaultPosition,
        wxSize(266, 184), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxCLIP_CHILDREN | wxTAB_TRAVERSAL);
    const DestroyAtEnd end{dialog};
    dialog->SetupForPanelFiles(GetPanel(), dxf ? 1 : 0);
}
