// order.xml, the order as the makers' order server reads it, and the files
// it names, written into the archive's zip archive from the order value
// alone.
#include "Archive/Orderfile.h"

#include "Archive/Order.h"
#include "Basket/AttachedFiles.h"
#include "Basket/UserProfile.h"

#include "Interpreter/Core/Error.h"
#include "Interpreter/Text/Text.h"
#include "Interpreter/Text/XmlEscape.h"

#include <cstdint>
#include <utility>
#include <vector>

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

// Files are copied into the zip in blocks of this many bytes, so a large attachment need not fit
// into memory.
constexpr std::size_t kStoreBlock = 8192;

const char* YesNo(bool yes)
{
    return yes ? "y" : "n";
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
    // Each such character becomes one "_", so the length stays the same: "my plan?.pdf" gives
    // "my_plan_.pdf".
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
    // 12345 gives 123 with a remainder of 45 and becomes 124, while 12300 stays 123. For a
    // negative amount the division already cuts towards zero, which is upwards, so nothing is
    // added.
    std::int64_t hundredths = tenThousandths / 100;
    if (tenThousandths % 100 > 0)
        ++hundredths;
    return hundredths;
}

} // namespace

// The element writer: every element starts on a line of its own, its
// attributes one level deeper, two blanks a level.
class Orderfile::XmlWriter {
public:
    // The fixed line ends and the UTF-8 conversion keep the text the same on every platform and in
    // line with the encoding named in the XML header. The stream must outlive the writer.
    explicit XmlWriter(wxOutputStream& stream) : text_(stream, wxEOL_UNIX, wxConvUTF8) {}

    void Raw(const wxString& text) { text_.WriteString(text); }

    // Leaves the tag open. The attributes must follow directly, then either CloseStart and the
    // children or an End without a name.
    void Start(const wxString& name)
    {
        Raw("\n" + Indent() + "<" + name);
        // Raised after the tag is written, so attributes and children stand two blanks further in
        // than their element.
        ++level_;
    }

    void Attribute(const wxString& name, const wxString& value)
    {
        wxString trimmed = value;
        // Cuts trailing white space. If the value has nothing else, the search gives npos, adding
        // one wraps it to 0 and the whole text is erased.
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
        // Lowered first, so that the end tag lines up with its start tag. The name is not checked
        // against the one given to Start.
        --level_;
        if (name.empty())
            Raw("/>\n");
        else
            Raw("\n" + Indent() + "</" + name + ">\n");
    }

    // The write methods report nothing; the stream keeps its error state, so one question after
    // the last element covers them all.
    bool IsOk() const { return text_.GetOutputStream().IsOk(); }

private:
    wxString Indent() const { return wxString(' ', 2 * static_cast<std::size_t>(level_)); }

    wxTextOutputStream text_;
    int level_ = 0;
};

// Writes only the element that describes the file and returns the entry name under which
// WriteOrder stores the content later. It needs xml_ to be set, so it works only while WriteOrder
// is writing order.xml.
wxString Orderfile::WriteAttachments(const wxString& fileName, const wxString& comment, const wxString& type,
                                     int position, int attachment)
{
    // The second file "plan a.pdf" of position 20 becomes "0020-A02-plan_a.pdf". Position and
    // number keep two files of the same name apart.
    const wxString entry = wxString::Format("%04d-A%02d-%s", position, attachment, EntrySafe(FileNameOf(fileName)));
    xml_->Start("FileAttachment");
    xml_->Attribute("Filename", entry);
    xml_->Attribute("Comment", comment);
    xml_->Attribute("Type", type);
    xml_->End();
    return entry;
}

