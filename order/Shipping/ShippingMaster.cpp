/*
 * Keeps one shipping state for the current order and recomputes it when its inputs change.
 * UpdateIfChanged compares profile and basket with the copies kept from earlier calls; on a change
 * Update prices from the tables, and only if that succeeds may RequeryOnline put the online
 * shipper, cost and weight in their place. The steps need this order, because the second builds on
 * the cost and the free-shipping flag that the first leaves. GetArrivalDate works from the
 * shipper, weight, cost and delivery days that these steps left behind.
 */
#include "Shipping/ShippingMaster.h"

#include "Shipping/OrderContext.h"
#include "Shipping/OrderValues.h"
#include "Shipping/PostcodePlace.h"
#include "Shipping/ShippingQuery.h"

#include "Articles/Article.h"
#include "Articles/Paths.h"
#include "Basket/ArticlesList.h"
#include "Basket/Basket.h"
#include "Basket/UserProfile.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"

#include "Support/Goof.h"
#include "Support/IniFile.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace {

// Where free shipping of a promotion never applies: Alaska, Hawaii, Puerto
// Rico, the Virgin Islands, the Northern Mariana Islands, Micronesia,
// American Samoa, Guam, the Marshall Islands and Palau.
constexpr const char* kRemoteRegions[] = {"AK", "HI", "PR", "VI", "MP", "FM", "AS", "GU", "MH", "PW"};

// The 15 shipping address fields of the profile.
std::vector<wxString> AddressOf(const UserProfile& profile)
{
    // The fields are read through pointers to members, so a field's position in the result is its
    // position in kFields; the index constants below rely on that.
    std::vector<wxString> fields;
    for (wxString ProfileAddress::*field : ProfileAddress::kFields)
        fields.push_back(profile.shippingAddr.*field);
    return fields;
}

// The (article id, count) pairs of the basket's entries.
std::vector<std::pair<wxString, std::int32_t>> BasketPairs(Expr::Context& context)
{
    std::vector<std::pair<wxString, std::int32_t>> pairs;
    const std::optional<ArticlesList> basket = GetBasketList(context);
    if (!basket)
        return pairs;
    // An entry without an article stays in the list with an empty id, so adding or removing one
    // still counts as a change of the basket.
    for (const ArticlesEntry& entry : basket->Entries())
        pairs.emplace_back(entry.article != nullptr ? entry.article->id : wxString(), entry.quantity);
    return pairs;
}

// The hourglass on the application's top window while it lives.
class WaitCursor {
public:
    WaitCursor()
    {
        // Without a GUI application or a top window busy_ stays empty, and there is no cursor to
        // restore at the end.
        const auto* app = dynamic_cast<wxApp*>(wxAppConsole::GetInstance());
        if (app != nullptr && app->GetTopWindow() != nullptr)
            busy_.emplace();
    }

private:
    std::optional<wxBusyCursor> busy_;
};

// Positions in ProfileAddress::kFields and so in address_; they must be adapted when the order of
// that list changes.
constexpr std::size_t kLastName = 1, kPostcode = 5, kCountry = 7;

} // namespace

wxString ShippingPaymentCode(const wxString& paymentType)
{
    static const std::pair<const char*, const char*> codes[] = {
        {"CC", "KK"}, {"PP", "VK"}, {"IN", "RE"}, {"BE", "BE"}, {"CA", "CA"}};
    for (const auto& [type, code] : codes)
        if (paymentType == type)
            return code;
    return wxString();
}

