// Filling the order window and keeping the basket on disk after each
// change (the refresh alone writes nothing).
#include "ui/mainwin/MainWin.h"

#include "ui/DialogPrompts.h"
#include "ui/OrderApp.h"

#include "Basket/KeptBasket.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/ScratchScope.h"

#include <wx/log.h>
#include <wx/scrolwin.h>

void MainWin::InitForm()
{
    payment_.ShowPaymentDetails();
    payment_.UpdateCardAddressFields();
    payment_.FillCardDateChoices();
    search_.FillRememberedSearches(app_.SavedSearches());
    search_.FillVendorFilter();
    search_.FillCategoryFilter();
    search_.FillSubcategoryFilter();
    search_.FillSubsubcategoryFilter();
    views_.UpdateAllViews();
    UpdateValues();
    addresses_.FillCountryChoices();
    UpdateShippingTypes();
    UpdateValues();
    calendar_.UpdateCalendar();
    // The content scrolls over all it holds now that the pages are filled.
    contentPanel_->FitInside();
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
    Expr::Context& context = Interpreter();
    // The basket file is written from lists made for it alone.
    const Expr::ScratchScope scratch(context);
    if (intake_.IsKeepingBasket() && !KeepBasket(context))
        wxLogWarning(TranslatedText("Der Warenkorb konnte nicht für den nächsten Start in \"%s\" aufbewahrt werden."),
                     KeptBasketPath(context));
}
