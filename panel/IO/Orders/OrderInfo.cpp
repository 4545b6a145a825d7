/*
 * Fetches the lines of an order and keeps those of the current one. A request collects the raw
 * reply in a string, ReadOrderLines splits it into lines with named columns, and the filter drops
 * lines that are neither panels nor wanted articles. OrderInfo::Retrieve runs this chain and
 * stores the result, which FindLine searches and from whose lines GetRevisions reads single
 * revisions. A failed transfer leaves the chain as an exception, so no partly received reply is
 * ever parsed.
 */
#include "IO/Orders/OrderInfo.h"

#include "IO/Orders/CurlTransfer.h"
#include "IO/Orders/TransferErrorText.h"
#include "Other/ServiceSettings.h"
#include "Support/Goof.h"

#include <memory>
#include <vector>

#include <wx/log.h>
#include <wx/regex.h>

namespace {

// The reply body of GetOrderInfo.
std::size_t ReceiveOrderInfo(char* data, std::size_t size, std::size_t count, void* receiver)
{
    // Returning 0 for a chunk that holds data makes libcurl end the transfer with a write error.
    if (receiver == nullptr) {
        wxLogError("error: no valid receiver in curl callback");
        return 0;
    }
    // For an empty chunk 0 is also the number of bytes received, so libcurl does not take it as a
    // failure.
    if (size == 0 || count == 0) {
        wxLogError("error: no valid data in curl callback");
        return 0;
    }
    // The bytes are gathered undecoded, since a chunk may end in the middle of a UTF-8 character.
    static_cast<std::string*>(receiver)->append(data, size * count);
    return size * count;
}

// The value escaped for a query.
std::string Escaped(CURL* handle, const wxString& value)
{
    const std::string utf8 = Utf8OrEmpty(value);
    // libcurl allocates the escaped text, which must be released with curl_free; the function
    // returns a copy. A value such as "12/3 4" becomes "12%2F3%204".
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(handle, utf8.data(), static_cast<int>(utf8.size())), &curl_free);
    return escaped ? std::string(escaped.get()) : std::string();
}

// The fields of the line between "|" separators.
std::vector<wxString> Fields(const wxString& line)
{
    // Starting with one empty field makes n separators give n + 1 fields: "a||b" yields "a", ""
    // and "b", and "a|" yields "a" and "".
    std::vector<wxString> fields(1);
    for (const wxUniChar c : line) {
        if (c == '|')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

} // namespace

OrderLineList ReadOrderLines(const std::string& body)
{
    OrderLineList lines;
    if (body.empty())
        return lines;
    // Text that is not valid UTF-8 converts to an empty string and so ends as a reply without
    // lines.
    const wxString text = wxString::FromUTF8(body.data(), body.size());
    std::vector<wxString> textLines;
    wxString current;
    for (std::size_t at = 0; at < text.length(); ++at) {
        const wxUniChar c = text[at];
        if (c == '\r' || c == '\n') {
            textLines.push_back(current);
            current.clear();
            // CR LF is one line end; without the skip, the LF would add an empty line after each
            // line.
            if (c == '\r' && at + 1 < text.length() && text[at + 1] == '\n')
                ++at;
        } else {
            current += c;
        }
    }
    // The last line may lack a line end. When the body does end with one, nothing is left over and
    // no line is added.
    if (!current.empty())
        textLines.push_back(current);
    if (textLines.empty() || textLines.front().empty())
        return lines;

    // For "line_no|is_plw|" this gives three fields, the last one empty, which is then removed.
    std::vector<wxString> columns = Fields(textLines.front());
    // A separator at the end of the header adds no column.
    if (textLines.front().EndsWith("|"))
        columns.pop_back();
    for (std::size_t i = 1; i < textLines.size(); ++i) {
        if (textLines[i].empty())
            continue;
        // A separator at the end needs no care here, as the surplus field finds no column. With
        // the columns line_no and is_plw, "3|1|x" loses the "x", and "3" alone leaves is_plw
        // absent.
        const std::vector<wxString> fields = Fields(textLines[i]);
        OrderLine line;
        for (std::size_t f = 0; f < fields.size() && f < columns.size(); ++f)
            line.Set(columns[f], fields[f]);
        lines.push_back(std::move(line));
    }
    return lines;
}

OrderLineList GetOrderInfo(const wxString& orderNumber, const wxString& address, const ServiceSettingsRecord& services,
                           std::int32_t testLevel, const wxString& tempOrderNumber)
{
    InitCurl();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
    if (!handle)
        return OrderLineList();

    // The address goes in as it stands and the query starts with "?", so the address must not
    // bring a query of its own. Escaping the values keeps a "&" or "#" in them from ending the
    // parameter.
    std::string url = Utf8OrEmpty(address) + "?order_no=" + Escaped(handle.get(), orderNumber);
    if (testLevel > 0)
        url += "&test=" + Escaped(handle.get(), wxString::Format("%d", testLevel));
    if (!tempOrderNumber.empty())
        url += "&temporder_no=" + Escaped(handle.get(), tempOrderNumber);

    std::string body;
    char errorBuffer[CURL_ERROR_SIZE];
    SetConnectionOptions(handle.get(), errorBuffer, services);
    curl_easy_setopt(handle.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle.get(), CURLOPT_HTTPGET, 1L);
    // Without this the page sent with an HTTP error status would be read as order lines.
    curl_easy_setopt(handle.get(), CURLOPT_FAILONERROR, 1L);
    // Limits the whole request in seconds, on top of the connect and low-speed limits from the
    // shared options.
    curl_easy_setopt(handle.get(), CURLOPT_TIMEOUT, static_cast<long>(services.OrderInfoTimeout));
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, &ReceiveOrderInfo);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &body);

    const CURLcode result = curl_easy_perform(handle.get());
    if (result != CURLE_OK) {
        wxLogVerbose("curl_easy_perform was not okay");
        wxString message = wxString::Format("Curl connection failed in GetOrderInfo. Reason: %s.",
                                            wxString::FromUTF8(curl_easy_strerror(result)));
        if (errorBuffer[0] != '\0')
            message += wxString::Format(" Curl error description: %s", wxString::FromUTF8(errorBuffer));
        // The user is shown the reason in the user's language.
        throw Halvorn::NotAvailableError(message, TransferErrorText(result, errorBuffer));
    }
    wxLogVerbose("Reading lines from GetOrderInfo request");
    return ReadOrderLines(body);
}

