/*
 * Asks the installation's web services for the shipper, the shipping cost and the arrival date,
 * and gives the interpreter access to the cost query and the price state. Each query collects form
 * fields from the profile and other order data, takes its URL from an interpreter variable, posts
 * through PostForm and reads the reply as tokens parted by semicolons. A reply that starts with
 * "ERROR" or lacks a needed token counts as a failure. Failures come back as false or an empty
 * string, while a cost query with nothing to ask succeeds with cost and weight 0.
 */
#include "Shipping/ShippingQuery.h"

#include "Shipping/OrderContext.h"
#include "Shipping/OrderValues.h"
#include "Shipping/ShippingForm.h"
#include "Shipping/ShippingMaster.h"

#include "Basket/FailureDetail.h"
#include "Basket/OrderSettings.h"
#include "Basket/ProxySettings.h"
#include "Basket/UserProfile.h"

#include "Interpreter/Core/Builtins.h"
#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/List.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"

#include "IO/Orders/CurlTransfer.h"
#include "Other/ServiceSettings.h"
#include "Support/Expression.h"

#include <charconv>
#include <iterator>
#include <memory>
#include <vector>

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace {

// One field of the form to post. The name is kept as a bare pointer, so it must outlive the field;
// the queries use string literals.
struct FormField {
    const char* name;
    wxString value;
};

// The customer's text when a reply gives no usable shipper or cost, or when the item list has the
// wrong type. Transfer failures carry the library's reason instead.
wxString RefusalText()
{
    return wxGetTranslation(L"Ein Versand an die von Ihnen angegebene Adresse ist nicht möglich. Bitte wählen "
                            L"Sie einen anderen Versender, eine andere Versandart oder eine andere Lieferadresse.");
}

wxString FormatTransferError(const wxString& transferErrorText)
{
    return wxString::Format(wxGetTranslation(L"HTTP-Proxy angegeben? [CURL Fehler: %s]"),
                            FailureDetail(transferErrorText));
}

// Token n (from 0) of the reply split at every ";"; empty when missing.
wxString Token(const wxString& reply, std::size_t n)
{
    // For "12.5;0.8" and n = 1 the loop finds the separator at 4 and sets start to 5, so "0.8" is
    // returned. A missing token and an empty one look the same to the caller.
    std::size_t start = 0;
    for (std::size_t i = 0; i < n; ++i) {
        start = reply.find(';', start);
        if (start == wxString::npos)
            return wxString();
        ++start;
    }
    const std::size_t end = reply.find(';', start);
    return reply.Mid(start, end == wxString::npos ? wxString::npos : end - start);
}

double TokenNumber(const wxString& token)
{
    const wxCharBuffer bytes = token.mb_str(wxConvISO8859_1);
    // A token that yields no bytes in this encoding is parsed as empty text instead of passing a
    // null pointer on.
    return Halvorn::ParseDecimal(bytes.data() != nullptr ? bytes.data() : "");
}

// "firstname lastname", or empty without a last name.
wxString ShippingRecipientName(const UserProfile& profile)
{
    if (profile.shippingAddr.lastname.empty())
        return wxString();
    return profile.shippingAddr.firstname + " " + profile.shippingAddr.lastname;
}

// The location code the services expect for the production site; empty for a site that is neither
// of the two.
wxString SiteLocationCode(Expr::Context& context)
{
    if (SiteIs(context, u"DURNAT"))
        return "HVN";
    if (SiteIs(context, u"KESWALD"))
        return "PHX";
    return wxString();
}

// The number with that many decimals and a point, whatever the locale.
wxString FixedPoint(double value, int decimals)
{
    // A number too long for the buffer makes to_chars report an error and gives an empty text.
    // 1.25 with 3 decimals gives "1.250".
    char text[64];
    const std::to_chars_result result =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, decimals);
    return result.ec == std::errc() ? wxString(text, result.ptr - text) : wxString();
}

wxString WholeUnits(std::int64_t fixpoint)
{
    // The division cuts the fraction off and does not round: 1239999 gives "123".
    return wxString::Format("%lld", static_cast<long long>(fixpoint / 10000));
}

