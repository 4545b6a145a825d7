/*
 * Brings the outline of a DXF drawing into the element an edit dialog is working on. Run settles
 * the file first, from its argument or by asking, and hands an outline import to WriteOutline.
 * That method builds a new model, loads and runs it, and copies the recognised border's properties
 * into the dialog's work element. A Goof thrown on the way is shown by Run, which then returns
 * false. The model stays with the controller after the import.
 */
#include "DxfImportController.h"

#include "dlgOther/EditBorder.h"
#include "dlgOther/ReportStillToCome.h"

#include "Import/DxfImportModel.h"
#include "Panel/Elements/Border.h"
#include "Panel/Objects/Contour.h"
#include "Panel/Objects/FreeFormFiles.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

using Halvorn::PWCore::Border;

DxfImportController::DxfImportController(wxWindow* window, const Target& target, const Halvorn::Point<long, 3u>& point)
    : window_(window), target_(target), point_(point)
{
}

// Defined here because the header only declares DxfImportModel, and the unique_ptr needs the
// complete type to delete it.
DxfImportController::~DxfImportController() = default;

wxString DxfImportController::AskFileName()
{
    const wxString title = wxGetTranslation("DXF-Datei importieren");
    const wxString filter = wxGetTranslation("DXF-Dateien (*.dxf)|*.dxf");
    if (FileChooserHook) {
        // The hook may return several names; the first is used, and an empty answer counts as a
        // cancel.
        const wxArrayString chosen = FileChooserHook(title, wxString(), filter);
        return chosen.empty() ? wxString() : chosen[0];
    }
    wxFileDialog dialog(window_, title, wxString(), wxString(), filter, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

bool DxfImportController::Run(const wxString& path)
{
    const wxString file = path.empty() ? AskFileName() : path;
    if (file.empty())
        return false;
    if (target_.kind == OutlineOfDialog && target_.dialog != nullptr) {
        try {
            return WriteOutline(file);
        } catch (const Halvorn::Goof& failure) {
            wxMessageBox(failure.Message(), wxGetTranslation("DXF-Import"), wxOK | wxICON_ERROR, window_);
            return false;
        }
    }
    ReportStillToCome("DXF-Import");
    return false;
}

bool DxfImportController::WriteOutline(const wxString& file)
{
    hvnEditElementDlg& dialog = *target_.dialog;
    // Gives null for a missing element as well as for one that is not a border, so both end here
    // with the dialog unchanged.
    auto* work = dynamic_cast<Border*>(dialog.GetWorkElement());
    if (work == nullptr)
        return false;
    Halvorn::ImportOptions options = Halvorn::DefaultImportOptions();
    options.ImportMode = 1;
    Halvorn::ImportPanelOptions panelOptions;
    if (const std::shared_ptr<Halvorn::PWCore::Platte>& preview = dialog.GetPreviewPanel())
        panelOptions = preview->GetSettings();
    // Replaces the model of an earlier import, which frees that model's preview panel unless
    // others share it.
    model_ = std::make_unique<Halvorn::DxfImportModel>(options, panelOptions, false);
    model_->LoadFile(file);
    model_->Run();
    auto* outline = dynamic_cast<Border*>(model_->ApplySelection(false));
    if (outline == nullptr)
        return false;

    work->SetUnitSystem(outline->GetUnitSystem());
    work->SetPropertyInt("Shape", outline->Shape);
    if (outline->Shape == Halvorn::PWCore::BorderShape::Contour) {
        std::shared_ptr<Halvorn::PWCore::ElementPanel> panel = work->GetPanel();
        hvnContourFiles& imported = model_->PreviewPanel->GetContourFiles();
        // The file is looked up by the outline's pointer, so this has to happen before the pointer
        // is cleared below.
        const std::int32_t index = imported.IndexOf(outline->DXFFile);
        if (panel == nullptr || index < 0)
            return false;
        std::unique_ptr<hvnFreeFormFile> moved = imported.RemoveAt(index);
        // The import's outline no longer refers to the file it gave away.
        outline->DXFFile = nullptr;
        // Ownership passes from the import's list to the panel's. The position in the new list is
        // what counts: a file at 0 in the import may land at 3 in the panel, and 3 is then stored
        // as the property.
        const std::int32_t position = panel->GetContourFiles().Add(std::move(moved));
        work->SetPropertyInt("DXFFile", position);
        work->Update();
        dialog.PropertyToControl(BorderDialogId::DxfFile, -1);
        dialog.OnValueChanged(-3);
        dialog.UpdateDependentControls(BorderDialogId::DxfFile);
        return true;
    }
    // A corner radius is carried over for a rectangle alone; width and height follow for an
    // ellipse too.
    if (outline->Shape == Halvorn::PWCore::BorderShape::Rectangle)
        work->SetPropertyInt("CornerR", outline->CornerR);
    if (outline->Shape == Halvorn::PWCore::BorderShape::Rectangle ||
        outline->Shape == Halvorn::PWCore::BorderShape::Ellipse) {
        work->SetPropertyInt("Width", outline->Width);
        work->SetPropertyInt("Height", outline->Height);
    }
    // The work element is brought up to date before the dialog's controls are refreshed from it.
    work->Update();
    dialog.PropertyToControl(BorderDialogId::Shape, -1);
    dialog.OnValueChanged(-3);
    dialog.UpdateDependentControls(BorderDialogId::Shape);
    return true;
}
