// order.xml, the order as the makers' order server reads it, and the files
// it names, written into the archive's zip archive.
#include "Archive/Orderfile.h"

#include "Articles/Article.h"
#include "Basket/AttachedFiles.h"
#include "Basket/Basket.h"
#include "Basket/UserProfile.h"

#include "Interpreter/Core/Context.h"
#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Format.h"
#include "Interpreter/Core/List.h"
#include "Interpreter/Core/Number.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Text/Text.h"
#include "Interpreter/Text/XmlEscape.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

namespace {

constexpr const char* kDummyArticle = "~~dummy-article~~";
constexpr std::size_t kStoreBlock = 8192;

const char* YesNo(bool yes)
{
    return yes ? "y" : "n";
}

wxString SymbolName(Expr::Object* o)
{
    if (o == nullptr || !Expr::Is(o, Expr::kSymbolType))
        return wxString();
    return Expr::ToWxString(static_cast<Expr::Symbol*>(o)->name);
}

// A number's text with "." as its decimal point in any locale.
wxString PointDecimal(const wxString& text)
{
    wxString result = text;
    result.Replace(",", ".");
    return result;
}

// The file's name with extension, without its folder.
wxString FileNameOf(const wxString& path)
{
    return wxFileName(path).GetFullName();
}

// The name with every character that a file name or the order server
// cannot take replaced by "_".
wxString EntrySafe(const wxString& name)
{
    static const wxString kUnsafe = wxString::FromUTF8("/\\;:\"\r\n~*? \t<>|&");
    wxString result = name;
    for (wxString::iterator c = result.begin(); c != result.end(); ++c)
        if (kUnsafe.find(*c) != wxString::npos)
            *c = '_';
    return result;
}

// Money in ten-thousandths, rounded up to whole hundredths.
std::int64_t HundredthsRoundedUp(std::int64_t tenThousandths)
{
    std::int64_t hundredths = tenThousandths / 100;
    if (tenThousandths % 100 > 0)
        ++hundredths;
    return hundredths;
}

// A percentage in thousandths, any fraction of a thousandth dropped.
std::int64_t Thousandths(Expr::Context& context, Expr::Object* value)
{
    if (Expr::Is(value, Expr::kFixpointType))
        return static_cast<Expr::Fixpoint*>(value)->value / 10;
    if (Expr::Is(value, Expr::kIntegerType))
        return static_cast<std::int64_t>(static_cast<Expr::Integer*>(value)->value) * 1000;
    // The binary form of a decimal such as 2.9 lies a hair below it: the
    // product is taken to nine decimals before the fraction is dropped.
    const double scaled = context.todouble(value) * 1000.0;
    return static_cast<std::int64_t>(std::trunc(std::round(scaled * 1e9) / 1e9));
}

bool IsNumber(Expr::Object* o)
{
    return Expr::Is(o, Expr::kIntegerType) || Expr::Is(o, Expr::kFloatType) || Expr::Is(o, Expr::kFixpointType);
}

wxString FormatText(const char16_t* format, Expr::Object* value)
{
    return Expr::ToWxString(Expr::FormatToString(format, {value})->text);
}

} // namespace

// The element writer: every element starts on a line of its own, its
// attributes one level deeper, two blanks a level.
class Orderfile::XmlWriter {
public:
    explicit XmlWriter(wxOutputStream& stream) : text_(stream, wxEOL_UNIX, wxConvUTF8) {}

    void Raw(const wxString& text) { text_.WriteString(text); }

    void Start(const wxString& name)
    {
        Raw("\n" + Indent() + "<" + name);
        ++level_;
    }

    void Attribute(const wxString& name, const wxString& value)
    {
        wxString trimmed = value;
        trimmed.erase(trimmed.find_last_not_of(" \t\n\v\f\r") + 1);
        const wxString escaped = Expr::ToWxString(EscapeXml(Expr::ToUtf16(trimmed)));
        Raw("\n" + Indent() + name + "=\"" + escaped + "\"");
    }

    void Attribute(const wxString& name, std::int64_t value)
    {
        Attribute(name, wxString::Format("%lld", static_cast<long long>(value)));
    }

    // Closes the start tag of an element with children.
    void CloseStart() { Raw(">\n"); }

    // Ends the element: with a name by its end tag on a line of its own,
    // without one by "/>" after its last attribute.
    void End(const wxString& name = wxString())
    {
        --level_;
        if (name.empty())
            Raw("/>\n");
        else
            Raw("\n" + Indent() + "</" + name + ">\n");
    }

    bool IsOk() const { return text_.GetOutputStream().IsOk(); }

private:
    wxString Indent() const { return wxString(' ', 2 * static_cast<std::size_t>(level_)); }

