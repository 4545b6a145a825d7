#include "Price/PriceFrame.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Common/FileTypeExtension.h"
#include "dlgOther/Common/ReplaceQuestion.h"
#include "dlgOther/Common/WindowsWithin.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/html/htmlwin.h>
#include <wx/html/htmprint.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>

hvnPriceFrame* PriceWindowOf(wxWindow* window)
{
    return FindWithinTopLevel<hvnPriceFrame>(window);
}

namespace {

constexpr int SaveButtonId = 10104;
constexpr int PrintButtonId = 10191;
constexpr int HtmlViewId = 10050;
constexpr int StatusBarId = 10051;

constexpr long PriceFrameStyle =
    wxCAPTION | wxRAISED_BORDER | wxCLOSE_BOX | wxSYSTEM_MENU | wxMAXIMIZE_BOX | wxRESIZE_BORDER;

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(hvnPriceFrame, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(hvnPriceFrame, wxDialog) EVT_BUTTON(SaveButtonId, hvnPriceFrame::OnSaveClick)
    EVT_BUTTON(PrintButtonId, hvnPriceFrame::OnPrintClick)
wxEND_EVENT_TABLE()
// clang-format on

hvnPriceFrame::hvnPriceFrame() = default;

hvnPriceFrame::hvnPriceFrame(wxWindow* parent)
{
    Create(parent, WinId::PriceFrame, wxGetTranslation("Preisberechnung"), wxDefaultPosition, wxSize(700, 500),
           PriceFrameStyle);
}

hvnPriceFrame::hvnPriceFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool hvnPriceFrame::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style)
{
    view_ = nullptr;
    statusBar_ = nullptr;
    html_.clear();
    fileName_.Clear();
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, title, pos, size, style))
        return false;
    CreateControls();
    Centre();
    return true;
}

void hvnPriceFrame::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, wxGetTranslation(wxString::FromUTF8("&Schließen"))), 0,
                 wxALIGN_CENTER_VERTICAL, 0);
    buttons->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new wxButton(this, SaveButtonId, wxGetTranslation("Speichern...")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                 5);
    buttons->Add(new wxButton(this, PrintButtonId, wxGetTranslation("Drucken...")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                 5);
    view_ = new wxHtmlWindow(this, HtmlViewId, wxDefaultPosition, wxDefaultSize,
                             wxHW_SCROLLBAR_AUTO | wxHSCROLL | wxVSCROLL | wxSUNKEN_BORDER, "htmlWindow");
    column->Add(view_, 1, wxEXPAND | wxALL, 1);
    statusBar_ = new wxStatusBar(this, StatusBarId, wxSTB_SIZEGRIP | wxNO_BORDER, "statusBar");
    statusBar_->SetFieldsCount(1);
    column->Add(statusBar_, 0, wxEXPAND | wxALL, 1);
    SetSizer(column);
}

int hvnPriceFrame::ShowPrice(const wxString& html, const wxString& fileName)
{
    html_ = html;
    view_->SetPage(html_);
    fileName_ = wxFileName(fileName);
    return ShowModal();
}

wxString hvnPriceFrame::ProposedSaveName() const
{
    return fileName_.GetName() + ".html";
}

bool hvnPriceFrame::SaveHtml(const wxString& path) const
{
    wxFileOutputStream file(path);
    if (!file.IsOk())
        return false;
    wxTextOutputStream text(file, wxEOL_NATIVE, wxConvUTF8);
    text.WriteString(html_);
    text.Flush();
    return file.Close();
}

wxString hvnPriceFrame::PrintHeader()
{
    return wxString::Format("<table width=\"100%%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" rules=none>"
                            "<td align=left>@TITLE@</td><td align=right>%s @PAGENUM@ %s @PAGESCNT@</td> </table><hr>",
                            wxGetTranslation("Seite"), wxGetTranslation("von"));
}

void hvnPriceFrame::OnSaveClick(wxCommandEvent&)
{
    // The dialog does not ask about replacing: the page is saved as an HTML
    // file (".html" in place of another extension or added), and the
    // question names the file that would be replaced.
    wxFileDialog dialog(nullptr, wxGetTranslation("Export"), fileName_.GetPath(wxPATH_GET_VOLUME), ProposedSaveName(),
                        wxGetTranslation("HTML-Dateien (*.html)|*.html|Alle Dateien (*.*)|*"),
                        wxFD_SAVE | wxFD_CHANGE_DIR);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString path = WithOwnExtension(dialog.GetPath(), {"html", "htm"});
    if (MayReplaceFiles({path}, wxGetTranslation("Export"), this))
        SaveHtml(path);
}

void hvnPriceFrame::OnPrintClick(wxCommandEvent&)
{
    wxHtmlEasyPrinting printing(view_->GetOpenedPageTitle(), this);
    printing.SetFonts("helvetica,arial", "Courier");
    printing.SetHeader(PrintHeader(), wxPAGE_ALL);
    printing.PrintText(html_, wxString());
}