// The URL text of the variable, or null when it holds no STRING.
const std::u16string* UrlOf(Expr::Object* value)
{
    if (value == nullptr || !Expr::Is(value, Expr::kStringType))
        return nullptr;
    // This points into the interpreter's string object and copies nothing, so it is valid only
    // while that object lives unchanged.
    return &static_cast<Expr::StringObject*>(value)->text;
}

// Posts the fields as a multipart form: one attempt, and after a failure a
// second one 200 ms later with the reply emptied, with the proxy of the
// settings and the connection options of services. On failure errorText is
// the failure text followed by the transfer library's reason (or the proxy
// text) and the result false.
bool PostForm(const OrderSettingsRecord& settings, const ServiceSettingsRecord& services, const wxString& url,
              const std::vector<FormField>& fields, const wxString& failureText, wxString& reply, wxString& errorText)
{
    InitCurl();
    // The form outlives the transfer that uses it; both are released on
    // every way out, here and only here.
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form(nullptr, curl_mime_free);
    // Locals are destroyed in reverse order: declared after the form, the transfer is released
    // before it.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    if (!transfer) {
        errorText = failureText + FormatTransferError(curl_easy_strerror(CURLE_FAILED_INIT));
        return false;
    }
    form.reset(curl_mime_init(transfer.get()));
    for (const FormField& field : fields)
        AddFormText(form.get(), field.name, Utf8OrEmpty(field.value));

    ReplyBuffer buffer;
    // The limit is 1 << 20, that is 1048576 bytes of reply.
    buffer.limit = 1 << 20;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    SetConnectionOptions(transfer.get(), errorBuffer, services);
    // The time limit holds for each attempt, so a query can take up to twice this time plus the
    // pause between the attempts.
    curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT, kShippingQueryAttemptSeconds);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, CollectReply);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &buffer);
    curl_easy_setopt(transfer.get(), CURLOPT_MIMEPOST, form.get());
    // libcurl copies the URL, so the temporary string may end with this statement.
    curl_easy_setopt(transfer.get(), CURLOPT_URL, Utf8OrEmpty(url).c_str());
    // An invalid proxy port ends the query before anything is sent; errorText is then the proxy
    // text alone, without failureText.
    if (!checkForProxy(settings, transfer.get(), errorText))
        return false;

    CURLcode result = curl_easy_perform(transfer.get());
    if (result != CURLE_OK) {
        wxMilliSleep(200);
        // A reply broken off in the first attempt must not stand before the
        // second one.
        buffer.bytes.clear();
        // The same handle runs again, so the options and the form set above apply to this attempt
        // unchanged.
        result = curl_easy_perform(transfer.get());
    }
    if (result != CURLE_OK) {
        errorText = failureText + FormatTransferError(wxString::FromUTF8(curl_easy_strerror(result)));
        return false;
    }
    // Bytes that are not valid UTF-8 give an empty string, which the callers then treat as a reply
    // without its tokens.
    reply = wxString::FromUTF8(buffer.bytes.data(), buffer.bytes.size());
    return true;
}

// The address fields that the cost and the arrival query share.
std::vector<FormField> AddressFields(Expr::Context& context, const UserProfile& profile)
{
    const ProfileAddress& a = profile.shippingAddr;
    return {{"location", SiteLocationCode(context)},
            {"name", ShippingRecipientName(profile)},
            {"company", a.company},
            {"address1", a.street},
            {"address2", wxString()},
            {"postal", a.postcode},
            {"city", a.city},
            {"state", a.region},
            {"countryISO", a.country}};
}

wxString LanguageCode(const OrderSettingsRecord& settings)
{
    static const char* const codes[] = {"DE", "EN", "FR", "ES", "ES_MX"};
    const std::int32_t index = settings.SessionLanguageIndex;
    // The bounds must match the five entries of codes, 0 to 4. Another index is logged and sent as
    // "EN" instead of reading outside the array.
    if (index < 0 || index > 4) {
        wxLogError("OnlineQueryShipping(): Invalid language: %d", index);
        return "EN";
    }
    return codes[index];
}

// The current profile for a shipper or arrival query; null with errorText
// set when there is none (a value of CURRENT-PROFILE that is no profile is
// logged).
const UserProfile* QueryProfile(Expr::Context& context, wxString& errorText)
{
    const UserProfile* profile = CurrentProfile(context);
    if (profile == nullptr) {
        wxLogError("CURRENT-PROFILE is not a user profile (tyid = %lu)",
                   TypeNumber(context.FindValue(u"CURRENT-PROFILE")));
        errorText = "internal error: profile";
    }
    return profile;
}

