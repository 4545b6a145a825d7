// The ordering program's one authority on shipping: for the current
// profile's shipping address, method and payment and for the basket it lists
// the services on offer, computes weight, cost and delivery days from the
// shipping tables, applies free shipping of a promotion, asks the online
// service for the shipper and the final cost where the installation has one,
// and answers arrival-date questions.
//
// The business rules stay in the interpreter: CALCULATED-SHIPPING-WEIGHT
// gives the weight, ARTICLES-PRICE-SUM the basket value,
// PROMOTION-CODE-VALID and PROMOTION-FREE-SHIPPING the promotion.
// Money crosses as a double in currency units, weight in grams.
#pragma once

#include "PWOrder/ShippingTables.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

namespace Expr {
class Context;
}
namespace Halvorn {
class IniFile;
}
struct OrderContext;

// The table code of a payment type: CC KK, PP VK, IN RE, BE BE, CA CA,
// anything else empty.
wxString ShippingPaymentCode(const wxString& paymentType);

class ShippingMaster {
public:
    // Loads the tables of "Shipping" ("Shipping.US" unless SHIPPING-US holds
    // NIL) found along DISTRIB-PATH of the program's interpreter, with the
    // type translations of its "TypeTransl/Translate.ini" when they load,
    // and selects "PICKUP". The tables' INI errors pass on. Its online
    // queries go out with the program's settings and form, its interpreter
    // errors are shown through the program's reporter.
    explicit ShippingMaster(OrderContext& program);
    ~ShippingMaster();
    ShippingMaster(const ShippingMaster&) = delete;
    ShippingMaster& operator=(const ShippingMaster&) = delete;

    // Recomputes when the profile's shipping address, own-account flag,
    // method (the override when set, "PICKUP" when empty) or payment type
    // changed, when the basket's (article id, count) pairs changed, or when
    // forced; without force an address lacking last name, postcode or
    // country is not priced. Price ok becomes the online step's result,
    // false when the table step failed. Errors of ARTICLES-PRICE-SUM and of
    // the queries' interpreter calls pass on.
    void UpdateIfChanged(bool force);
    // The table step: services on offer, weight, quote, delivery days (0 to
    // 0 outside 0-30), free shipping (never to AK HI PR VI MP FM AS GU MH
    // PW) and the insurance recommendation (basket over 999.9999 on the
    // KESWALD site; never cleared here). An interpreter error of the weight
    // is reported and gives false.
    bool Update();
    // The online step: nothing for an empty basket; cost 0 for PICKUP and
    // XXOTH; the shipper from the online service (or the service itself when
    // ONLINE-QUERY-SHIPPER-URL holds NIL); the online cost unless
    // ONLINE-QUERY-SHIPPING holds NIL, where the table cost stands (0 with
    // free shipping). A failed query is logged and gives false.
    bool RequeryOnline();
    // The arrival date for the delivery calendar: the ship date itself for
    // "PICKUP" (collected at the works the day it is ready); the ship date
    // plus a day for no shipper or "KUR"; while ONLINE-QUERY-ARRIVAL-TIME
    // holds NIL (no arrival service) the ship date plus the delivery days of
    // the tables, the shortest (the first of them, else the last) or with
    // latest the longest (the last of them, else the first); else the online
    // service's answer. Halvorn::Error (an empty message, errorText for the
    // customer) when there is no date: no delivery days, or an answer that
    // is no date.
    wxDateTime GetArrivalDate(const wxDateTime& shipDate, double orderAmount, wxString& errorText,
                              bool saturdayDelivery, bool latest = false);

    void SetMethodOverride(const wxString& method) { methodOverride_ = method; }

    double GetShippingCost() const { return cost_; }
    double GetShippingWeight() const { return weight_; }
    void GetDeliveryDays(int& from, int& to) const
    {
        from = daysFrom_;
        to = daysTo_;
    }
    const wxString& GetService() const { return service_; }
    const wxString& GetShipper() const { return shipper_; }
    bool IsPriceOk() const { return priceOk_; }
    bool IsFreeShippingGranted() const { return freeShipping_; }
    const wxArrayString& GetServiceNames() const { return serviceNames_; }
    const wxArrayString& GetServiceTitles() const { return serviceTitles_; }
    // The title of the service in use; empty when it is not on offer.
    wxString GetServiceTitle() const;
    bool IsInsuranceRecommended() const { return insuranceRecommended_; }
    void SetInsuranceRecommended(bool value) { insuranceRecommended_ = value; }
    bool IsInsurancePrompted() const { return insurancePrompted_; }
    void SetInsurancePrompted(bool value) { insurancePrompted_ = value; }
    // The shipping type translations (section "ShippingTypes"), or null.
    const Halvorn::IniFile* GetTranslations() const { return translations_.get(); }
    const ShippingTables& Tables() const { return *tables_; }
    // The carrier file of the installation's tables that could not be read
    // (the master then works without any carrier's tables); empty when they
    // all read.
    const wxString& UnreadableTables() const { return unreadableTables_; }

private:
    OrderContext& program_;
    Expr::Context& context_;
    std::vector<wxString> address_ = std::vector<wxString>(15);
    bool customerAccount_ = false;
    wxString service_;
    wxString paymentType_;
    std::vector<std::pair<wxString, std::int32_t>> basket_;
    wxString methodOverride_;
    std::unique_ptr<ShippingTables> tables_;
    wxString unreadableTables_;
    wxArrayString serviceNames_;
    wxArrayString serviceTitles_;
    int daysFrom_ = 0;
    int daysTo_ = 0;
    double cost_ = 0.0;
    double weight_ = 0.0;
    wxString shipper_;
    bool priceOk_ = false;
    bool freeShipping_ = false;
    bool insuranceRecommended_ = false;
    bool insurancePrompted_ = false;
    std::unique_ptr<Halvorn::IniFile> translations_;
};