OrderLineList GetFilteredOrderInfo(const wxString& orderNumber, const wxString& address,
                                   const ServiceSettingsRecord& services, std::int32_t testLevel, bool withArticles,
                                   const wxString& tempOrderNumber)
{
    OrderLineList lines = GetOrderInfo(orderNumber, address, services, testLevel, tempOrderNumber);
    std::erase_if(lines, [withArticles](const OrderLine& line) {
        // An absent column reads as empty text, so a line without "is_plw" does not count as a
        // panel.
        const wxString isPanel = line.GetString("is_plw");
        if (isPanel == "1" || isPanel == "t")
            return false;
        // A line with "is_plw" of "0" and a "matnr" of "A1" stays when articles are wanted and
        // goes otherwise; with an empty "matnr" it goes in both cases.
        return !(withArticles && !line.GetString("matnr").empty());
    });
    return lines;
}

bool OrderInfo::Retrieve(std::int32_t orderNumber, std::int32_t testLevel, const wxString& address,
                         const ServiceSettingsRecord& services)
{
    // A new holder stands at order -1 and test level 0, so asking it for just these returns false.
    // The address and the network settings take no part in the comparison: changing them alone
    // fetches nothing.
    if (busy_ || (orderNumber == orderNumber_ && testLevel == testLevel_))
        return false;
    busy_ = true;
    // Ends the life of the held lines, so pointers that FindLine returned earlier must not be used
    // from here on.
    lines_.reset();
    // The mark is cleared however the request ends.
    struct ClearBusy {
        bool& busy;
        ~ClearBusy() { busy = false; }
    } clearBusy{busy_};

    // For order -1 the holder stays without a list, which differs from an order whose list is
    // empty.
    if (orderNumber != -1) {
        lines_ =
            GetFilteredOrderInfo(wxString::Format("%d", orderNumber), address, services, testLevel, false, wxString());
    }
    // Set only after the fetch has succeeded. Were they set before it, repeating a failed request
    // would be taken for a known order and return false.
    orderNumber_ = orderNumber;
    testLevel_ = testLevel;
    return true;
}

// The pointer leads into the held list and is valid until Retrieve drops that list or the holder
// is destroyed. GetInt gives 0 for an absent or unreadable "line_no", so a search for 0 finds such
// a line.
const OrderLine* OrderInfo::FindLine(std::int32_t lineNumber) const
{
    if (!lines_)
        return nullptr;
    for (const OrderLine& line : *lines_) {
        if (line.GetInt("line_no") == lineNumber)
            return &line;
    }
    return nullptr;
}

OrderRevision OrderInfo::GetRevisions(const OrderLine& line, std::int32_t revision)
{
    // Compiled once, at the first call. Group 1 is the revision number, group 2 the text before
    // "#_#" and group 3 the text after it.
    static const wxRegEx entryPattern("([0-9]{1,2}):(.*)#_#(.*)", wxRE_EXTENDED);
    if (revision <= 0)
        revision = line.GetInt("max_rev");
    const wxString data = line.GetString("rev_data");
    const wxString separator = "+*#";
    std::size_t start = 0;
    // In "1:a#_#b+*#2:c#_#d", 17 characters long, the first entry ends at 7 and the second starts
    // at 10. After that one, start becomes 20, past the length, which ends the loop. Revision 2
    // returns the texts "c" and "d".
    while (start <= data.length()) {
        std::size_t end = data.find(separator, start);
        if (end == wxString::npos)
            end = data.length();
        const wxString entry = data.Mid(start, end - start);
        // A piece that does not have the form of an entry is passed over, and the search goes on
        // with the next one.
        if (entryPattern.Matches(entry)) {
            long number = -1;
            if (entryPattern.GetMatch(entry, 1).ToLong(&number) && number == revision)
                return {static_cast<std::int32_t>(number), entryPattern.GetMatch(entry, 2),
                        entryPattern.GetMatch(entry, 3)};
        }
        start = end + separator.length();
    }
    return OrderRevision();
}
