// What the shipping tests share: an interpreter with the basket's and the
// shipping built-ins, the shipped tables along DISTRIB-PATH, a current
// profile with a German shipping address paying by credit card, a basket of
// one article, the scripts' functions as small stand-ins, and a shipping
// form whose controls the test sets.
#pragma once

#include "Shipping/OrderContext.h"
#include "Shipping/ShippingForm.h"
#include "Shipping/ShippingMaster.h"
#include "Shipping/ShippingQuery.h"

#include "Basket/OrderSettings.h"
#include "Basket/UserProfile.h"

#include "Interpreter/Core/Context.h"

#include "Support/BasketHost.h"
#include "Support/Interpreter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/init.h>

namespace TestSupport {

inline Expr::BuiltinTable& ShippingHost()
{
    static Expr::BuiltinTable table = [] {
        Expr::BuiltinTable t = BasketHost();
        RegisterShippingBuiltins(t);
        return t;
    }();
    return table;
}

class TestShippingForm : public ShippingForm {
public:
    bool IsOwnShipperAccountChecked() const override { return ownAccount; }
    wxString GetShipperAccountText() const override { return account; }
    bool IsSignatureChecked() const override { return signature; }
    bool IsInsuranceChecked() const override { return insurance; }
    void SetInsuranceChecked(bool checked) override { insurance = checked; }

    bool ownAccount = false;
    wxString account;
    bool signature = false;
    bool insurance = false;
};

class ShippingFixture : public ::testing::Test {
protected:
    ShippingFixture()
    {
        Expr::Context& c = in.Context();
        in.Run("(defvar distrib-path (list \"" PW_ORDER_DATA_DIR "\"))"
               "(defvar site 'durnat) (defvar shipping-us nil)"
               "(defvar promotion-code-valid nil) (defvar promotion-free-shipping nil)"
               "(defvar online-query-shipper-url nil) (defvar online-query-shipping nil)"
               "(defvar weight-calls 0) (defvar shipping-weight 1000.004)"
               "(defun calculated-shipping-weight (x) (set weight-calls (+ weight-calls 1)) shipping-weight)"
               "(defvar price-sum 99.999)"
               "(defun articles-price-sum (b) price-sum)"
               "(defun articles-format-shipping-items-string () \"A1:2\")"
               "(defvar basket (articles-clear)) (articles-add basket (article \"A1\") 2)");
        profile = NewUserProfile(c, "");
        ProfileAddress& a = profile->shippingAddr;
        a.firstname = "Erika";
        a.lastname = "Muster";
        a.street = "Hauptstr. 1";
        a.postcode = "10115";
        a.city = "Berlin";
        a.country = "DE";
        profile->shippingMethod = "DPSTD";
        profile->paymentType = c.Intern(u"CC");
        c.DefineVariable(u"CURRENT-PROFILE", profile, 1);
        program.settings.UseHttpProxy = false;
        program.settings.SessionLanguageIndex = 0;
        program.shippingForm = &form;
    }

    // The program's shipping master, made over the fixture's context.
    ShippingMaster& MakeMaster()
    {
        program.shipping = std::make_unique<ShippingMaster>(program);
        return *program.shipping;
    }

    const wxInitializer toolkit;
    Interpreter in{ShippingHost()};
    OrderContext program{in.Context()};
    UserProfile* profile = nullptr;
    TestShippingForm form;
};

} // namespace TestSupport
