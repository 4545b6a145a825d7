// The printed graphic dialog: its controls, layout, tables, reading a
// graphics file and exporting a graphic's PDF data.
#include "dlgOther/Elements/EditGraphItemDlg.h"

#include "dlgOther/Common/DialogButtons.h"
#include "dlgOther/Common/DialogControls.h"
#include "dlgOther/Common/DialogHost.h"
#include "dlgOther/Elements/PreviewPanel.h"
#include "dlgOther/Elements/RefPointBox.h"

#include "Other/SpinCtrlDbl.h"
#include "Panel/Elements/GraphItem.h"
#include "Support/FileReplacement.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/gbsizer.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <exception>

namespace Gi = GraphItemDialogId;
namespace Id = ElementDialogId;

// Builds the dialog for a printed graphic and adds two actions to the base's change flow: reading
// a graphics file and exporting the graphic's data as a PDF file. The constructor runs the base's
// Create first, then makes the controls, whose ids tie them to the two tables below. From then on
// the base fills, stores and refreshes the controls through those tables. Both actions work on the
// work element, and both use the same remembered graphics folder.
wxIMPLEMENT_DYNAMIC_CLASS(hvnEditGraphItemDlg, hvnEditElementDlg);

// clang-format off
wxBEGIN_EVENT_TABLE(hvnEditGraphItemDlg, hvnEditElementDlg)
    EVT_BUTTON(GraphItemDialogId::ExportPdf, hvnEditGraphItemDlg::OnExportPdfClick)
    EVT_BUTTON(GraphItemDialogId::ReadFile, hvnEditGraphItemDlg::OnReadFileClick)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

// The export button has a row as well, so the base treats it with the other controls, by the
// property HasGraphFile. A control missing here would be neither filled nor stored by the base.
const PropertyControlRow PropertyControls[] = {
    {Gi::File, L"File"},
    {Gi::RefPoint, L"RefPoint"},
    {Gi::Angle, L"Angle"},
    {Gi::Mirror, L"Mirror"},
    {Gi::ScalePP, L"ScalePP"},
    {Gi::ScaleX, L"ScaleX"},
    {Gi::ScaleY, L"ScaleY"},
    {Gi::CropTop, L"CropTop"},
    {Gi::CropRight, L"CropRight"},
    {Gi::CropLeft, L"CropLeft"},
    {Gi::CropBottom, L"CropBottom"},
    {Gi::HelpElement, L"HelpElement"},
    {Gi::ExternalLoadPath, L"ExternalLoadPath"},
    {Gi::ExportPdf, L"HasGraphFile"},
    {-1, nullptr},
};

// A new file refreshes the reference point, the storage path and the export button. The scale rows
// work one way: ScalePP and ScaleX refresh ScaleY, but a change of ScaleY refreshes nothing. The
// four crop fields share one unit field and are refreshed when it changes. In each row -1 ends the
// list, and the ints after it are 0 by initialization.
const DependencyRow Dependencies[] = {
    {{Gi::File, Gi::RefPoint, Gi::ExternalLoadPath, Gi::ExportPdf, -1}},
    {{Gi::ScalePP, Gi::ScaleY, -1}},
    {{Gi::ScaleX, Gi::ScaleY, -1}},
    {{Id::Unit, Gi::CropTop, Gi::CropRight, Gi::CropLeft, Gi::CropBottom, -1}},
    {{-1}},
};

// Used both for a target that cannot be accepted and for a write that failed, so the user sees the
// same text for either.
void ShowExportFailure()
{
    wxMessageBox(T(L"Datei konnte nicht exportiert werden"), T(L"Message"), wxOK | wxCENTRE, nullptr);
}

} // namespace

// Needed by the class information, which creates objects without arguments. No window and no
// controls are made, and host_ stays null.
hvnEditGraphItemDlg::hvnEditGraphItemDlg()
{
    Init();
}

hvnEditGraphItemDlg::hvnEditGraphItemDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                                         const wxPoint& position, const wxSize& size, long style)
    : hvnEditElementDlg(host)
{
    Init();
    Create(parent, id, caption, position, size, style);
}

// Resets only this class's pointer, as the base constructor has already run its own Init.
// m_previewPanel is the window drawn into, a child of the dialog; the base's previewPanel is the
// model panel that holds the work element.
void hvnEditGraphItemDlg::Init()
{
    m_previewPanel = nullptr;
}

