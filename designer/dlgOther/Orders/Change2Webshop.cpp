/*
 * Lays out the form of the web-shop switch and keeps pointers to its controls for a derived class
 * to fill. Create makes the window first, then the controls with their sizers, and only then fits
 * and centres it, since the size follows from the contents. The form itself handles no events; the
 * ids in the header are what a derived class's event table refers to.
 */
#include "dlgOther/Orders/Change2Webshop.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(Change2Webshop, wxDialog);

Change2Webshop::Change2Webshop() = default;

Change2Webshop::Change2Webshop(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool Change2Webshop::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                            const wxSize& size, long style)
{
    // Stops command events such as the boxes' ticks from climbing on to the parent window's
    // handlers.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, title, pos, size, style, "dialog"))
        return false;
    CreateControls();
    // Fits the window to the placeholder labels; whoever sets longer texts afterwards has to fit
    // it again.
    if (GetSizer() != nullptr)
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void Change2Webshop::CreateControls()
{
    const wxString placeholder = wxGetTranslation("Webshop");
    // The texts differ only in their id; those made with wxID_ANY can be reached only through
    // their member pointers.
    const auto text = [&](wxWindowID id) {
        return new wxStaticText(this, id, placeholder, wxDefaultPosition, wxDefaultSize, 0, "staticText");
    };
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(5, 9, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    outer->Add(inner, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 7);

    auto* titleGrid = new wxFlexGridSizer(1, 3, 0, 0);
    inner->Add(titleGrid, 0, 0, 0);
    title_ = text(TitleId);
    titleGrid->Add(title_, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxLEFT, 7);

    // Three cells in a row without gaps make one sentence: the text before the link, the link, and
    // the text after it. Only the outer two have a side border, so the parts stand directly beside
    // each other.
    auto* firstGrid = new wxFlexGridSizer(0, 3, 0, 0);
    inner->Add(firstGrid, 0, 0, 0);
    firstStart_ = text(wxID_ANY);
    firstGrid->Add(firstStart_, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxLEFT, 7);
    shopLink_ = text(ShopLinkId);
    firstGrid->Add(shopLink_, 0, wxALIGN_CENTER_VERTICAL | wxTOP, 7);
    firstEnd_ = text(wxID_ANY);
    firstGrid->Add(firstEnd_, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxRIGHT, 7);

    explanation_ = text(wxID_ANY);
    inner->Add(explanation_, 0, wxBOTTOM | wxRIGHT | wxLEFT, 7);
    useWebshop_ = new wxCheckBox(this, UseWebshopId, placeholder, wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "check");
    inner->Add(useWebshop_, 0, wxALL, 7);
    hint_ = text(wxID_STATIC);
    inner->Add(hint_, 0, wxTOP | wxRIGHT | wxLEFT, 7);

    // The second sentence is built likewise, here with a horizontal box sizer.
    auto* secondLine = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(secondLine, 0, 0, 0);
    secondStart_ = text(SecondLineId);
    secondLine->Add(secondStart_, 0, wxALIGN_CENTER_VERTICAL | wxBOTTOM | wxLEFT, 7);
    helpLink_ = text(HelpLinkId);
    secondLine->Add(helpLink_, 0, wxALIGN_CENTER_VERTICAL | wxBOTTOM, 7);
    secondEnd_ = text(wxID_ANY);
    secondLine->Add(secondEnd_, 0, wxALIGN_CENTER_VERTICAL | wxBOTTOM | wxRIGHT, 7);

    inner->Add(7, 7, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    askAgain_ =
        new wxCheckBox(this, AskAgainId, placeholder, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "check");
    askAgain_->SetValue(false);
    inner->Add(askAgain_, 0, wxALL, 7);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 7);
    // With the id wxID_CANCEL the button also answers the Escape key and the window's close box,
    // which wxDialog turns into a cancel click.
    buttons->Add(new wxButton(this, wxID_CANCEL, wxGetTranslation(wxString::FromUTF8("Schließen")), wxDefaultPosition,
                              wxDefaultSize, 0, wxDefaultValidator, "button"),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The dialog owns the sizer tree from here on; the controls are already its children.
    SetSizer(outer);
}
