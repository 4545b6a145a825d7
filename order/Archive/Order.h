// The order as it leaves the program: what the archive writer and the upload
// take of the basket, the customer profile, the shipping, the order form and
// the order server, read from the interpreter once, by MakeOrder, on the
// window's thread. It holds texts and numbers only, no interpreter object,
// so that it may go to another thread and stays as it was made whatever the
// interpreter does afterwards.
#pragma once

#include "Archive/OrderFormData.h"
#include "Basket/UserProfile.h"

#include <cstdint>
#include <optional>
#include <vector>

#include <wx/string.h>

namespace Expr {
class Context;
} // namespace Expr

// A file that goes into the archive with a position or with the order.
struct OrderAttachment {
    wxString path;
    wxString comment;
    wxString type;
};

// A parameter of an article that the order server gets (its property EXPORT
// set): its name and its value as the order writes it.
struct OrderParameter {
    wxString name;
    wxString text;
};

// One row of the basket.
struct OrderPosition {
    wxString articleId;
    wxString nameDe;
    wxString nameEn;
    // A panel (its parameter FRONTPANEL set), else a catalogue article.
    bool isPanel = false;
    // FRONTPANEL-PATHNAME and PLW-USER-REMARK, each empty when it holds no
    // string.
    wxString panelPath;
    wxString remark;
    std::int32_t quantity = 0;
    // ARTICLE-PRICE of one piece, in ten-thousandths.
    std::int64_t unitPrice = 0;
    // ARTICLE-REBATE-% for the quantity, in thousandths of a percent.
    std::int64_t discount = 0;
    // The exported parameters in the article's order.
    std::vector<OrderParameter> parameters;
    // ATTACHED-FILES, in its order.
    std::vector<OrderAttachment> attachments;
};

// How the customer pays: the profile's payment type and the data of a card
// or a direct debit.
struct OrderPayment {
    // The name of the payment type's symbol ("CC", "BE", ...), empty without
    // one.
    wxString type;
    // The third text of the list GET-CARD gives for the card's issuer; read
    // only for a card away from the home site DURNAT.
    wxString cardType;
    wxString cardNo;
    wxString cardCcv;
    wxString cardHolder;
    std::int32_t cardMonth = 1;
    std::int32_t cardYear = 0;
    ProfileAddress cardAddress;
    wxString bankHolder;
    wxString bankBic;
    wxString bankIban;
};

// The customer of the profile CURRENT-PROFILE: the addresses, the payment
// and the shipping chosen.
struct OrderCustomer {
    ProfileAddress shipping;
    ProfileAddress billing;
    ProfileAddress technical;
    // The profile's shippingUseBillingAddr and techUseShippingAddr.
    bool billingSameAsShipping = true;
    bool technicalSameAsShipping = true;
    OrderPayment payment;
    wxString shippingMethod;
    // The customer's own account with the carrier, when it is used.
    wxString shippingAccount;
    bool useShippingAccount = false;
};

struct Order {
    // None when CURRENT-PROFILE holds no profile; no order is written then,
    // and the fields from the manufacturing days on stay as they are.
    std::optional<OrderCustomer> customer;
    // The name of SITE's symbol, empty without one.
    wxString site;
    // LANGUAGEUSER as a code ("DE", "EN", "FR", "ES", "ES_MX"), empty for any
    // other value; and that value as the interpreter prints it.
    wxString languageCode;
    wxString languageSetting;
    // MANUFACTURING-DAYS, 0 when unbound.
    std::int32_t manufacturingDays = 0;
    // TAX-EXEMPT? holds T.
    bool taxExempt = false;
    // The basket's rows, in its order, without the placeholder rows of the
    // order's own files; none when BASKET holds no list. A catalogue row at
    // a site that is neither DURNAT nor KESWALD is the last, unpriced: no
    // order is written of it.
    std::optional<std::vector<OrderPosition>> positions;
    // The files of the order itself, those of the last placeholder row
    // "~~dummy-article~~".
    std::vector<OrderAttachment> attachments;
    // The order form's values; the promotion code is PROMOTION-CODE when
    // PROMOTION-DISCOUNT holds a number, else empty.
    OrderFormData form;
    // UPLOAD-URL, none when it holds no string.
    std::optional<wxString> uploadUrl;
    // The upload certificate "upload.pub" the order is encrypted for, as
    // found in DISTRIB-PATH; empty when none is found or DISTRIB-PATH holds
    // no list.
    wxString uploadCertificate;
};

// The order of the interpreter's current state with the order form's values
// (whose promotion code it replaces). Throws the interpreter's errors:
// "Malformed basket article entry list." for a basket row that is none, and
// those of ARTICLE-PRICE, ARTICLE-REBATE-%, GET-CARD, of a quantity or of
// MANUFACTURING-DAYS that is no number, and of a DISTRIB-PATH list with an
// element that is no string.
Order MakeOrder(Expr::Context& context, const OrderFormData& form);
