// The order value made of the interpreter's state: the reads follow the
// order in which the archive's description takes them, so that a business
// rule that fails or changes something meets the same state as before.
#include "Archive/Order.h"

#include "Articles/Article.h"
#include "Articles/Paths.h"
#include "Basket/Basket.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/List.h"
#include "Interpreter/Core/Number.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Syntax/Printer.h"
#include "Interpreter/Text/Text.h"

#include <cmath>
#include <utility>

namespace {

// MakeOrder makes no position of a row with this article id; only the files attached to the
// article are used.
constexpr const char* kDummyArticle = "~~dummy-article~~";

// Null and values of another type give the empty text, so callers can pass an unbound variable and
// compare the result with names straight away.
wxString SymbolName(Expr::Object* o)
{
    if (o == nullptr || !Expr::Is(o, Expr::kSymbolType))
        return wxString();
    return Expr::ToWxString(static_cast<Expr::Symbol*>(o)->name);
}

// Null counts as no number, which lets MakeOrder pass the value of an unbound PROMOTION-DISCOUNT.
bool IsNumber(const Expr::Object* o)
{
    return o != nullptr &&
           (Expr::Is(o, Expr::kIntegerType) || Expr::Is(o, Expr::kFloatType) || Expr::Is(o, Expr::kFixpointType));
}

// The language's code; empty for anything but the five language symbols.
wxString LanguageCode(Expr::Object* language)
{
    const std::pair<const char*, const char*> codes[] = {
        {"DEUTSCH", "DE"}, {"ENGLISH", "EN"}, {"FRANCAIS", "FR"}, {"ESPANOL", "ES"}, {"ESPANOLMX", "ES_MX"}};
    // A null language or one that is no symbol gives an empty name here, which matches no entry of
    // the table.
    const wxString name = SymbolName(language);
    for (const auto& [symbol, code] : codes)
        if (name == symbol)
            return code;
    return wxString();
}

// A number's text with "." as its decimal point in any locale.
wxString PointDecimal(const wxString& text)
{
    wxString result = text;
    result.Replace(",", ".");
    return result;
}

wxString FormatText(const char16_t* format, Expr::Object* value)
{
    return Expr::ToWxString(Expr::FormatToString(format, {value})->text);
}

// A percentage in thousandths, any fraction of a thousandth dropped.
std::int64_t Thousandths(Expr::Context& context, Expr::Object* value)
{
    // A fixpoint counts ten-thousandths, so 2.9 is 29000 and becomes 2900; the integer division
    // drops the last digit, 29999 giving 2999.
    if (Expr::Is(value, Expr::kFixpointType))
        return static_cast<Expr::Fixpoint*>(value)->value / 10;
    // Widened to 64 bits before the multiplication, so that the product is not formed in a
    // narrower type: 3 becomes 3000.
    if (Expr::Is(value, Expr::kIntegerType))
        return static_cast<std::int64_t>(static_cast<Expr::Integer*>(value)->value) * 1000;
    // The binary form of a decimal such as 2.9 lies a hair below it: the
    // product is taken to nine decimals before the fraction is dropped.
    const double scaled = context.todouble(value) * 1000.0;
    // A real fraction survives the rounding and is still dropped: 2.8999 scales to 2899.9 and
    // gives 2899.
    return static_cast<std::int64_t>(std::trunc(std::round(scaled * 1e9) / 1e9));
}

// The files of the article's ATTACHED-FILES, each a list of its path, its
// comment and its type (a text that is missing or no string is empty).
std::vector<OrderAttachment> Attachments(const Article& article, Expr::Symbol* attached)
{
    std::vector<OrderAttachment> files;
    // NIL or any other value that is no list ends the loop at once and gives no files.
    for (Expr::Object* cell = article.GetParameterValue(attached); Expr::IsCons(cell); cell = Expr::Cdr(cell)) {
        Expr::Object* file = Expr::Car(cell);
        wxString texts[3];
        // The walk ends with a short entry and the remaining texts stay empty: a list of only a
        // path gives that path and two empty texts. Elements after the third are ignored.
        for (int i = 0; i < 3 && Expr::IsCons(file); ++i, file = Expr::Cdr(file))
            texts[i] = IsString(Expr::Car(file)) ? TextOf(Expr::Car(file)) : wxString();
        files.push_back({texts[0], texts[1], texts[2]});
    }
    return files;
}

// Copies the profile's values out, so that the order keeps no pointer to the profile. The
// interpreter is called only for the card type, and an error there leaves through MakeOrder.
OrderCustomer Customer(Expr::Context& context, const UserProfile& profile, const wxString& site)
{
    OrderCustomer customer;
    customer.shipping = profile.shippingAddr;
    customer.billing = profile.billingAddr;
    customer.technical = profile.techAddr;
    customer.billingSameAsShipping = profile.shippingUseBillingAddr;
    customer.technicalSameAsShipping = profile.techUseShippingAddr;
    customer.shippingMethod = profile.shippingMethod;
    customer.shippingAccount = profile.shippingCustId;
    customer.useShippingAccount = profile.shippingCustIdEnabled;
    OrderPayment& payment = customer.payment;
    payment.type = SymbolName(profile.paymentType);
    // WriteOrder writes the card's attributes under the same condition; a change to one of the two
    // tests needs the other changed as well.
    if (payment.type == "CC" && site != "DURNAT") {
        Expr::Object* card = context.CallSymbol(context.Intern(u"GET-CARD"),
                                                {profile.CC_issuer != nullptr ? profile.CC_issuer : Expr::NIL});
        // Each cell is tested before the next step is taken, so a result that is no list, or has
        // fewer than three elements, gives null instead of a Car or Cdr of something that is no
        // cons.
        Expr::Object* third =
            Expr::IsCons(card) && Expr::IsCons(Expr::Cdr(card)) && Expr::IsCons(Expr::Cdr(Expr::Cdr(card)))
                ? Expr::Car(Expr::Cdr(Expr::Cdr(card)))
                : nullptr;
        payment.cardType = IsString(third) ? TextOf(third) : wxString();
    }
    // Card and bank data are copied whatever the payment type is; WriteOrder picks the ones that
    // belong to the type.
    payment.cardNo = profile.CC_cardNo;
    payment.cardMonth = profile.CC_validityMonth;
    payment.cardYear = profile.CC_validityYear;
    payment.cardCcv = profile.CC_ccv;
    payment.cardHolder = profile.CC_holder;
    payment.cardAddress = profile.CC_Addr;
    payment.bankHolder = profile.DD_holder;
    payment.bankBic = profile.DD_bic;
    payment.bankIban = profile.DD_iban;
    return customer;
}

} // namespace

