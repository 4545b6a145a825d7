// The online shipping queries: which shipper carries a freight category to
// the customer, what the basket's shipping costs and weighs, and when a
// parcel arrives. Each is one multipart form post to the address of an
// interpreter variable (ONLINE-QUERY-SHIPPER-URL, ONLINE-QUERY-SHIPPING-URL,
// ONLINE-QUERY-ARRIVAL-TIME), run on the user-interface thread; the reply is
// a short text of ";"-separated tokens, "ERROR..." for a refusal.
//
// Every attempt is bounded: the [Network] connect time-out and 30 s for the
// whole attempt, so a dead server does not hold the user interface. A failed
// attempt is made once more after 200 ms, with the reply emptied first.
#pragma once

#include <curl/curl.h>

#include <wx/string.h>

namespace Expr {
class BuiltinTable;
}
struct OrderContext;
struct OrderSettingsRecord;

// The whole time one attempt of a query may take, in seconds.
inline constexpr long kShippingQueryAttemptSeconds = 30;

// Each query reads the program's interpreter (the current profile, the
// basket, the URL variables), its settings (proxy, language) and its
// order form's shipping controls (none: boxes unticked, no account).

// The shipper code for the freight category, or empty with the reason in
// errorText (which is cleared first).
wxString OnlineQueryGetShipper(OrderContext& program, const wxString& freightCategory, wxString& errorText);

// Cost (currency units) and weight (grams) of shipping the basket to the
// current profile's shipping address with the freight category (the
// insurance box ticked first, on the KESWALD site, when the program's
// shipping master recommends insurance and has not asked). True also,
// with both 0 and nothing sent, when an address part, the freight category,
// the payment rule, the URL or the items text is missing. False with both 0
// and the reason in errorText (empty when the URL variable holds no
// STRING).
bool OnlineQueryShipping(OrderContext& program, const wxString& freightCategory, double& cost, double& weightGrams,
                         wxString& errorText);

// The arrival date text ("%Y-%m-%d") of a parcel handed to the shipper on
// the ship date, or empty with the reason in errorText. The weight and total
// are sent with a point as decimal separator whatever the locale.
wxString OnlineQueryGetArrival(OrderContext& program, const wxString& shipper, const wxString& shipDate,
                               bool saturdayDelivery, double weightGrams, double grandTotal, wxString& errorText);

// Applies the proxy of the settings to the transfer; with the proxy
// off, no proxy at all (not even one of the environment). False with
// "HTTP-Proxy ungültig." in errorText for a port that is no number below
// 65536. Releases nothing: the caller owns the transfer.
bool checkForProxy(const OrderSettingsRecord& settings, CURL* transfer, wxString& errorText);

// Enters QUERY-SHIPPING (): (ok cost weight error) of the cost query with
// the freight category "UPEV", and SHIPPING-PRICE-OK? (): T when the
// shipping master's last recomputation gave a usable price. Both act for
// the program context of their interpreter (OrderContextOf): without one
// the query fails with "internal error" and the price is not ok.
void RegisterShippingBuiltins(Expr::BuiltinTable& table);
