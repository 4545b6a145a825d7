// Filling and refreshing the order window: the first fill, the summary
// labels and the article views, and keeping the basket on disk after each
// change (the refresh alone writes nothing).
#include "ui/mainwin/MainWin.h"

#include "ui/ArticlesView.h"
#include "ui/DialogPrompts.h"
#include "ui/ExprErrorDialog.h"
#include "ui/OrderApp.h"
#include "ui/UpdatableTextLabel.h"

#include "Basket/KeptBasket.h"

#include "Interpreter/Core/Application.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"

#include <wx/gbsizer.h>
#include <wx/log.h>

namespace {

// The interpreter variables that hold the summary labels' forms, in the
// order of the labels.
constexpr const char16_t* kLabelVariables[] = {
    u"UPDATE-BASKET1-AMOUNT",  u"UPDATE-BASKET-SUMMARY", u"UPDATE-BASKET2-AMOUNT",
    u"UPDATE-MANUF-COSTS",     u"UPDATE-VAT-STRING",     u"UPDATE-VAT",
    u"UPDATE-BASKET-INCL-SUM", u"UPDATE-SHIPPING-COSTS", u"UPDATE-SHIPPING-WEIGHT",
};

} // namespace

void MainWin::BindSummaryLabels()
{
    Expr::Context& context = *GetExprContext();
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        Expr::Object* form = context.SymbolValue(context.Intern(std::u16string_view(kLabelVariables[i])));
        labels_[i]->SetValueExpr(form != nullptr ? form : Expr::NIL);
    }
}

void MainWin::InitForm()
{
    ShowPaymentDetails();
    UpdateCardAddressFields();
    FillCardDateChoices();
    FillRememberedSearches(wxGetApp().SavedSearches());
    FillVendorFilter();
    FillCategoryFilter();
    FillSubcategoryFilter();
    FillSubsubcategoryFilter();
    for (ArticlesView* view : {searchResultView_, smallBasketView_, basketView_, orderView_})
        view->UpdateView();
    UpdateValues();
    FillCountryChoices();
    UpdateShippingTypes();
    UpdateValues();
    UpdateCalendar();
    // The content scrolls over all it holds now that the pages are filled.
    contentPanel_->FitInside();
}

void MainWin::UpdateValues(int views)
{
    Expr::Context& context = *GetExprContext();
    try {
        for (Updatable_TextLabel* label : labels_)
            label->UpdateValue(context);
        const std::pair<int, ArticlesView*> byBit[] = {{kSearchResultBit, searchResultView_},
                                                       {kSmallBasketBit, smallBasketView_},
                                                       {kBasketBit, basketView_},
                                                       {kOrderBit, orderView_}};
        for (const auto& [bit, view] : byBit)
            if ((views & bit) != 0)
                view->UpdateLabels(context);
        summaryGrid_->Layout();
    } catch (const Expr::Exn& error) {
        ShowExprErrorDialog(error);
    }
}

void MainWin::UpdateBasketViews()
{
    smallBasketView_->UpdateView();
    basketView_->UpdateView();
    orderView_->UpdateView();
    UpdateValues();
}

void MainWin::BasketChanged()
{
    KeepBasketOnDisk();
    UpdateBasketViews();
}

void MainWin::KeepBasketOnDisk()
{
    // A crash or a kill then loses no change; the file is replaced only
    // once it is complete.
    Expr::Context& context = *GetExprContext();
    if (keepingBasket_ && !KeepBasket(context))
        wxLogWarning(TranslatedText("Der Warenkorb konnte nicht für den nächsten Start in \"%s\" aufbewahrt werden."),
                     KeptBasketPath(context));
}
