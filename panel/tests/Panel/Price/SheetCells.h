// The price sheet read back by the cells of its table rows, so that tests
// compare what a reader sees rather than the markup byte for byte.
#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

namespace PriceTest {

using Cells = std::vector<std::string>;

// The cells of every "<tr ...>...</tr>" of the text, in order, each the text
// between its opening "<td ...>" and "</td>" with "<strong>" tags dropped.
inline std::vector<Cells> Rows(const wxString& html)
{
    const std::string text = html.utf8_string();
    std::vector<Cells> rows;
    std::size_t at = 0;
    while ((at = text.find("<tr", at)) != std::string::npos) {
        const std::size_t end = text.find("</tr>", at);
        if (end == std::string::npos)
            break;
        Cells cells;
        std::size_t cell = at;
        while ((cell = text.find("<td", cell)) != std::string::npos && cell < end) {
            const std::size_t open = text.find('>', cell) + 1;
            const std::size_t close = text.find("</td>", open);
            std::string content = text.substr(open, close - open);
            for (const char* tag : {"<strong>", "</strong>"})
                for (std::size_t t; (t = content.find(tag)) != std::string::npos;)
                    content.erase(t, std::string(tag).size());
            cells.push_back(content);
            cell = close;
        }
        rows.push_back(cells);
        at = end;
    }
    return rows;
}

// The row whose first cell is the type and whose description cell holds the
// text; empty when there is none.
inline Cells FindRow(const wxString& html, const std::string& type, const std::string& description = "")
{
    for (const Cells& row : Rows(html))
        if (row.size() == 5 && row[0] == type && row[3].find(description) != std::string::npos)
            return row;
    return {};
}

} // namespace PriceTest