// The non-empty URL of the variable for a shipper or arrival query; null,
// with the fault logged and errorText the query's invalid-URL text, when it
// holds no STRING or an empty one.
const std::u16string* QueryUrl(Expr::Context& context, const char* name, const wxString& invalidText,
                               wxString& errorText)
{
    Expr::Object* value = context.FindValue(Expr::ToUtf16(name));
    const std::u16string* url = UrlOf(value);
    if (url != nullptr && !url->empty())
        return url;
    // The two faults differ only in the log; the caller gets the same text for both.
    if (url == nullptr)
        wxLogError("%s is not a string (tyid = %lu).", name, TypeNumber(value));
    else
        wxLogError("%s is empty %s.", name, wxString());
    errorText = invalidText;
    return nullptr;
}

} // namespace

bool checkForProxy(const OrderSettingsRecord& settings, CURL* transfer, wxString& errorText)
{
    long port = 0;
    // The port is parsed only when the proxy is in use and a port is entered. Otherwise it stays
    // 0, and this 0 is what ApplyProxySettings receives.
    if (settings.UseHttpProxy && !settings.HttpProxyPort.empty() && !ParseProxyPort(settings.HttpProxyPort, port)) {
        wxLogError("%s", wxGetTranslation(L"Ungültige Portnummer für HTTP-Proxy"));
        errorText = wxGetTranslation(L"HTTP-Proxy ungültig.");
        return false;
    }
    ApplyProxySettings(settings, transfer, port);
    return true;
}

wxString OnlineQueryGetShipper(OrderContext& program, const wxString& freightCategory, wxString& errorText)
{
    // Cleared first because RequeryOnline takes a text left in errorText as a failure, even beside
    // a shipper.
    errorText.clear();
    Expr::Context* context = &program.interpreter;
    const UserProfile* profile = QueryProfile(*context, errorText);
    if (profile == nullptr)
        return wxString();
    const std::int64_t sum = BasketPriceSum(*context);
    const ShippingForm* form = program.shippingForm;
    wxString accountShipper;
    if (form != nullptr && form->IsOwnShipperAccountChecked()) {
        wxString account = form->GetShipperAccountText();
        account.Trim(true).Trim(false);
        // The length of the trimmed number decides: exactly 6 characters give the first shipper,
        // any other length, an empty field included, the second. With the box not ticked the field
        // is sent empty.
        accountShipper = account.length() == 6 ? "UPS" : "FEDEX";
    }
    const std::vector<FormField> fields = {{"freightCategory", freightCategory},
                                           {"location", SiteLocationCode(*context)},
                                           {"isCompany", profile->shippingAddr.company.empty() ? "N" : "Y"},
                                           {"amount", WholeUnits(sum)},
                                           {"countryISO", profile->shippingAddr.country},
                                           {"shippingAccountShipper", accountShipper}};
    const std::u16string* url =
        QueryUrl(*context, "ONLINE-QUERY-SHIPPER-URL",
                 wxGetTranslation(L"Ungültige URL. Konnte Versender aufgrund eines internen Fehlers nicht ermitteln."),
                 errorText);
    if (url == nullptr)
        return wxString();
    wxString reply;
    if (!PostForm(program.settings, program.programSettings.Services, Expr::ToWxString(*url), fields,
                  wxGetTranslation(L"Online-Abfrage des Versenders fehlgeschlagen. "), reply, errorText))
        return wxString();
    if (reply.StartsWith("ERROR")) {
        errorText = RefusalText();
        return wxString();
    }
    // Only the first token is used; what follows the first semicolon is ignored.
    const wxString shipper = Token(reply, 0);
    if (shipper.empty())
        errorText = RefusalText();
    return shipper;
}

