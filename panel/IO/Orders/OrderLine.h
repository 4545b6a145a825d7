// The order server's description of one line of an order (one panel or one
// article): the columns it sent for that line, by name, with typed readers.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <wx/string.h>

class OrderLine {
public:
    // The column's value, replacing an earlier one of the same name.
    void Set(const wxString& column, const wxString& value) { values_[column] = value; }
    bool Has(const wxString& column) const { return values_.count(column) != 0; }
    const std::map<wxString, wxString>& Values() const { return values_; }

    // The value read as a decimal integer: leading blanks and a sign, then
    // digits up to the first other character. 0 when the column is absent,
    // when no digit follows, or when the number lies outside 32 bits.
    std::int32_t GetInt(const wxString& column) const;
    // The value; empty when the column is absent.
    wxString GetString(const wxString& column) const;
    // True when the value is exactly "1" or "t".
    bool GetBool(const wxString& column) const;
    // The value read with '.' or ',' as decimal separator; 0 when the column
    // is absent or the value is no number.
    double GetDouble(const wxString& column) const;

private:
    std::map<wxString, wxString> values_;
};

// The lines of an order in the order of the server's reply.
using OrderLineList = std::vector<OrderLine>;
