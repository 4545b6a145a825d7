// The order information of the order server: the request that fetches the
// lines of an order by its number, the reading of the server's reply, and the
// holder of the lines of the current order, which the design program's
// main window owns. Requests block the calling thread (the user-interface thread) until
// the server has answered, the transfer has failed or a time-out of the
// network settings it is handed (the Services of the program's record) has
// run out.
#pragma once

#include "IO/Orders/OrderLine.h"

#include <cstdint>
#include <optional>
#include <string>

#include <wx/string.h>

struct ServiceSettingsRecord;

// The lines of a reply body (UTF-8; lines end at LF, CR LF or CR). The first
// line names the columns, separated by "|" (an empty field is a column with
// an empty name, a "|" at the end adds none); every following non-empty line
// is one order line whose fields pair with the columns in order: a field
// without a column is dropped, a column without a field stays absent, and of
// two columns of one name the later field wins. An empty body or an empty
// first line gives no lines.
OrderLineList ReadOrderLines(const std::string& body);

// Fetches the lines of the order by HTTP GET of the address with the query
// "order_no=<number>", "&test=<level>" for a level above 0 and
// "&temporder_no=<number>" when one is given, every value escaped, with the
// connection options and the time-out OrderInfoTimeout of services. Throws
// Halvorn::NotAvailableError "Curl connection failed in GetOrderInfo.
// Reason: <libcurl's text>." followed, when libcurl described the failure,
// by " Curl error description: <description>" when the transfer fails, the
// server answers with an HTTP error status (400 or above) or a time-out runs
// out. No lines when no transfer handle can be made.
OrderLineList GetOrderInfo(const wxString& orderNumber, const wxString& address, const ServiceSettingsRecord& services,
                           std::int32_t testLevel, const wxString& tempOrderNumber);

// GetOrderInfo, keeping the lines whose "is_plw" is exactly "1" or "t" and,
// with articles, also the lines with a non-empty "matnr".
OrderLineList GetFilteredOrderInfo(const wxString& orderNumber, const wxString& address,
                                   const ServiceSettingsRecord& services, std::int32_t testLevel, bool withArticles,
                                   const wxString& tempOrderNumber);

// One revision entry of an order line; number -1 when none was found.
struct OrderRevision {
    std::int32_t number = -1;
    wxString before; // the text before "#_#"
    wxString after;  // the text after it
};

// The lines of the current order. The design program's main window owns
// one and hands it to its order-data pane and its canvases; it is used on
// the user-interface thread only.
class OrderInfo {
public:
    // Fetches the panel lines of the order from the address (the
    // OrderInfoScript of the program's settings) with the network settings
    // (their Services) unless a request is under
    // way or the order and test level are those of the last request: then
    // false and nothing changes. Order -1 holds no lines without a request. True once the holder holds the new lines. A
    // failed request throws its error and leaves no lines held and the
    // order and test level of before.
    bool Retrieve(std::int32_t orderNumber, std::int32_t testLevel, const wxString& address,
                  const ServiceSettingsRecord& services);

    // The first held line whose "line_no" is the number; null when there is
    // none or no lines are held.
    const OrderLine* FindLine(std::int32_t lineNumber) const;

    // The entry of the revision (for a number of 0 or less the line's
    // "max_rev") among the line's "rev_data" entries, which "+*#" separates
    // and which read "<number>:<before>#_#<after>".
    static OrderRevision GetRevisions(const OrderLine& line, std::int32_t revision);

    // The lines of the last successful request; none before one.
    const std::optional<OrderLineList>& Lines() const { return lines_; }
    std::int32_t OrderNumber() const { return orderNumber_; }
    std::int32_t TestLevel() const { return testLevel_; }
    bool IsBusy() const { return busy_; }

private:
    std::optional<OrderLineList> lines_;
    bool busy_ = false;
    std::int32_t orderNumber_ = -1;
    std::int32_t testLevel_ = 0;
};