    wxTextOutputStream text_;
    int level_ = 0;
};

wxString Orderfile::WriteAttachments(const wxString& fileName, const wxString& comment, const wxString& type,
                                     int position, int attachment)
{
    const wxString entry = wxString::Format("%04d-A%02d-%s", position, attachment, EntrySafe(FileNameOf(fileName)));
    xml_->Start("FileAttachment");
    xml_->Attribute("Filename", entry);
    xml_->Attribute("Comment", comment);
    xml_->Attribute("Type", type);
    xml_->End();
    return entry;
}

bool Orderfile::WriteOrder()
{
    Expr::Context& context = context_;
    zipStream_->PutNextEntry("order.xml", wxDateTime::Now());
    XmlWriter xml(*zipStream_);
    xml_ = &xml;
    struct Release {
        XmlWriter*& writer;
        ~Release() { writer = nullptr; }
    } release{xml_};
    xml.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE PLX [<!ENTITY br 'BR-BR'>]>\n");

    UserProfile* profile = AsUserProfile(context.FindValue(u"CURRENT-PROFILE"));
    if (profile == nullptr)
        throw Expr::EvalError(u"CURRENT-PROFILE holds no user profile.");
    const wxString site = SymbolName(context.FindValue(u"SITE"));

    xml.Start("PLX");
    xml.Attribute("FileName", FileNameOf(path_));
    xml.Attribute("PLW_Version", "6.6.2");
    xml.Attribute("CustomerOrderNo", formData_.CustomerOrderNo);
    xml.Attribute("HasErrors", "n");
    xml.Attribute("QuotationRequested", YesNo(!isOrder_));
    const wxString language = SymbolName(context.FindValue(u"LANGUAGEUSER"));
    const std::pair<const char*, const char*> languages[] = {
        {"DEUTSCH", "DE"}, {"ENGLISH", "EN"}, {"FRANCAIS", "FR"}, {"ESPANOL", "ES"}, {"ESPANOLMX", "ES_MX"}};
    wxString languageCode = "N/A";
    for (const auto& [symbol, code] : languages)
        if (language == symbol)
            languageCode = code;
    xml.Attribute("Language", languageCode);
    xml.Attribute("Remarks", formData_.Remarks);
    Expr::Object* days = context.FindValue(u"MANUFACTURING-DAYS");
    xml.Attribute("Service", wxString::Format("%d", days == nullptr ? 0 : context.tolong(days)));
    xml.Attribute("Shipping", profile->shippingMethod);
    const bool ownAccount = profile->shippingCustIdEnabled;
    xml.Attribute("ShippingAccountNo", ownAccount ? profile->shippingCustId : wxString());
    xml.Attribute("ShippingAccountVendor", ownAccount ? (profile->shippingCustId.length() == 6 ? "UPS" : "FEDEX") : "");
    xml.Attribute("ShippingPrice", PointDecimal(wxString::FromCDouble(formData_.ShippingPrice, 6)));
    xml.Attribute("SignatureRequired", YesNo(formData_.SignatureRequired));
    xml.Attribute("InsurePackage", YesNo(formData_.InsurePackage));
    xml.Attribute("UseShippingAccount", YesNo(ownAccount));
    xml.Attribute("PromotionCode", formData_.PromotionCode);
    xml.Attribute("IsTaxExempt", YesNo(context.FindValue(u"TAX-EXEMPT?") == Expr::T));
    xml.CloseStart();

    auto address = [&](const char* element, const ProfileAddress& a, const char* same, bool sameValue) {
        xml.Start(element);
        const std::pair<const char*, wxString> fields[] = {
            {"FirstName", a.firstname}, {"LastName", a.lastname}, {"Company", a.company}, {"Department", a.dept},
            {"Street", a.street},       {"ZIP", a.postcode},      {"City", a.city},       {"Country", a.country},
            {"State", a.region},        {"Email", a.email},       {"Phone", a.phone},     {"Fax", a.fax},
            {"Mobile", a.mobile},       {"URL", a.url},           {"Titel", ""},          {"TaxID", a.taxno},
            {"Salutation", ""},         {"CustomerNo", ""}};
        for (const auto& [name, value] : fields)
            xml.Attribute(name, value);
        if (same != nullptr)
            xml.Attribute(same, YesNo(sameValue));
        xml.End();
    };
    address("ShippingAddress", profile->shippingAddr, nullptr, false);
    address("InvoiceAddress", profile->billingAddr, "SameAsShipping", profile->shippingUseBillingAddr);
    address("TechnicalContact", profile->techAddr, "SameAsShipping", profile->techUseShippingAddr);

    xml.Start("Payment");
    const wxString payment = SymbolName(profile->paymentType);
    xml.Attribute("Type", payment);
    if (payment == "CC" && site != "DURNAT") {
        Expr::Object* card = context.CallSymbol(context.Intern(u"GET-CARD"),
                                                {profile->CC_issuer != nullptr ? profile->CC_issuer : Expr::NIL});
        Expr::Object* third =
            Expr::IsCons(card) && Expr::IsCons(Expr::Cdr(card)) && Expr::IsCons(Expr::Cdr(Expr::Cdr(card)))
                ? Expr::Car(Expr::Cdr(Expr::Cdr(card)))
                : nullptr;
        xml.Attribute("CC_Type", IsString(third) ? TextOf(third) : wxString());
        xml.Attribute("CC_No", profile->CC_cardNo);
        xml.Attribute("CC_Exp",
                      wxString::Format("%02d\\%02d", profile->CC_validityMonth, profile->CC_validityYear % 100));
        xml.Attribute("CC_CCV", profile->CC_ccv);
        xml.Attribute("CC_Name", profile->CC_holder);
        xml.Attribute("CC_Street", profile->CC_Addr.street);
        xml.Attribute("CC_ZIP", profile->CC_Addr.postcode);
        xml.Attribute("CC_City", profile->CC_Addr.city);
        xml.Attribute("CC_State", profile->CC_Addr.region);
        xml.Attribute("CC_Country", profile->CC_Addr.country);
    } else if (payment == "BE") {
        xml.Attribute("Bank_Name", profile->DD_holder);
        xml.Attribute("Bank_UseBicIbanInstead", "y");
        xml.Attribute("Bank_BIC", profile->DD_bic);
        xml.Attribute("Bank_IBAN", profile->DD_iban);
    }
    xml.End();

    const std::optional<ArticlesList> basket = GetBasketList(context);
    if (!basket) {
        wxLogError("%s", wxGetTranslation(L"Fehler: Leerer Warenkorb? Bitte kontaktieren Sie den Kunden-Support."));
        return false;
    }
    Expr::Symbol* frontpanel = context.Intern(u"FRONTPANEL");
    Expr::Symbol* pathname = context.Intern(u"FRONTPANEL-PATHNAME");
    Expr::Symbol* remark = context.Intern(u"PLW-USER-REMARK");
    Expr::Symbol* attached = context.Intern(u"ATTACHED-FILES");
    Expr::Symbol* exportKey = context.Intern(u"EXPORT");
    std::vector<std::pair<wxString, wxString>> files; // entry name, path
    auto attachments = [&](Article* article, int position) {
        int number = 0;
        for (Expr::Object* cell = article->GetParameterValue(attached); Expr::IsCons(cell); cell = Expr::Cdr(cell)) {
            Expr::Object* file = Expr::Car(cell);
            wxString texts[3];
            for (int i = 0; i < 3 && Expr::IsCons(file); ++i, file = Expr::Cdr(file))
                texts[i] = IsString(Expr::Car(file)) ? TextOf(Expr::Car(file)) : wxString();
            files.emplace_back(WriteAttachments(texts[0], texts[1], texts[2], position, ++number), texts[0]);
        }
    };

    Article* dummy = nullptr;
    int index = 0;
    for (Expr::Object* cell = Expr::Cdr(basket->List()); Expr::IsCons(cell); cell = Expr::Cdr(cell)) {
        Expr::Object* entry = Expr::Car(cell);
        Article* article =
            Expr::IsCons(entry) && Expr::IsCons(Expr::Cdr(entry)) ? AsArticle(Expr::Car(Expr::Cdr(entry))) : nullptr;
        Expr::Object* countCell = article != nullptr ? Expr::Cdr(Expr::Cdr(entry)) : nullptr;
        if (article == nullptr || !Expr::IsCons(countCell))
            throw Expr::EvalError(u"Malformed basket article entry list.");
        if (article->id == wxString(kDummyArticle)) {
            dummy = article;
            continue;
        }
        const std::int32_t quantity = context.tolong(Expr::Car(countCell));
        const int position = 10 * ++index;
        const bool isPanel = article->GetParameterValue(frontpanel) != Expr::NIL;
        Expr::Object* panelPath = article->GetParameterValue(pathname);
        if (!isPanel && site != "DURNAT" && site != "KESWALD") {
            wxLogError("Orderfile::WriteOrder(): unsupported site %s", site);
            return false;
        }
        xml.Start("Item");
        xml.Attribute("Type", isPanel ? "PLW" : "ITEM");
        if (isPanel) {
            const wxString entryName = wxString::Format("%04d.plw", position);
            files.emplace_back(entryName, IsString(panelPath) ? TextOf(panelPath) : wxString());
            xml.Attribute("Panel", entryName);
        }
        Expr::Object* price = context.CallSymbol(context.Intern(u"ARTICLE-PRICE"), {article, Expr::NewInteger(1)});
        xml.Attribute("Price", HundredthsRoundedUp(Expr::ToFixpoint(price)->value));
        xml.Attribute("Corrupt", "n");
        Expr::Object* rebate =
            context.CallSymbol(context.Intern(u"ARTICLE-REBATE-%"), {article, Expr::NewInteger(quantity)});
        xml.Attribute("Discount", Thousandths(context, rebate));
        xml.Attribute("OrderNo", isPanel ? wxString() : article->id);
        xml.Attribute("Quantity", quantity);
        Expr::Object* remarkValue = article->GetParameterValue(remark);
        xml.Attribute("Remarks", isPanel && IsString(remarkValue) ? TextOf(remarkValue) : wxString());
        if (isPanel)
            xml.Attribute("Text", IsString(panelPath) ? FileNameOf(TextOf(panelPath)) : wxString());
        else
            xml.Attribute("Text", site == "DURNAT" ? article->nameDe : article->nameEn);
        for (const ArticleParameter& parameter : article->parameters) {
            Expr::Object* exported = parameter.GetProperty(exportKey);
            if (exported == nullptr || exported == Expr::NIL)
                continue;
            Expr::Object* value = parameter.value != nullptr ? parameter.value : Expr::NIL;
            wxString text;
            if (IsNumber(value))
                text = PointDecimal(FormatText(u"%f", value));
            else if (value != Expr::NIL)
                text = FormatText(u"%s", value);
            xml.Attribute("Parameter_" + Expr::ToWxString(parameter.name->name), text);
        }
        if (Expr::IsCons(article->GetParameterValue(attached))) {
            xml.CloseStart();
            attachments(article, position);
            xml.End("Item");
        } else {
            xml.End();
        }
    }
    if (dummy != nullptr)
        attachments(dummy, 0);

    xml.Start("HWInfo");
    xml.Attribute("OS", formData_.OsName);
    xml.Attribute("OS_Version", formData_.OsVersion);
    xml.Attribute("OS_Platform", formData_.OsPlatform);
    xml.Attribute("NumCPU", formData_.NumCpu);
    xml.Attribute("GRA_ResX", formData_.ScreenResX);
    xml.Attribute("GRA_ResY", formData_.ScreenResY);
    xml.Attribute("GRA_PPI", formData_.ScreenPpi);
    xml.End();
    xml.End("PLX");
    if (!xml.IsOk())
        return false;

    // Only regular files the user may read, within the bound, go into the
    // archive: a device would fill the disk, a FIFO would hold the order up.
    for (const auto& [entryName, path] : files) {
        const wxString problem = AttachedFileProblem(path);
        if (!problem.empty()) {
            wxLogError("%s", problem);
            return false;
        }
    }
    for (const auto& [entryName, path] : files) {
        // Opened without waiting and looked at again once open, so that a
        // file swapped meanwhile for a FIFO or a device is refused too.
        const int fd = ::open(path.fn_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat info {};
        if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxAttachedFileBytes ||
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
            if (fd >= 0)
                ::close(fd);
            const wxString problem = AttachedFileProblem(path);
            wxLogError("%s", problem.empty() ? NotARegularFile(path) : problem);
            return false;
        }
        wxFileInputStream in(fd);
        if (!in.IsOk())
            return false;
        if (!zipStream_->PutNextEntry(entryName, wxDateTime::Now()))
            return false;
        char block[kStoreBlock];
        std::int64_t stored = 0;
        while (true) {
            in.Read(block, sizeof block);
            const std::size_t read = in.LastRead();
            if (read == 0) {
                if (in.GetLastError() != wxSTREAM_NO_ERROR && in.GetLastError() != wxSTREAM_EOF)
                    return false;
                break;
            }
            // A file that grows while it is stored stops at the bound.
            stored += static_cast<std::int64_t>(read);
            if (stored > kMaxAttachedFileBytes) {
                wxLogError("%s", wxString::Format(wxGetTranslation(wxString::FromUTF8("Die Datei \"%s\" ist größer "
                                                                                      "als %d MB.")),
                                                  path, static_cast<int>(kMaxAttachedFileBytes / (1024 * 1024))));
                return false;
            }
            if (zipStream_->Write(block, read).LastWrite() != read)
                return false;
        }
    }
    return true;
}
