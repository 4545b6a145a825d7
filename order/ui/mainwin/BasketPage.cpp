// The page "Warenkorb": the basket view, its summary, emptying the basket
// and the manufacturing speed; and the recheck of promotion and shipping
// cost that follows every change of the basket.
#include "ui/mainwin/BasketPage.h"
#include "ui/mainwin/MainWin.h"
#include "ui/mainwin/ManufacturingSpeed.h"

#include "ui/ArticlesView.h"
#include "ui/DialogPrompts.h"
#include "ui/OrderApp.h"
#include "ui/UpdatableTextLabel.h"

#include "Basket/Basket.h"
#include "Shipping/OrderContext.h"
#include "Shipping/ShippingMaster.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Object.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

// Builds the basket page and keeps the figures behind it in step. The constructor only binds
// handlers; Create makes the controls and has to run before the other methods that use the speed
// choice or the summary grid, whose pointers are null until then. FinishForSite afterwards
// replaces the speeds with those of the site. Emptying the basket goes through UpdatePromotion and
// then refreshes the window, while a new speed is written to the interpreter as a number of days
// before the values are updated.
BasketPage::BasketPage(MainWin& window) : window_(window)
{
    // Command events climb from a control to its parent windows, so binding by id on the window
    // works although the button and the choice do not exist yet.
    window_.Bind(wxEVT_BUTTON, &BasketPage::OnClearBasket, this, MainWinIds::kClearBasketButtonId);
    window_.Bind(wxEVT_CHOICE, &BasketPage::OnManufacturingSpeed, this, MainWinIds::kSpeedChoiceId);
}

void BasketPage::Create(wxPanel* page)
{
    const int border = window_.FromDIP(5);
    const wxSize spacer = window_.FromDIP(wxSize(5, 5));
    auto* column = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(column);
    // The basket view has proportion 1 and takes the spare height; the row below it keeps its own.
    column->Add(window_.Views().MakeView(page, FormViews::kBasketBit), 1, wxEXPAND | wxALL, border);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 0, wxEXPAND | wxALL, border);

    auto* left = new wxBoxSizer(wxVERTICAL);
    row->Add(left, 1, wxEXPAND | wxALL, border);
    // Labels whose text changes are made through Views() under a number, here 1 for the article
    // count and 2 to 6 for the summary. The texts given here are placeholders.
    left->Add(window_.Views().MakeLabel(1, page, _("x Artikel im Warenkorb")), 1, wxALIGN_LEFT | wxALL, border);
    clearBasketButton_ = new wxButton(page, MainWinIds::kClearBasketButtonId, _("Warenkorb leeren"));
    left->Add(clearBasketButton_, 0, wxALIGN_LEFT | wxALL, border);
    left->Add(spacer.x, spacer.y, 0, wxALL, border);

    summaryGrid_ = new wxGridBagSizer(0, 0);
    summaryGrid_->SetEmptyCellSize(window_.FromDIP(wxSize(10, 20)));
    row->Add(summaryGrid_, 0, wxALL, border);
    const auto text = [&](const wxString& label) { return new wxStaticText(page, wxID_STATIC, label); };
    const auto amount = [&](std::size_t index, const wxString& placeholder, long alignment) {
        return window_.Views().MakeLabel(index, page, placeholder, alignment);
    };
    const int right = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL;
    // Fills columns 0 to count - 1 of a grid row. With a count of 3, columns 0, 1 and 2 are taken,
    // and the caption and amount follow in columns 3 and 4.
    const auto spacers = [&](int gridRow, int count) {
        for (int c = 0; c < count; ++c)
            summaryGrid_->Add(spacer.x, spacer.y, wxGBPosition(gridRow, c), wxGBSpan(1, 1), wxALL, border);
    };
    spacers(0, 3);
    summaryGrid_->Add(text(_("Im Warenkorb")), wxGBPosition(0, 3), wxGBSpan(1, 1), right, border);
    summaryGrid_->Add(amount(2, "xxxx", wxALIGN_RIGHT), wxGBPosition(0, 4), wxGBSpan(1, 1), right, border);
    summaryGrid_->Add(text(_("Fertigung:")), wxGBPosition(1, 0), wxGBSpan(1, 1), wxALIGN_CENTER | wxALL, border);
    // These entries last until FinishForSite clears them; their order is the one the positions
    // rely on.
    const wxString speeds[] = {_("Standard (5-8 AT)"), _("Eil (3 AT)"), _("Express (1 AT)")};
    speedChoice_ = new wxChoice(page, MainWinIds::kSpeedChoiceId, wxDefaultPosition, wxDefaultSize, 3, speeds);
    speedChoice_->SetSelection(0);
    summaryGrid_->Add(speedChoice_, wxGBPosition(1, 1), wxGBSpan(1, 1), wxALIGN_CENTER | wxALL, border);
    summaryGrid_->Add(spacer.x, spacer.y, wxGBPosition(1, 2), wxGBSpan(1, 1), wxALL, border);
    summaryGrid_->Add(text(_("Aufschlag")), wxGBPosition(1, 3), wxGBSpan(1, 1), right, border);
    summaryGrid_->Add(amount(3, "xx", wxALIGN_RIGHT), wxGBPosition(1, 4), wxGBSpan(1, 1), right, border);
    spacers(2, 3);
    summaryGrid_->Add(amount(4, "xx", wxALIGN_LEFT), wxGBPosition(2, 3), wxGBSpan(1, 1), right, border);
    summaryGrid_->Add(amount(5, "xx", wxALIGN_RIGHT), wxGBPosition(2, 4), wxGBSpan(1, 1), right, border);
    summaryGrid_->Add(new wxStaticLine(page, wxID_STATIC), wxGBPosition(3, 0), wxGBSpan(1, 5), wxEXPAND | wxALL,
                      border);
    spacers(4, 3);
    summaryGrid_->Add(text(_("Summe")), wxGBPosition(4, 3), wxGBSpan(1, 1), right, border);
    summaryGrid_->Add(amount(6, "xx", wxALIGN_RIGHT), wxGBPosition(4, 4), wxGBSpan(1, 1), right, border);
    summaryGrid_->Add(text(_("Zzgl. Versandkosten")), wxGBPosition(5, 0), wxGBSpan(1, 5), right, border);
    summaryGrid_->AddGrowableRow(4);

    row->Add(window_.FromDIP(50), window_.FromDIP(5), 0, wxALL, border);
    row->Add(window_.MakePageButtons(page, 1), 0, wxALIGN_BOTTOM);
}