bool OnlineQueryShipping(OrderContext& program, const wxString& freightCategory, double& cost, double& weightGrams,
                         wxString& errorText)
{
    errorText.clear();
    // Set to 0 at once, so that the early returns below, with true or false, never leave the
    // caller's old values in place.
    cost = 0.0;
    weightGrams = 0.0;
    Expr::Context* context = &program.interpreter;
    const std::int64_t sum = BasketPriceSum(*context);
    const wxString location = SiteLocationCode(*context);
    ShippingForm* form = program.shippingForm;
    const ShippingMaster* master = program.shipping.get();
    // This must come before the box is read below, so that the recommendation already counts in
    // this query's insurePkg. Once the prompted flag is set, the box is left as it is.
    if (form != nullptr && master != nullptr && SiteIs(*context, u"KESWALD") && master->IsInsuranceRecommended() &&
        !master->IsInsurancePrompted())
        form->SetInsuranceChecked(true);

    const UserProfile* profile = CurrentProfile(*context);
    if (profile == nullptr) {
        wxLogError("CURRENT-PROFILE is not a user profile (tyid = %lu)",
                   TypeNumber(context->FindValue(u"CURRENT-PROFILE")));
        errorText = "internal error";
        return false;
    }
    const ProfileAddress& address = profile->shippingAddr;
    const wxString paymentRule =
        profile->paymentType != nullptr ? Expr::ToWxString(profile->paymentType->name) : wxString();
    // Missing address data, service or payment type is no failure here: the result is true with
    // cost and weight 0, and RequeryOnline logs nothing.
    if (address.street.empty() || address.postcode.empty() || address.city.empty() || address.country.empty() ||
        freightCategory.empty() || paymentRule.empty())
        return true;

    const wxString language = LanguageCode(program.settings);
    const bool ownAccount = form != nullptr && form->IsOwnShipperAccountChecked();
    // The account text is sent as typed even when its box is not ticked; customShipper tells the
    // service which case it is.
    const wxString account = form != nullptr ? form->GetShipperAccountText() : wxString();
    const bool signature = form != nullptr && form->IsSignatureChecked();
    const bool insurance = form != nullptr && form->IsInsuranceChecked();

    Expr::Object* urlValue = context->FindValue(u"ONLINE-QUERY-SHIPPING-URL");
    const std::u16string* url = UrlOf(urlValue);
    if (url == nullptr) {
        wxLogError("ONLINE-QUERY-SHIPPING-URL is not a string (tyid = %lu).", TypeNumber(urlValue));
        return false;
    }
    // Unlike in QueryUrl, an empty URL is no fault here: there is nothing to ask, and the query
    // succeeds with zeros.
    if (url->empty())
        return true;
    Expr::Object* items = context->CallSymbol(context->Intern(u"ARTICLES-FORMAT-SHIPPING-ITEMS-STRING"), {});
    // No items also means nothing to ask. This is tested before the type, because NIL is a valid
    // answer of the function and not a string.
    if (items == nullptr || items == Expr::NIL)
        return true;
    // The cast to StringObject below is valid only after this test.
    if (!Expr::Is(items, Expr::kStringType)) {
        wxLogError("OnlineQueryShipping(): ARTICLES-FORMAT-SHIPPING-ITEMS-STRING must yield a string or NIL.");
        errorText = RefusalText();
        return false;
    }

    std::vector<FormField> fields = AddressFields(*context, *profile);
    fields.push_back({"freightCategory", freightCategory});
    fields.push_back({"items", Expr::ToWxString(static_cast<Expr::StringObject*>(items)->text)});
    fields.push_back({"paymentrule", paymentRule});
    fields.push_back({"language", language});
    fields.push_back({"customShipper", ownAccount ? "y" : "n"});
    fields.push_back({"customShipperAcct", account});
    fields.push_back({"signReq", signature ? "y" : "n"});
    fields.push_back({"insurePkg", insurance ? "y" : "n"});
    // The basket sum is sent in whole currency units whether or not insurance is chosen; insurePkg
    // carries the choice.
    fields.push_back({"insuranceValue", WholeUnits(sum)});

    wxString reply;
    if (!PostForm(program.settings, program.programSettings.Services, Expr::ToWxString(*url), fields,
                  wxGetTranslation(L"Online-Abfrage der Versandkosten fehlgeschlagen. "), reply, errorText))
        return false;
    if (reply.StartsWith("ERROR")) {
        errorText = RefusalText();
        return false;
    }
    const wxString costToken = Token(reply, 0);
    const wxString weightToken = Token(reply, 1);
    // Cost and weight are both needed, so a reply with only one token, such as "12.5", is refused.
    if (costToken.empty() || weightToken.empty()) {
        errorText = RefusalText();
        return false;
    }
    const double replyCost = TokenNumber(costToken);
    const double replyWeight = TokenNumber(weightToken);
    // A weight of 0 makes the reply unusable, whereas a cost of 0 is accepted.
    if (replyWeight == 0.0) {
        errorText = RefusalText();
        return false;
    }
    // The outputs are assigned only after the last check, so a refused reply leaves both at 0. The
    // service answers in kilograms: 0.8 becomes 800 grams.
    cost = replyCost;
    weightGrams = replyWeight * 1000.0;
    return true;
}

