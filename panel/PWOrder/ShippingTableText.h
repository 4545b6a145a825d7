// The plain text form of the shipping rate and zone files: Latin-1 lines of
// comma-separated cells without a quoting rule.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <wx/string.h>

// The rows of the file at the path, each the cells of one line: split at
// every ",", the text after the last comma a cell unless it is empty, every
// cell trimmed of white space and of one pair of enclosing double quotes.
// An empty line is a row without cells; a line of more than 9,999
// characters is left out. Nothing when the file does not open.
std::optional<std::vector<std::vector<wxString>>> ReadTableRows(const wxString& path);

// The cells of one line as ReadTableRows splits them.
std::vector<wxString> SplitTableLine(const wxString& line);

// The integer at the start of the text (an optional sign, then digits); none
// when it does not start with one or does not fit.
std::optional<std::int32_t> LeadingInteger(const wxString& text);