void BasketPage::OnClearBasket(wxCommandEvent&)
{
    // Any answer other than Yes, closing the box included, leaves the basket alone.
    if (wxMessageBox(_("Alle Artikel aus Warenkorb entfernen?"), _("Warenkorb leeren"), wxYES_NO | wxICON_QUESTION) !=
        wxYES)
        return;
    // The reset comes first so that promotion and shipping are worked out for the empty basket.
    // The refresh comes last because UpdatePromotion does not redraw anything.
    ResetBasket(window_.Interpreter());
    UpdatePromotion(false);
    window_.BasketChanged();
}

void BasketPage::OnManufacturingSpeed(wxCommandEvent&)
{
    // The days come from the position in the list, so entries may be reworded but not reordered.
    // The variable is set before UpdateValues so that the update finds the new speed.
    const std::int32_t days = ManufacturingDaysOfChoice(speedChoice_->GetSelection());
    window_.Interpreter().SetVariable(u"MANUFACTURING-DAYS", Expr::NewInteger(days));
    window_.UpdateValues();
}

void BasketPage::UpdatePromotion(bool force)
{
    OrderApp& app = window_.Application();
    // The shipping object may be null; the promotion code is then still checked and only the cost
    // steps are left out.
    ShippingMaster* shipping = window_.Program().shipping.get();
    if (shipping != nullptr)
        shipping->UpdateIfChanged(force);
    app.CheckPromotionCode();
    Expr::Context& context = window_.Interpreter();
    // Read only after CheckPromotionCode, so that the flag belongs to the code just checked. Only
    // the symbol T counts as free shipping.
    const bool freeShipping = context.SymbolValue(context.Intern(u"PROMOTION-FREE-SHIPPING")) == Expr::T;
    // The flag acts as the force argument. With T the cost is recomputed even if its inputs look
    // unchanged; otherwise this second pass works only if they have changed since the first.
    if (shipping != nullptr)
        shipping->UpdateIfChanged(freeShipping);
}

void BasketPage::LayoutSummary()
{
    summaryGrid_->Layout();
}

int BasketPage::GetSpeed() const
{
    // Gives wxNOT_FOUND (-1) when nothing is selected, as after FinishForSite for a site that is
    // neither home nor overseas.
    return speedChoice_->GetSelection();
}

void BasketPage::FinishForSite(bool home, bool overseas)
{
    speedChoice_->SetSelection(0);
    // The position of a speed, not its text, gives the manufacturing days.
    speedChoice_->Clear();
    // Home is tested first and wins if both flags are set. Only the standard entry differs between
    // the sites.
    if (home) {
        speedChoice_->Append(TranslatedText("Standard (5-8 AT)"));
    } else if (overseas) {
        speedChoice_->Append(TranslatedText("Standard"));
    } else {
        wxLogger(wxLOG_Error, __FILE__, __LINE__, "CreateControls", wxLOG_COMPONENT)
            .Log("Undef site in CreateControls()");
    }
    if (home || overseas) {
        // Added second and third for both kinds of site, so rush stays at position 1 and express
        // at 2.
        speedChoice_->Append(TranslatedText("Eil (3 AT)"));
        speedChoice_->Append(TranslatedText("Express (1 AT)"));
        // Clear removed the selection along with the entries, so it is set again. SetSelection
        // sends no choice event, so OnManufacturingSpeed does not run here.
        speedChoice_->SetSelection(0);
    }
}