wxString OnlineQueryGetArrival(OrderContext& program, const wxString& shipper, const wxString& shipDate,
                               bool saturdayDelivery, double weightGrams, double grandTotal, wxString& errorText)
{
    errorText.clear();
    Expr::Context* context = &program.interpreter;
    const UserProfile* profile = QueryProfile(*context, errorText);
    if (profile == nullptr)
        return wxString();
    std::vector<FormField> fields = AddressFields(*context, *profile);
    // This carries the shipper found by the shipper query, not the service the customer chose.
    fields.push_back({"freightCategory", shipper});
    fields.push_back({"saturdayDelivery", saturdayDelivery ? "Y" : "N"});
    // Always with a point, without touching the process's locale, which the
    // upload thread may be using.
    fields.push_back({"weightInKg", FixedPoint(weightGrams / 1000.0, 3)});
    // Weight and total go out as fixed text: 1250 grams as "1.250" kilograms, a total of 49.9 as
    // "49.90".
    fields.push_back({"grandTotal", FixedPoint(grandTotal, 2)});
    fields.push_back({"datePromised", shipDate});

    // This variable is switch and URL in one: while it holds NIL, GetArrivalDate answers from the
    // tables and does not come here; any other value must be the URL.
    const std::u16string* url =
        QueryUrl(*context, "ONLINE-QUERY-ARRIVAL-TIME",
                 wxGetTranslation(L"Ungültige URL. Konnte Zustelltag aufgrund eines internen Fehlers nicht ermitteln."),
                 errorText);
    if (url == nullptr)
        return wxString();
    const wxString failure = wxGetTranslation(L"Online-Abfrage des Zustelltages fehlgeschlagen.");
    wxString reply;
    if (!PostForm(program.settings, program.programSettings.Services, Expr::ToWxString(*url), fields, failure, reply,
                  errorText))
        return wxString();
    if (reply.StartsWith("ERROR")) {
        errorText = failure;
        return wxString();
    }
    // The token is returned as text without a check of its form; GetArrivalDate parses it and
    // rejects what is no date.
    const wxString arrival = Token(reply, 0);
    if (arrival.empty())
        errorText = failure;
    return arrival;
}

void RegisterShippingBuiltins(Expr::BuiltinTable& table)
{
    table.AddNative(u"QUERY-SHIPPING", u"()", [](Expr::Context& context) -> Expr::Object* {
        double cost = 0.0;
        double weight = 0.0;
        // Preset for the case without a program: the query, which would clear the text, is then
        // not called.
        wxString errorText = "internal error";
        OrderContext* program = OrderContextOf(context);
        // The figures go only to the interpreter's caller, and the master's cost and weight stay
        // unchanged. The query may still tick the insurance box of the form.
        const bool ok = program != nullptr && OnlineQueryShipping(*program, "UPEV", cost, weight, errorText);
        // The list holds success, cost, weight in grams and error text. The cost becomes a count
        // of ten-thousandths with the rest cut off: 12.5 gives 125000.
        return Expr::MakeList(4, Expr::Truth(ok), Expr::NewFixpoint(static_cast<std::int64_t>(cost * 10000.0)),
                              Expr::NewFloat(weight), Expr::NewString(Expr::ToUtf16(errorText)));
    });
    table.AddNative(u"SHIPPING-PRICE-OK?", u"()", [](Expr::Context& context) -> Expr::Object* {
        // Reports the outcome of the last update without starting a new one; with no program or no
        // master the answer is false.
        const OrderContext* program = OrderContextOf(context);
        const ShippingMaster* master = program != nullptr ? program->shipping.get() : nullptr;
        return Expr::Truth(master != nullptr && master->IsPriceOk());
    });
    table.MarkKeepingNothing({u"SHIPPING-PRICE-OK?"});
}
