#include "dlgOther/Common/QuickOpen.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

// A bright green disc with the white letters N and U, and a mid-grey disc.
const char* const kNumLockOnXpm[] = {"16 16 3 1",        "  c None",         "g c #00FF00",      "w c #FFFFFF",
                                     "       gg       ", "    gggggggg    ", "   gggggggggg   ", "  gggggggggggg  ",
                                     " gggggggggggggg ", " gwgggwggwgggwg ", " gwwggwggwgggwg ", "ggwgwgwggwgggwgg",
                                     "ggwggwwggwgggwgg", " gwgggwgggwwwgg ", " gggggggggggggg ", " gggggggggggggg ",
                                     "  gggggggggggg  ", "   gggggggggg   ", "    gggggggg    ", "       gg       "};

const char* const kNumLockOffXpm[] = {"16 16 2 1",        "  c None",         "g c #808080",      "       gg       ",
                                      "    gggggggg    ", "   gggggggggg   ", "  gggggggggggg  ", " gggggggggggggg ",
                                      " gggggggggggggg ", " gggggggggggggg ", "gggggggggggggggg", "gggggggggggggggg",
                                      " gggggggggggggg ", " gggggggggggggg ", " gggggggggggggg ", "  gggggggggggg  ",
                                      "   gggggggggg   ", "    gggggggg    ", "       gg       "};

bool IsTrimmedSpace(wxUniChar c)
{
    const auto code = c.GetValue();
    return code <= 126 && (code == ' ' || (code >= 9 && code <= 13));
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(QuickOpen, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(QuickOpen, wxDialog)
    EVT_KEY_DOWN(QuickOpen::OnKey)
    EVT_KEY_UP(QuickOpen::OnKey)
wxEND_EVENT_TABLE()
// clang-format on

QuickOpen::QuickOpen(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                     long style)
{
    LoadImages();
    Create(parent, id, caption, pos, size, style);
}

void QuickOpen::LoadImages()
{
    numLockOnImage_ = wxBitmap(kNumLockOnXpm);
    numLockOffImage_ = wxBitmap(kNumLockOffXpm);
}

bool QuickOpen::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                       long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void QuickOpen::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxGROW | wxALL, 5);
    row->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation("Auftrag Nummer:")), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    indicator_ = new wxStaticBitmap(this, wxID_STATIC, wxNullBitmap);
    row->Add(indicator_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    text_ = new wxTextCtrl(this, QuickOpenId::Text, wxString(), wxDefaultPosition, wxDefaultSize, 0);
    text_->SetFont(wxFont(16, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxString()));
    top->Add(text_, 0, wxGROW | wxALL, 5);
    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, wxGetTranslation("&OK"));
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, wxGetTranslation("&Cancel")));
    buttons->Realize();
    top->Add(buttons, 0, wxGROW | wxALL, 5);
}

bool QuickOpen::Show(bool show)
{
    SetNumLockIndicator(wxGetKeyState(WXK_NUMLOCK));
    const bool changed = wxDialog::Show(show);
    // The order text is typed at once.
    if (show && text_ != nullptr)
        text_->SetFocus();
    return changed;
}

void QuickOpen::SetNumLockIndicator(bool on)
{
    numLockOn_ = on;
    if (indicator_ != nullptr)
        indicator_->SetBitmap(on ? numLockOnImage_ : numLockOffImage_);
}

wxString QuickOpen::TrimOrderText(const wxString& text)
{
    std::size_t begin = 0;
    std::size_t end = text.length();
    while (begin < end && IsTrimmedSpace(text[begin]))
        ++begin;
    while (end > begin && IsTrimmedSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

int QuickOpen::GetOrderText(wxString& text)
{
    const int result = ShowModal();
    text = result == wxID_OK ? TrimOrderText(text_->GetValue()) : wxString();
    return result;
}

void QuickOpen::OnKey(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_NUMLOCK) {
        SetNumLockIndicator(wxGetKeyState(WXK_NUMLOCK));
        return;
    }
    event.Skip();
}
