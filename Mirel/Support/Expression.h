// The arithmetic evaluator of numeric entry fields, price formulas and SVG
// coordinates: + - * / with the usual precedence, brackets, numbers with a
// point or a comma, named variables and the functions sqrt, sqr, sin, cos,
// tan and exp (angles in degrees). Also the tolerant decimal reader.
#pragma once

#include <map>
#include <string>

#include <wx/string.h>

namespace Halvorn {

// The value of the expression text with the given variables (null: none).
// Text and names are converted with the C library's conversion; a text that
// does not convert throws Halvorn::FormatError "Bad character in expression".
// Every failure is a Halvorn::FormatError with the evaluator's message.
double EvaluateExpression(const wxString& text, const std::map<wxString, double>* variables);

// The value of the narrow expression text; variable names are compared
// exactly. Throws Halvorn::FormatError as EvaluateExpression does; an
// expression nested or chained too deeply for the evaluator fails with
// "Expression nested too deeply".
double EvaluateNarrowExpression(const std::string& text, const std::map<std::string, double>& variables);

// Reads an optionally negative decimal number with ',' or '.' as separator
// after leading blanks; a blank ends it. True and the value on success (a text
// of blanks, or of a lone '-', reads as 0 or -0); false for any other
// character or a second separator, value then unspecified.
bool TryParseDecimal(const char* text, double& value);

// The value TryParseDecimal reads, or 0 when it fails. Never throws.
double ParseDecimal(const char* text);

} // namespace Halvorn
