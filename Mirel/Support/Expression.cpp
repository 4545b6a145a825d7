/*
 * Evaluates formula text by cutting the text itself, without tokens or a syntax tree.
 * EvaluateExpression turns the text and the variable names into narrow strings for
 * EvaluateNarrowExpression, which refuses too deep a bracket nesting and then starts Evaluate.
 * Evaluate cuts the string at its weakest operator and treats both halves the same way until an
 * operand is left: a bracket, number, signed term, variable or function call. Malformed text ends
 * in an exception from Fail, while TryParseDecimal reports through its result and doubles as the
 * second try of ParseNumber.
 */
#include "Support/Expression.h"

#include "Support/Goof.h"
#include "Support/TextConversion.h"
#include "Support/TextUtilities.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>

#include <wx/strconv.h>

namespace Halvorn {

namespace {

using Variables = std::map<std::string, double>;

// How deep the evaluator may recurse. Every bracket level, every operator of a
// chain and every leading sign costs one level; typed formulas stay far below.
constexpr int kMaxDepth = 256;

constexpr double kPi = 3.141592653589793;

// The C locale, for reading numbers the same way whatever locale the process
// runs under.
locale_t CLocale()
{
    // Made once, on the first call, and then kept, as every number parsed needs it.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

[[noreturn]] void Fail(const wxString& message)
{
    throw FormatError(message);
}

// Position -1 stands for a missing '(' and the length plus one for a missing ')'. A text that does
// not convert back is shown as empty.
[[noreturn]] void FailMissingBracket(int position, const std::string& s)
{
    const wxString near = FromNarrow(s, wxConvLibc).value_or(wxString());
    Fail(wxString::Format("Missing bracket at position %d near %s", position, near));
}

// The position of the '(' that pairs with the ')' at close.
std::size_t FindOpeningBracket(const std::string& s, std::size_t close)
{
    int level = 1;
    for (std::size_t i = close; i-- > 0;) {
        if (s[i] == ')')
            ++level;
        else if (s[i] == '(' && --level == 0)
            return i;
    }
    FailMissingBracket(-1, s);
}

// The position of the ')' that pairs with the '(' at open.
std::size_t FindClosingBracket(const std::string& s, std::size_t open)
{
    int level = 1;
    for (std::size_t i = open + 1; i < s.size(); ++i) {
        if (s[i] == '(')
            ++level;
        else if (s[i] == ')' && --level == 0)
            return i;
    }
    FailMissingBracket(static_cast<int>(s.size()) + 1, s);
}

// Splits s at its rightmost op outside brackets. A leading '+' or '-' is a
// sign, not an operator; a leading '*' or '/' gets the left operand "1".
bool SplitAtOperator(const std::string& s, char op, std::string& left, std::string& right)
{
    for (std::size_t i = s.size(); i-- > 0;) {
        if (s[i] == ')') {
            // A bracketed part is jumped over as a whole, so its operators stay hidden until
            // Evaluate strips the brackets. A ')' without a partner fails here.
            i = FindOpeningBracket(s, i);
            continue;
        }
        if (s[i] != op)
            continue;
        if (i > 0) {
            left = s.substr(0, i);
        } else if (op == '+' || op == '-') {
            return false;
        } else {
            left.assign(1, '1');
        }
        right = s.substr(i + 1);
        return true;
    }
    return false;
}

double ApplyFunction(std::string name, double x)
{
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "sqrt")
        return std::sqrt(x);
    if (name == "sqr")
        return x * x;
    if (name == "sin")
        return std::sin(kPi * x / 180);
    if (name == "cos")
        return std::cos(kPi * x / 180);
    if (name == "tan")
        return std::tan(kPi * x / 180);
    if (name == "exp")
        return std::exp(x);
    Fail("Unknown (trigonometric?) function");
}

// A number as strtod reads it under the C locale, else as TryParseDecimal
// reads it.
double ParseNumber(const std::string& s)
{
    errno = 0;
    char* end = nullptr;
    const double value = strtod_l(s.c_str(), &end, CLocale());
    // strtod must use up the whole text: of "1,5" it reads only the 1, so TryParseDecimal takes
    // over and gives 1.5.
    if (end != s.c_str() && errno != ERANGE && end == s.c_str() + s.size())
        return value;
    double fallback = 0;
    if (TryParseDecimal(s.c_str(), fallback))
        return fallback;
    Fail("Error parsing floating point number");
}

bool IsLetter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool IsLetterOrDigit(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

double Evaluate(std::string s, const Variables& variables, int depth)
{
    // Also stops long operator chains, which the bracket count in EvaluateNarrowExpression does
    // not see: each cut leaves one term less on the left, so a plain sum of 257 terms reaches
    // level 256 and one of 258 fails.
    if (depth > kMaxDepth)
        Fail("Expression nested too deeply");
    const int next = depth + 1;

    std::string left;
    std::string right;
    // The operator cut first is applied last. Cutting at the rightmost one groups from the left:
    // 8-3-2 becomes (8-3) - 2 = 3. Trying '+' before '-' and '*' before '/' keeps mixed chains
    // right: 8/4*2 becomes (8/4) * 2 = 4.
    if (SplitAtOperator(s, '+', left, right))
        return Evaluate(left, variables, next) + Evaluate(right, variables, next);
    if (SplitAtOperator(s, '-', left, right))
        return Evaluate(left, variables, next) - Evaluate(right, variables, next);
    if (SplitAtOperator(s, '*', left, right))
        return Evaluate(left, variables, next) * Evaluate(right, variables, next);
    if (SplitAtOperator(s, '/', left, right))
        return Evaluate(left, variables, next) / Evaluate(right, variables, next);

    // Operands still carry the blanks around the operators. An empty one counts as 0, so " -5",
    // whose sign is not at index 0, comes out as 0 - 5.
    Trim(s);
    if (s.empty())
        return 0;

    const char first = s.front();
    if (first == '(') {
        if (FindClosingBracket(s, 0) != s.size() - 1)
            Fail("Data past closing bracket");
        return Evaluate(s.substr(1, s.size() - 2), variables, next);
    }
    if (IsDigit(first) || first == '.' || first == ',')
        return ParseNumber(s);
    // The added 0 moves the sign off index 0, where SplitAtOperator does not cut: "-5" becomes
    // "0-5".
    if (first == '+' || first == '-')
        return Evaluate("0" + s, variables, next);
    if (!IsLetter(first))
        Fail("Bad character at beginning of expression");

    // Looked up before the character check, so a listed name such as a_b is found although the
    // loop below would refuse it.
    if (const auto found = variables.find(s); found != variables.end())
        return found->second;
    const std::size_t open = s.find('(');
    for (std::size_t i = 0; i < std::min(open, s.size()); ++i) {
        if (!IsLetterOrDigit(s[i]))
            Fail("Bad character in expression");
    }
    if (open == std::string::npos)
        Fail("Unsubstituted variable or function");
    if (FindClosingBracket(s, open) != s.size() - 1)
        Fail("Data past closing bracket");
    // For "sin(30)" open is 3 and the size 7, so the argument is the 7 - 3 - 2 = 2 characters
    // "30".
    const double argument = Evaluate(s.substr(open + 1, s.size() - open - 2), variables, next);
    return ApplyFunction(s.substr(0, open), argument);
}

} // namespace

double EvaluateExpression(const wxString& text, const std::map<wxString, double>* variables)
{
    const std::optional<std::string> narrow = ToNarrow(text, wxConvLibc);
    if (!narrow)
        Fail("Bad character in expression");
    Variables table;
    if (variables) {
        for (const auto& [name, value] : *variables) {
            // A name without a narrow form cannot be written in a narrow text.
            if (const std::optional<std::string> key = ToNarrow(name, wxConvLibc))
                table[*key] = value;
        }
    }
    return EvaluateNarrowExpression(*narrow, table);
}

double EvaluateNarrowExpression(const std::string& text, const std::map<std::string, double>& variables)
{
    // Every bracket level is one level of recursion: refuse too deep a nesting
    // before walking it level by level.
    int level = 0;
    for (const char c : text) {
        level += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (level > kMaxDepth)
            Fail("Expression nested too deeply");
    }
    return Evaluate(text, variables, 0);
}

bool TryParseDecimal(const char* text, double& value)
{
    if (!text)
        return false;
    const char* p = text;
    while (*p == ' ')
        ++p;
    bool negative = false;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    double result = 0;
    double factor = 1;
    bool afterSeparator = false;
    for (; *p != '\0' && *p != ' '; ++p) {
        const char c = *p;
        if (IsDigit(c)) {
            if (afterSeparator) {
                factor /= 10;
                result += (c - '0') * factor;
            } else {
                result = result * 10 + (c - '0');
            }
        } else if ((c == ',' || c == '.') && !afterSeparator) {
            afterSeparator = true;
        } else {
            return false;
        }
    }
    value = negative ? -result : result;
    return true;
}

double ParseDecimal(const char* text)
{
    double value = 0;
    return TryParseDecimal(text, value) ? value : 0;
}

} // namespace Halvorn
