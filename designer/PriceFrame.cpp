#include "PriceFrame.h"

#include <wx/button.h>
#include <wx/html/htmlwin.h>
#include <wx/intl.h>
#include <wx/sizer.h>

hvnPriceFrame* ThePriceFrame = nullptr;

hvnPriceFrame::hvnPriceFrame(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxGetTranslation("Preisberechnung"), wxDefaultPosition, wxSize(760, 680),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    CreateControls();
}

hvnPriceFrame::hvnPriceFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    CreateControls();
}

hvnPriceFrame::~hvnPriceFrame()
{
    if (ThePriceFrame == this)
        ThePriceFrame = nullptr;
}

void hvnPriceFrame::CreateControls()
{
    view_ = new wxHtmlWindow(this, wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(view_, 1, wxEXPAND);
    sizer->Add(CreateStdDialogButtonSizer(wxOK), 0, wxEXPAND | wxALL, 6);
    SetSizer(sizer);
}

int hvnPriceFrame::ShowPrice(const wxString& html, const wxString& fileName)
{
    html_ = html;
    view_->SetPage(html_);
    fileName_ = fileName;
    return ShowModal();
}