bool hvnEditGraphItemDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                                 const wxSize& size, long style)
{
    // Keeps the dialog's command events from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    // Must come before CreateControls, because the controls need the finished dialog window as
    // their parent.
    hvnEditElementDlg::Create(parent, id, caption, position, size, style, "dialogBox");
    CreateControls();
    // Only now does the sizer know its controls; their least size becomes the dialog's least size.
    // Centring follows because it depends on the final size.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void hvnEditGraphItemDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(fileRow, 0, wxGROW | wxALL, 0);
    auto* fileGrid = new wxFlexGridSizer(2, 3, 0, 0);
    fileGrid->AddGrowableRow(0);
    fileGrid->AddGrowableCol(1);
    fileRow->Add(fileGrid, 1, wxGROW | wxALL, 0);
    fileGrid->Add(Label(this, T(L"Grafik-&Datei:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    fileGrid->Add(ChoiceBox(this, Gi::File), 1, wxGROW | wxALL, 3);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    fileGrid->Add(buttons, 0, wxALIGN_CENTER_VERTICAL | wxALL, 0);
    buttons->Add(new wxButton(this, Gi::ExportPdf, T(L"PDF exportieren")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    buttons->Add(new wxButton(this, Gi::ReadFile, T(L"&Einlesen...")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    // An empty cell below the file label, so that the storage path falls into the second column,
    // under the file box. The spacer after the path fills the third.
    fileGrid->Add(new wxBoxSizer(wxHORIZONTAL), 0, wxALL, 0);
    auto* storagePath = new wxTextCtrl(this, Gi::ExternalLoadPath, wxString(), wxDefaultPosition, wxDefaultSize,
                                       wxTE_READONLY | wxNO_BORDER);
    storagePath->SetToolTip(T(L"\"interner Speicherpfad\""));
    fileGrid->Add(storagePath, 0, wxGROW | wxALL, 3);
    fileGrid->AddSpacer(1);

    auto* columns = new wxFlexGridSizer(1, 2, 0, 0);
    columns->AddGrowableCol(1);
    columns->AddGrowableRow(0);
    top->Add(columns, 1, wxGROW | wxALL, 0);
    auto* left = new wxBoxSizer(wxVERTICAL);
    columns->Add(left, 0, wxALIGN_TOP | wxALL, 3);
    left->Add(CreateRefPointBox(this, T(L"&Bezugspunkt")), 0, wxGROW | wxALL, 3);

    auto* grid = new wxGridBagSizer(0, 0);
    // Rows 6 and 8 of this grid get no window; this size makes them gaps of 10 pixels.
    grid->SetEmptyCellSize(wxSize(10, 10));
    left->Add(grid, 1, wxGROW | wxALL, 0);
    const auto cell = [&](int row, std::initializer_list<wxWindow*> windows) {
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        for (wxWindow* window : windows)
            sizer->Add(window, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
        grid->Add(sizer, wxGBPosition(row, 1), wxGBSpan(1, 1), wxALIGN_CENTER_VERTICAL, 0);
    };
    const auto label = [&](int row, const wchar_t* text) {
        grid->Add(Label(this, T(text)), wxGBPosition(row, 0), wxGBSpan(1, 1), wxALIGN_CENTER_VERTICAL | wxALL, 3);
    };
    const auto across = [&](int row, wxWindow* window) {
        grid->Add(window, wxGBPosition(row, 0), wxGBSpan(1, 2), wxALIGN_LEFT | wxALL, 3);
    };
    label(0, L"Dreh&winkel:");
    cell(0, {NumberField(this, Gi::Angle, 35, {-360, 360, 15}), Label(this, T(L"Grad"))});
    label(1, L"&Skalierung:");
    cell(1, {new wxCheckBox(this, Gi::ScalePP, T(L"Proportional"))});
    cell(2, {NumberField(this, Gi::ScaleX, 35), Label(this, "%")});
    label(2, L"&X-Skalierung:");
    cell(3, {NumberField(this, Gi::ScaleY, 35), Label(this, "%")});
    label(3, L"&Y-Skalierung:");
    cell(4, {NumberField(this, Gi::CropTop, 35)});
    label(4, L"&Beschnitt oben:");
    // The unit field stands between the left and right crop but applies to all four crop fields.
    cell(5, {NumberField(this, Gi::CropLeft, 35), UnitChoice(this, Id::Unit), NumberField(this, Gi::CropRight, 35)});
    label(5, L"&Beschnitt links/rechts:");
    cell(7, {NumberField(this, Gi::CropBottom, 35)});
    label(7, L"&Beschnitt unten:");
    across(9, new wxCheckBox(this, Gi::Mirror, T(L"Spiegeln")));
    auto* help = new wxCheckBox(this, Gi::HelpElement, T(L"Element nicht fertigen"));
    help->SetToolTip(T(L"Dieses Element wird in der Fertigung nicht ber\u00fccksichtigt."));
    across(10, help);
    grid->AddGrowableRow(7);
    grid->AddGrowableRow(10);

    auto* right = new wxBoxSizer(wxVERTICAL);
    columns->Add(right, 1, wxGROW | wxALL, 3);
    right->Add(Label(this, T(L"Vorschau:")), 0, wxALIGN_LEFT | wxALL, 3);
    m_previewPanel = new hvnPreviewPanel(this, Id::Preview, wxDefaultPosition, ConvertDialogToPixels(wxSize(133, 114)),
                                         wxSUNKEN_BORDER, "panel");
    m_previewPanel->SetBackgroundColour(*wxWHITE);
    auto* previewRow = new wxBoxSizer(wxHORIZONTAL);
    previewRow->AddStretchSpacer();
    previewRow->AddStretchSpacer();
    m_previewPanel->SetSizer(previewRow);
    right->Add(m_previewPanel, 1, wxGROW | wxALL, 3);
    auto* sizeRow = new wxBoxSizer(wxHORIZONTAL);
    right->Add(sizeRow, 0, wxALIGN_LEFT | wxALL, 0);
    sizeRow->Add(Label(this, T(L"Gr\u00f6\u00dfe:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    // The text is a placeholder; the base finds the label by its id and writes the size of the
    // work element into it.
    sizeRow->Add(Label(this, "Static text", Id::SizeLabel), 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);

    top->AddStretchSpacer();
    // Two lines of placeholder text give the message line its height when the dialog is first
    // measured.
    top->Add(Label(this, "Dummy\nDummy", Id::MessageLine), 0, wxGROW | wxALL, 3);
    top->Add(CreateOkCancelHelpButtons(this), 0, wxGROW | wxALL, 3);

    // Given in dialog units, so it grows with the font. It has to be set before Create takes the
    // size hints from the sizer, or the dialog could be made smaller than the preview needs.
    m_previewPanel->SetMinSize(ConvertDialogToPixels(wxSize(200, 200)));
    m_previewPanel->Layout();
}

const PropertyControlRow* hvnEditGraphItemDlg::GetPropertyControlTable() const
{
    return PropertyControls;
}

const DependencyRow* hvnEditGraphItemDlg::GetDependencyTable() const
{
    return Dependencies;
}

void hvnEditGraphItemDlg::OnValueChanged(int id)
{
    hvnEditElementDlg::OnValueChanged(id);
    // The pointer is null until CreateControls has made the preview window.
    if (m_previewPanel != nullptr)
        m_previewPanel->Layout();
}

void hvnEditGraphItemDlg::OnReadFileClick(wxCommandEvent& event)
{
    event.Skip();
    // The base does the rest: it refills the file field and its dependants, runs the change flow
    // and remembers the folder. A cancelled choice changes nothing.
    ReadFileInto(Gi::File, Gi::GraphicsFolder);
}

void hvnEditGraphItemDlg::OnExportPdfClick(wxCommandEvent& event)
{
    event.Skip();
    const auto* graphic = dynamic_cast<const Halvorn::PWCore::GraphItem*>(workElement);
    // Without a graphic or its file data there is nothing to export, and the click ends without a
    // message.
    if (graphic == nullptr || graphic->GetGraphFile() == nullptr)
        return;
    hvnGraphFile* file = graphic->GetGraphFile();
    // Opens in the folder last used for reading and proposes the graphic's name without folder and
    // extension: "logo.png" gives "logo". The remembered folder is only read here, not updated.
    wxFileDialog dialog(nullptr, T(L" PDF Export"), host_->RememberedFolder(Gi::GraphicsFolder),
                        wxFileName(file->Name).GetName(), T(L"PDF-Dateien (*.pdf)|*.pdf"),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT | wxFD_CHANGE_DIR, wxDefaultPosition, wxDefaultSize,
                        "filedlg");
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The dialog's folder and name where it gives no full path.
    wxString target = dialog.GetPath();
    if (target.empty())
        target = wxFileName(dialog.GetDirectory(), dialog.GetFilename()).GetFullPath();
    const wxFileName chosen(target);
    // The volume is part of the check; without it "D:\Out" would be looked up as "\Out" on the
    // current drive.
    if (chosen.GetFullName().empty() || !wxFileName::DirExists(chosen.GetPath(wxPATH_GET_VOLUME))) {
        ShowExportFailure();
        return;
    }
    // Only a name without any extension is completed: "logo" becomes "logo.pdf", while "logo.v2"
    // stays as it is.
    if (!chosen.HasExt())
        target += ".pdf";
    // The target is replaced only by a completely written file, so that a
    // full disk or a folder in the way leaves an existing file as it was.
    Halvorn::FileReplacement result = Halvorn::FileReplacement::WriteFailed;
    try {
        result = Halvorn::ReplaceFileContents(target, [file](wxOutputStream& stream) { file->WriteDataTo(&stream); });
    } catch (const std::exception& error) {
        wxLogDebug("PDF export to %s: %s", target, error.what());
        result = Halvorn::FileReplacement::WriteFailed;
    } catch (...) {
        result = Halvorn::FileReplacement::WriteFailed;
    }
    // Any result but Replaced counts as a failure; success is not announced.
    if (result != Halvorn::FileReplacement::Replaced)
        ShowExportFailure();
}
