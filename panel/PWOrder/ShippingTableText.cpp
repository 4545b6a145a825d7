/*
 * Reads comma-separated text files into rows of trimmed cells. ReadTableRows takes the file line
 * by line and passes each accepted line to SplitTableLine. LeadingInteger is the separate step
 * that callers use to turn a cell into a number.
 */
#include "PWOrder/ShippingTableText.h"

#include <fstream>
#include <limits>
#include <string>

namespace {

constexpr std::size_t kMaxLineLength = 9999;

wxString TrimCell(const wxString& cell)
{
    wxString text = cell;
    text.Trim(true).Trim(false);
    // The length test keeps a lone quote from counting as both ends. Blanks inside the quotes
    // stay, as trimming is done before.
    if (text.length() >= 2 && text[0] == '"' && text.Last() == '"')
        text = text.Mid(1, text.length() - 2);
    return text;
}

} // namespace

std::vector<wxString> SplitTableLine(const wxString& line)
{
    std::vector<wxString> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        if (comma == wxString::npos) {
            const wxString last = line.Mid(start);
            // "a,,b," gives "a", "" and "b": empty cells between commas keep their place, but
            // nothing is added after a final comma.
            if (!last.empty())
                cells.push_back(TrimCell(last));
            return cells;
        }
        cells.push_back(TrimCell(line.Mid(start, comma - start)));
        start = comma + 1;
    }
}

std::optional<std::vector<std::vector<wxString>>> ReadTableRows(const wxString& path)
{
    // In binary mode a line ending in CR LF keeps its CR, which TrimCell removes as white space. A
    // blank line of that kind is a row with one empty cell, so callers must test the first cell as
    // well as the row.
    std::ifstream in(path.fn_str(), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::vector<wxString>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() > kMaxLineLength)
            continue;
        rows.push_back(SplitTableLine(wxString(line.data(), wxConvISO8859_1, line.size())));
    }
    return rows;
}

std::optional<std::int32_t> LeadingInteger(const wxString& text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.length() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t first = i;
    std::int64_t value = 0;
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i].GetValue() - '0');
        // Stopping at the bound inside the loop keeps a long run of digits from overflowing the
        // 64-bit value.
        if (value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
    }
    // A sign without digits is no number.
    if (i == first)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -value : value);
}