ShippingMaster::ShippingMaster(OrderContext& program) : program_(program), context_(program.interpreter)
{
    Expr::Context& context = context_;
    const wxString name = HoldsNil(context, u"SHIPPING-US") ? "Shipping" : "Shipping.US";
    const wxString folder = DistribFindSubdir(context, name);
    const wxString translations = folder + "TypeTransl" + wxFileName::GetPathSeparator() + "Translate.ini";
    if (!folder.empty() && wxFileName::FileExists(translations)) {
        // Translations are optional: a file that does not load leaves the pointer null, and the
        // tables are loaded all the same.
        try {
            translations_ = std::make_unique<Halvorn::IniFile>(translations, wxConvUTF8);
        } catch (const Halvorn::Goof&) {
            translations_.reset();
        }
    }
    try {
        tables_ = std::make_unique<ShippingTables>(folder);
    } catch (const Halvorn::Goof&) {
        // Tables that do not read leave the program without the carriers'
        // services (the customer may still pick the order up); the first
        // carrier file that fails is named to the customer.
        unreadableTables_ = folder;
        wxArrayString files;
        wxDir::GetAllFiles(folder, &files, "*.ini", wxDIR_FILES);
        // Sorted so that the file named to the customer does not depend on the order in which the
        // directory is read.
        files.Sort();
        for (const wxString& file : files) {
            try {
                ShippingCarrier::Load(file);
            } catch (const Halvorn::Goof&) {
                // Replaces the folder name set above, which stays when each carrier file loads on
                // its own.
                unreadableTables_ = file;
                break;
            }
        }
        // Keeps tables_ non-null after a failure; Tables() and the steps below dereference it
        // without a test.
        tables_ = std::make_unique<ShippingTables>(wxString());
    }
    tables_->SetDestination(wxString(), wxString());
    tables_->FindService("PICKUP");
}

// Defined here, where Halvorn::IniFile is a complete type, as the unique_ptr to it needs for its
// deletion; the header only declares that class.
ShippingMaster::~ShippingMaster() = default;

void ShippingMaster::UpdateIfChanged(bool force)
{
    UserProfile* profile = CurrentProfile(context_);
    if (profile == nullptr)
        return;
    std::vector<wxString> address = AddressOf(*profile);
    wxString method;
    if (!methodOverride_.empty()) {
        method = methodOverride_;
        // The override is written into the profile, so it remains the customer's method even after
        // methodOverride_ is emptied.
        profile->shippingMethod = methodOverride_;
    } else {
        method = profile->shippingMethod;
    }
    // This default stays local: the profile's empty method is not overwritten.
    if (method.empty())
        method = "PICKUP";
    const wxString payment =
        profile->paymentType != nullptr ? Expr::ToWxString(profile->paymentType->name) : wxString();

    bool changed = force;
    if (address != address_ || profile->shippingCustIdEnabled != customerAccount_ || method != service_ ||
        payment != paymentType_) {
        // The copies are stored even if the address proves incomplete below. Filling in the
        // missing field changes the address again, so the later call still sees a change and
        // computes the price.
        address_ = std::move(address);
        customerAccount_ = profile->shippingCustIdEnabled;
        service_ = method;
        paymentType_ = payment;
        changed = true;
    }
    if (!force &&
        (address_[kLastName].empty() || address_[kPostcode].empty() || address_[kCountry].empty() || service_.empty()))
        return;
    std::vector<std::pair<wxString, std::int32_t>> basket = BasketPairs(context_);
    // Compared only once the address is complete or the call is forced, so a basket change made
    // before that is still noticed later.
    if (basket != basket_) {
        basket_ = std::move(basket);
        changed = true;
    }
    if (!changed)
        return;

    const WaitCursor wait;
    // The short circuit keeps RequeryOnline from setting an online cost where the table step has
    // refused one.
    priceOk_ = Update() && RequeryOnline();
}