// Fills the order from top to bottom, and each early return leaves the later fields at their
// defaults. WriteOrder tells these cases apart: it throws without a customer and returns false
// without positions or at an unpriced catalogue row.
Order MakeOrder(Expr::Context& context, const OrderFormData& form)
{
    Order order;
    // The whole form is copied first, because the promotion code in the copy is replaced right
    // after.
    order.form = form;
    Expr::Object* code = context.FindValue(u"PROMOTION-CODE");
    order.form.PromotionCode =
        IsNumber(context.FindValue(u"PROMOTION-DISCOUNT")) && IsString(code) ? TextOf(code) : wxString();
    if (Expr::IsCons(context.FindValue(u"DISTRIB-PATH")))
        order.uploadCertificate = DistribFindFile(context, "upload.pub");
    Expr::Object* url = context.FindValue(u"UPLOAD-URL");
    if (IsString(url))
        order.uploadUrl = TextOf(url);
    Expr::Object* language = context.FindValue(u"LANGUAGEUSER");
    order.languageCode = LanguageCode(language);
    // The printed value is filled in only when no code matched; for a known language it stays
    // empty. An unbound variable is printed as NIL.
    if (order.languageCode.empty())
        order.languageSetting = Expr::ToWxString(Expr::WriteToString(language != nullptr ? language : Expr::NIL)->text);

    UserProfile* profile = AsUserProfile(context.FindValue(u"CURRENT-PROFILE"));
    // Read before the profile is tested, so the site is set even in an order without a customer.
    order.site = SymbolName(context.FindValue(u"SITE"));
    if (profile == nullptr)
        return order; // no order is written of it
    Expr::Object* days = context.FindValue(u"MANUFACTURING-DAYS");
    order.manufacturingDays = days == nullptr ? 0 : context.tolong(days);
    // Only the symbol T itself counts; any other value, even one that is not NIL, leaves the order
    // taxed.
    order.taxExempt = context.FindValue(u"TAX-EXEMPT?") == Expr::T;
    order.customer = Customer(context, *profile, order.site);

    const std::optional<ArticlesList> basket = GetBasketList(context);
    if (!basket)
        return order;
    // From here on the positions exist, even if no row follows: an empty basket gives an empty
    // vector, a missing one gives none.
    std::vector<OrderPosition>& positions = order.positions.emplace();
    Expr::Symbol* frontpanel = context.Intern(u"FRONTPANEL");
    Expr::Symbol* pathname = context.Intern(u"FRONTPANEL-PATHNAME");
    Expr::Symbol* remark = context.Intern(u"PLW-USER-REMARK");
    Expr::Symbol* attached = context.Intern(u"ATTACHED-FILES");
    Expr::Symbol* exportKey = context.Intern(u"EXPORT");
    // The sites at which catalogue articles can be ordered; WriteOrder repeats this test for each
    // row.
    const bool siteSells = order.site == "DURNAT" || order.site == "KESWALD";
    Article* dummy = nullptr;
    // The list's first element is no row, so the walk starts at the second.
    for (Expr::Object* cell = Expr::Cdr(basket->List()); Expr::IsCons(cell); cell = Expr::Cdr(cell)) {
        Expr::Object* entry = Expr::Car(cell);
        // A row holds the article as its second element and the quantity as its third. The count
        // cell is looked up only once an article was found, when both cells before it are known to
        // exist.
        Article* article =
            Expr::IsCons(entry) && Expr::IsCons(Expr::Cdr(entry)) ? AsArticle(Expr::Car(Expr::Cdr(entry))) : nullptr;
        Expr::Object* countCell = article != nullptr ? Expr::Cdr(Expr::Cdr(entry)) : nullptr;
        if (article == nullptr || !Expr::IsCons(countCell))
            throw Expr::EvalError(u"Malformed basket article entry list.");
        // Tested before a position is added, so the placeholder takes no place in the numbering of
        // the rows. With several placeholders the last one wins.
        if (article->id == wxString(kDummyArticle)) {
            dummy = article;
            continue;
        }
        // The reference stays valid for this pass only, as the next emplace_back may move the
        // elements.
        OrderPosition& position = positions.emplace_back();
        position.articleId = article->id;
        position.quantity = context.tolong(Expr::Car(countCell));
        position.isPanel = article->GetParameterValue(frontpanel) != Expr::NIL;
        Expr::Object* panelPath = article->GetParameterValue(pathname);
        position.panelPath = IsString(panelPath) ? TextOf(panelPath) : wxString();
        // No order is written of a catalogue article at this site: nothing
        // after it is priced.
        if (!position.isPanel && !siteSells)
            return order;
        // The price is asked for a single piece, the rebate for the whole quantity; the two are
        // kept apart and not multiplied here.
        Expr::Object* price = context.CallSymbol(context.Intern(u"ARTICLE-PRICE"), {article, Expr::NewInteger(1)});
        position.unitPrice = Expr::ToFixpoint(price)->value;
        Expr::Object* rebate =
            context.CallSymbol(context.Intern(u"ARTICLE-REBATE-%"), {article, Expr::NewInteger(position.quantity)});
        position.discount = Thousandths(context, rebate);
        // What the price rules leave in the article is what the order
        // carries.
        Expr::Object* remarkValue = article->GetParameterValue(remark);
        position.remark = IsString(remarkValue) ? TextOf(remarkValue) : wxString();
        position.nameDe = article->nameDe;
        position.nameEn = article->nameEn;
        for (const ArticleParameter& parameter : article->parameters) {
            Expr::Object* exported = parameter.GetProperty(exportKey);
            if (exported == nullptr || exported == Expr::NIL)
                continue;
            Expr::Object* value = parameter.value != nullptr ? parameter.value : Expr::NIL;
            wxString text;
            // Only numbers have their comma turned into a point; a comma in any other text stays.
            // NIL gives an empty text, but the parameter is still passed on.
            if (IsNumber(value))
                text = PointDecimal(FormatText(u"%f", value));
            else if (value != Expr::NIL)
                text = FormatText(u"%s", value);
            position.parameters.push_back({Expr::ToWxString(parameter.name->name), text});
        }
        position.attachments = Attachments(*article, attached);
    }
    // Read after the loop, when the price rules have run for all the rows.
    if (dummy != nullptr)
        order.attachments = Attachments(*dummy, attached);
    return order;
}