// Works in two steps: it writes order.xml completely and collects the files it names, then checks
// those files and stores them as further entries. When it throws or returns false, the zip stream
// may already hold part of the archive.
bool Orderfile::WriteOrder()
{
    const Order& order = order_;
    zipStream_->PutNextEntry("order.xml", wxDateTime::Now());
    XmlWriter xml(*zipStream_);
    xml_ = &xml;
    // Resets xml_ on every way out, by return or by exception, since it points to a local writer.
    // Declared after the writer, it is destroyed before it.
    struct Release {
        XmlWriter*& writer;
        ~Release() { writer = nullptr; }
    } release{xml_};
    xml.Raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE PLX [<!ENTITY br 'BR-BR'>]>\n");

    if (!order.customer)
        throw Expr::EvalError(u"CURRENT-PROFILE holds no user profile.");
    const OrderCustomer& customer = *order.customer;
    const wxString& site = order.site;

    xml.Start("PLX");
    xml.Attribute("FileName", FileNameOf(path_));
    xml.Attribute("PLW_Version", "6.6.2");
    xml.Attribute("CustomerOrderNo", order.form.CustomerOrderNo);
    xml.Attribute("HasErrors", "n");
    // Whatever is not an order is sent as a request for a quotation.
    xml.Attribute("QuotationRequested", YesNo(!isOrder_));
    xml.Attribute("Language", order.languageCode.empty() ? wxString("N/A") : order.languageCode);
    xml.Attribute("Remarks", order.form.Remarks);
    xml.Attribute("Service", wxString::Format("%d", order.manufacturingDays));
    xml.Attribute("Shipping", customer.shippingMethod);
    const bool ownAccount = customer.useShippingAccount;
    xml.Attribute("ShippingAccountNo", ownAccount ? customer.shippingAccount : wxString());
    // The carrier is told by the length of the account number alone: six characters mean UPS, any
    // other length FEDEX. Without an own account both attributes are empty.
    xml.Attribute("ShippingAccountVendor",
                  ownAccount ? (customer.shippingAccount.length() == 6 ? "UPS" : "FEDEX") : "");
    // Six decimals are written, so 12.5 becomes 12.500000.
    xml.Attribute("ShippingPrice", PointDecimal(wxString::FromCDouble(order.form.ShippingPrice, 6)));
    xml.Attribute("SignatureRequired", YesNo(order.form.SignatureRequired));
    xml.Attribute("InsurePackage", YesNo(order.form.InsurePackage));
    xml.Attribute("UseShippingAccount", YesNo(ownAccount));
    xml.Attribute("PromotionCode", order.form.PromotionCode);
    xml.Attribute("IsTaxExempt", YesNo(order.taxExempt));
    xml.CloseStart();

    // Writes all the attributes even when their values are empty, so each address element has the
    // same set in the same order. A null name for the last one leaves out the flag.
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
    address("ShippingAddress", customer.shipping, nullptr, false);
    // The address is written in full even when the flag says that it is the same as another.
    address("InvoiceAddress", customer.billing, "SameAsShipping", customer.billingSameAsShipping);
    address("TechnicalContact", customer.technical, "SameAsShipping", customer.technicalSameAsShipping);

    xml.Start("Payment");
    const OrderPayment& payment = customer.payment;
    xml.Attribute("Type", payment.type);
    // At DURNAT a card payment gets the Type attribute and no card data.
    if (payment.type == "CC" && site != "DURNAT") {
        xml.Attribute("CC_Type", payment.cardType);
        xml.Attribute("CC_No", payment.cardNo);
        // Month and two-digit year are joined by a backslash: March 2027 gives 03\27.
        xml.Attribute("CC_Exp", wxString::Format("%02d\\%02d", payment.cardMonth, payment.cardYear % 100));
        xml.Attribute("CC_CCV", payment.cardCcv);
        xml.Attribute("CC_Name", payment.cardHolder);
        xml.Attribute("CC_Street", payment.cardAddress.street);
        xml.Attribute("CC_ZIP", payment.cardAddress.postcode);
        xml.Attribute("CC_City", payment.cardAddress.city);
        xml.Attribute("CC_State", payment.cardAddress.region);
        xml.Attribute("CC_Country", payment.cardAddress.country);
    } else if (payment.type == "BE") {
        xml.Attribute("Bank_Name", payment.bankHolder);
        xml.Attribute("Bank_UseBicIbanInstead", "y");
        xml.Attribute("Bank_BIC", payment.bankBic);
        xml.Attribute("Bank_IBAN", payment.bankIban);
    }
    xml.End();

    // Only a missing list is refused here; an empty one passes and gives an order without Item
    // elements.
    if (!order.positions) {
        wxLogError("%s", wxGetTranslation(L"Fehler: Leerer Warenkorb? Bitte kontaktieren Sie den Kunden-Support."));
        return false;
    }
    // The contents have to wait in this list, because the zip stream writes one entry at a time
    // and order.xml is still open.
    std::vector<std::pair<wxString, wxString>> files; // entry name, path
    auto attachments = [&](const std::vector<OrderAttachment>& attached, int position) {
        // Counting restarts with each call, so the first file of every position is A01.
        int number = 0;
        for (const OrderAttachment& file : attached)
            files.emplace_back(WriteAttachments(file.path, file.comment, file.type, position, ++number), file.path);
    };

    int index = 0;
    for (const OrderPosition& item : *order.positions) {
        // Rows are numbered 10, 20, 30 and so on; 0 remains free for the files of the order
        // itself.
        const int position = 10 * ++index;
        // MakeOrder stops at such a row before asking for its price, so it must not reach the Item
        // below.
        if (!item.isPanel && site != "DURNAT" && site != "KESWALD") {
            wxLogError("Orderfile::WriteOrder(): unsupported site %s", site);
            return false;
        }
        xml.Start("Item");
        xml.Attribute("Type", item.isPanel ? "PLW" : "ITEM");
        if (item.isPanel) {
            // The panel is stored under its position, "0010.plw" for the first row; its own file
            // name appears only in the Text attribute.
            const wxString entryName = wxString::Format("%04d.plw", position);
            files.emplace_back(entryName, item.panelPath);
            xml.Attribute("Panel", entryName);
        }
        // 12.345 is held as 123450 and is written as 1235.
        xml.Attribute("Price", HundredthsRoundedUp(item.unitPrice));
        xml.Attribute("Corrupt", "n");
        // Written in thousandths of a percent, so 2.5 percent is 2500.
        xml.Attribute("Discount", item.discount);
        xml.Attribute("OrderNo", item.isPanel ? wxString() : item.articleId);
        xml.Attribute("Quantity", item.quantity);
        xml.Attribute("Remarks", item.isPanel ? item.remark : wxString());
        if (item.isPanel)
            xml.Attribute("Text", FileNameOf(item.panelPath));
        else
            xml.Attribute("Text", site == "DURNAT" ? item.nameDe : item.nameEn);
        for (const OrderParameter& parameter : item.parameters)
            xml.Attribute("Parameter_" + parameter.name, parameter.text);
        // All attributes must be written by now: with attachments the start tag is closed and they
        // become children, otherwise the element ends in "/>".
        if (!item.attachments.empty()) {
            xml.CloseStart();
            attachments(item.attachments, position);
            xml.End("Item");
        } else {
            xml.End();
        }
    }
    // These elements are children of PLX itself, and their entry names begin with "0000-".
    attachments(order.attachments, 0);

    xml.Start("HWInfo");
    xml.Attribute("OS", order.form.OsName);
    xml.Attribute("OS_Version", order.form.OsVersion);
    xml.Attribute("OS_Platform", order.form.OsPlatform);
    xml.Attribute("NumCPU", order.form.NumCpu);
    xml.Attribute("GRA_ResX", order.form.ScreenResX);
    xml.Attribute("GRA_ResY", order.form.ScreenResY);
    xml.Attribute("GRA_PPI", order.form.ScreenPpi);
    xml.End();
    xml.End("PLX");
    // Asked before any file is touched, so a failed write of order.xml ends the work here.
    if (!xml.IsOk())
        return false;

    // Only regular files the user may read, within the bound, go into the
    // archive: a device would fill the disk, a FIFO would hold the order up.
    for (const auto& [entryName, path] : files) {
        // All files are checked before the first is stored, so a bad last one is reported without
        // copying those before it. An empty text means that there is no objection.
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
        // The tests run from left to right, so fstat sees only an open descriptor. The last one
        // takes O_NONBLOCK off again, as it was needed only for opening, and fails the file if
        // that cannot be done.
        if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxAttachedFileBytes ||
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
            // No stream owns the descriptor yet, so it has to be closed by hand here.
            if (fd >= 0)
                ::close(fd);
            // The path is checked anew to get a fitting message; if that finds nothing wrong, the
            // general text is logged.
            const wxString problem = AttachedFileProblem(path);
            wxLogError("%s", problem.empty() ? NotARegularFile(path) : problem);
            return false;
        }
        // The stream takes over the descriptor and closes it on every way out of this pass.
        wxFileInputStream in(fd);
        if (!in.IsOk())
            return false;
        // Starting an entry ends the one before it, for the first file that is order.xml.
        if (!zipStream_->PutNextEntry(entryName, wxDateTime::Now()))
            return false;
        char block[kStoreBlock];
        std::int64_t stored = 0;
        while (true) {
            in.Read(block, sizeof block);
            const std::size_t read = in.LastRead();
            if (read == 0) {
                // A read of nothing is either the end of the file or a failure; only the end
                // counts as success.
                if (in.GetLastError() != wxSTREAM_NO_ERROR && in.GetLastError() != wxSTREAM_EOF)
                    return false;
                break;
            }
            // A file that grows while it is stored stops at the bound.
            stored += static_cast<std::int64_t>(read);
            // Counted for each file and tested before the write, so the block that crosses the
            // bound is not stored.
            if (stored > kMaxAttachedFileBytes) {
                wxLogError("%s", wxString::Format(wxGetTranslation(wxString::FromUTF8("Die Datei \"%s\" ist größer "
                                                                                      "als %d MB.")),
                                                  path, static_cast<int>(kMaxAttachedFileBytes / (1024 * 1024))));
                return false;
            }
            // A short write, as on a full disk, ends the order.
            if (zipStream_->Write(block, read).LastWrite() != read)
                return false;
        }
    }
    // The last entry is still open here; closing the zip stream is left to the caller.
    return true;
}