bool ShippingMaster::Update()
{
    UserProfile* profile = CurrentProfile(context_);
    tables_->SetDestination(address_[kCountry], DestinationPostcode(address_[kCountry], address_[kPostcode]));
    // GetServiceTitle pairs names and titles by index, so both lists are filled for the same
    // destination and with the same account flag.
    tables_->ListServiceNames(&serviceNames_, customerAccount_);
    tables_->ListServiceTitles(&serviceTitles_, customerAccount_);
    tables_->FindService(service_);
    const wxString paymentCode = ShippingPaymentCode(paymentType_);

    double weight = 0.0;
    try {
        Expr::Object* result = context_.CallSymbol(context_.Intern(u"CALCULATED-SHIPPING-WEIGHT"), {Expr::NIL});
        // NIL and other results that are no number are thrown as an interpreter error, to be
        // reported by the handler below like an error raised inside the function.
        if (result == nullptr || !(Expr::Is(result, Expr::kIntegerType) || Expr::Is(result, Expr::kFloatType) ||
                                   Expr::Is(result, Expr::kFixpointType)))
            throw Expr::EvalError(u"ShippingMaster::Update(): CALCULATED-SHIPPING-WEIGHT must yield a number.");
        weight = context_.todouble(result);
    } catch (const Expr::Exn& error) {
        program_.ReportError(error);
        return false;
    }

    // A postcode the tables do not place gets no parcel price: the page says
    // why, and no cost of another place stands beside it.
    if (!address_[kPostcode].empty() && !PlacesParcel(tables_.get(), address_[kCountry], address_[kPostcode]) &&
        service_ != "PICKUP" && service_ != "XXOTH") {
        cost_ = 0.0;
        freeShipping_ = false;
        daysFrom_ = daysTo_ = 0;
        weight_ = weight;
        return false;
    }
    // The weight goes in as a whole number of hundredths, with the rest cut off: 250.5 becomes
    // 25050.
    const ShippingQuote quote =
        tables_->QuoteSelected(static_cast<std::int32_t>(weight * 100.0), paymentCode, 0, customerAccount_);
    // Both ends must lie within 0 to 30, otherwise both are dropped: a quote of 2 to 45 days gives
    // 0 and 0, not 2 and 0.
    if (quote.timeFrom >= 0 && quote.timeFrom <= 30 && quote.timeTo >= 0 && quote.timeTo <= 30) {
        daysFrom_ = quote.timeFrom;
        daysTo_ = quote.timeTo;
    } else {
        daysFrom_ = daysTo_ = 0;
    }

    // The quote counts in thousandths of the currency unit, so 12500 becomes 12.5; a negative cost
    // counts as 0.
    const double quoted = quote.cost < 0 ? 0.0 : quote.cost / 1000.0;
    freeShipping_ = false;
    cost_ = quoted;
    // Both variables must hold the symbol T itself; another value that is not NIL grants nothing.
    // The quoted service must allow free shipping as well.
    if (context_.FindValue(u"PROMOTION-CODE-VALID") == Expr::T &&
        context_.FindValue(u"PROMOTION-FREE-SHIPPING") == Expr::T && quote.freeShippingAllowed) {
        // The region list applies only to addresses in the US. Without a profile the address
        // counts as not remote.
        const bool remote = profile != nullptr && profile->shippingAddr.country == "US" &&
                            std::any_of(std::begin(kRemoteRegions), std::end(kRemoteRegions),
                                        [&](const char* region) { return profile->shippingAddr.region == region; });
        if (!remote) {
            freeShipping_ = true;
            cost_ = 0.0;
        }
    }
    weight_ = weight;

    // The sum counts ten-thousandths, so the condition holds from 10000000, that is 1000.0000,
    // upward.
    if (BasketPriceSum(context_) > 9999999 && SiteIs(context_, u"KESWALD"))
        insuranceRecommended_ = true;
    return true;
}

bool ShippingMaster::RequeryOnline()
{
    // With an empty basket nothing is asked, and the figures of the table step stand.
    if (GetBasketEntryCounter(context_) == 0)
        return true;
    if (service_ == "XXOTH" || service_ == "PICKUP") {
        cost_ = 0.0;
        // The empty shipper also makes GetArrivalDate answer "XXOTH" with the next day instead of
        // asking the online service.
        shipper_.clear();
        return true;
    }
    if (HoldsNil(context_, u"ONLINE-QUERY-SHIPPER-URL")) {
        shipper_ = service_;
    } else {
        wxString errorText;
        shipper_ = OnlineQueryGetShipper(program_, service_, errorText);
        // Either sign counts as failure: no shipper, or an error text beside one.
        if (shipper_.empty() || !errorText.empty()) {
            wxLogError("%s", wxGetTranslation(L"Versender konnte nicht ermittelt werden: \n") + errorText);
            return false;
        }
    }
    // Without an online cost query the tables' cost stands (Update made it
    // 0 where free shipping was granted).
    if (HoldsNil(context_, u"ONLINE-QUERY-SHIPPING"))
        return true;
    // Tested before the cost query, so that an online cost cannot replace the 0 granted by the
    // promotion; the weight stays that of the table step.
    if (freeShipping_) {
        cost_ = 0.0;
        return true;
    }
    double cost = 0.0;
    double weight = 0.0;
    wxString errorText;
    // True may also come with cost and weight 0, when the query found nothing to ask; these zeros
    // then replace the table figures.
    if (OnlineQueryShipping(program_, shipper_, cost, weight, errorText)) {
        const UserProfile* profile = CurrentProfile(context_);
        weight_ = weight;
        // With the customer's own account enabled the cost is 0, while the online weight is still
        // taken over.
        cost_ = profile != nullptr && profile->shippingCustIdEnabled ? 0.0 : cost;
        return true;
    }
    wxLogError("%s", wxGetTranslation(L"Versandkosten konnten nicht ermittelt werden: \n") + errorText);
    cost_ = weight_ = 0.0;
    shipper_.clear();
    return false;
}

wxDateTime ShippingMaster::GetArrivalDate(const wxDateTime& shipDate, double orderAmount, wxString& errorText,
                                          bool saturdayDelivery, bool latest)
{
    // A collection takes no transit: the order is there the day it is made.
    if (service_ == "PICKUP")
        return shipDate;
    if (shipper_.empty() || shipper_ == "KUR")
        return shipDate + wxDateSpan::Day();
    // An installation without an arrival service gives the arrival by the
    // tables' delivery days of the service: its shortest transit for the
    // earliest arrival, its longest for the latest.
    if (HoldsNil(context_, u"ONLINE-QUERY-ARRIVAL-TIME")) {
        // A missing end is filled from the other: 0 and 3 give 3 for both questions, 2 and 4 give
        // 2 and 4. With 3 and 0 the maximum keeps the latest arrival at 3 instead of 0.
        const int shortest = daysFrom_ > 0 ? daysFrom_ : daysTo_;
        const int days = latest ? std::max(shortest, daysTo_) : shortest;
        if (days > 0)
            return shipDate + wxDateSpan::Days(days);
        errorText = wxGetTranslation(L"Für diese Versandart ist kein Liefertermin bekannt.");
        throw Halvorn::Error(wxString(), errorText);
    }
    // The total sent is the order amount plus the shipping cost of the last update, so the cost
    // has to be current before this call.
    const wxString answer = OnlineQueryGetArrival(program_, shipper_, shipDate.Format("%Y-%m-%d"), saturdayDelivery,
                                                  weight_, orderAmount + cost_, errorText);
    wxDateTime date;
    wxString::const_iterator end;
    // ParseFormat stops behind the date it has read, so the test of end rejects an answer with
    // further text after it.
    if (!answer.empty() && date.ParseFormat(answer, "%Y-%m-%d", &end) && end == answer.end())
        return date;
    throw Halvorn::Error(wxString(), errorText);
}

wxString ShippingMaster::GetServiceTitle() const
{
    const int index = serviceNames_.Index(service_);
    // The index comes from the list of names, so it is checked against the size of the list of
    // titles before it is used there.
    if (index == wxNOT_FOUND || index >= static_cast<int>(serviceTitles_.size()))
        return wxString();
    return serviceTitles_[index];
}
