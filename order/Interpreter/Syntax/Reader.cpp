// The reader: a chain of small recognizers tried in a fixed order on the same
// position of the input. A recognizer either consumes one complete datum or
// gives back every character it consumed, so that the next one sees the
// input unchanged.
#include "Interpreter/Core/Context.h"

#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Object.h"
#include "Interpreter/Core/StackGuard.h"
#include "Interpreter/Core/Stream.h"
#include "Interpreter/Text/Text.h"

#include <charconv>
#include <cmath>
#include <cwctype>
#include <string>
#include <vector>

#include <locale.h>

namespace Expr {
namespace {

bool IsWhiteSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// What ends an INTEGER, a FLOAT and each part of a FIXPOINT.
bool EndsNumber(char16_t c)
{
    return IsWhiteSpace(c) || c == u'\'' || c == u')' || c == u';';
}

// An opening parenthesis ends neither a number nor a symbol, so a(b is one symbol. A double quote
// ends only a symbol: in 12"x" the number recognizers give up and 12 is read as a symbol.
bool EndsSymbol(char16_t c)
{
    return EndsNumber(c) || c == u'"';
}

// Upper case of one unit by the wide-character mapping of the C.UTF-8
// locale, whatever the process locale is; a-z always become A-Z and no other
// ASCII character changes.
char16_t UpperCase(char16_t c)
{
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
    // Half of a surrogate pair has no upper case of its own and passes unchanged.
    if (IsHighSurrogate(c) || IsLowSurrogate(c))
        return c;
    // Created on the first call and kept for the life of the process. If the locale cannot be had,
    // characters beyond ASCII stay as they are.
    static const locale_t mapping = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (mapping == static_cast<locale_t>(nullptr))
        return c;
    const wint_t upper = towupper_l(static_cast<wint_t>(c), mapping);
    // A result that does not fit one UTF-16 unit, or would look like half a pair, is dropped in
    // favour of the original character.
    return upper <= 0xFFFF && !IsHighSurrogate(upper) && !IsLowSurrogate(upper) ? static_cast<char16_t>(upper) : c;
}

// The double of a decimal text such as "12.5", ".5" or "3.", correctly
// rounded and without regard to the locale.
double DecimalToDouble(const std::string& digits)
{
    // The text must not be empty, or front() and back() are undefined; both callers have seen at
    // least one character by then.
    std::string text = digits;
    if (text.front() == '.')
        text.insert(text.begin(), '0');
    if (text.back() == '.')
        text.push_back('0');
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large for a double, or too close to zero for its smallest step.
        const std::size_t point = text.find('.');
        // The text has no exponent, so the whole part alone tells the two cases apart: a 1 with
        // 400 zeros after it is too large and gives HUGE_VAL, while 0.000...1 with 400 zeros is
        // too small and gives 0.
        const std::string whole = text.substr(0, point);
        return whole.find_first_not_of('0') != std::string::npos ? HUGE_VAL : 0.0;
    }
    return value;
}

// Whether the decimal digits, with the sign, name a 32-bit integer.
bool FitsInt32(const std::string& digits, bool negative)
{
    // Leading zeros are dropped so that lengths can be compared; a text of zeros alone fits at
    // once.
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return true;
    const std::string significant = digits.substr(first);
    const std::string limit = negative ? "2147483648" : "2147483647";
    // Digit strings of equal length sort as text just as they do as numbers. 2147483648 therefore
    // fits with a minus sign and not without one.
    return significant.size() < limit.size() || (significant.size() == limit.size() && significant <= limit);
}

// The characters in play during one Context::Read, held in two stacks. Fetch moves a character
// onto the history, and giving back moves it from there to the pushback.
struct ReaderState {
    std::vector<char16_t> pushback; // the next character to fetch is the last
    std::vector<char16_t> history;  // consumed by the attempts in progress
    Stream* stream = nullptr;
    bool gotChar = false;
};

// Each recognizer returns true with the datum in result, or false with the input as it found it,
// or throws when the input is malformed beyond doubt. The state lives outside the class so that
// Context::Read can still return the look-ahead after an exception.
class Reader {
public:
    Reader(Context& context, ReaderState& state) : context_(context), state_(state) {}

    Object* ReadDatum();

private:
    // False means the end of the input, and c is then not set; a stream error throws instead.
    bool Fetch(char16_t& c);
    // After a fetched c: when c is a sign, fetches the character after it
    // into c and tells whether the sign was '-'. False (everything since
    // mark given back) when the sign ends the input.
    bool SkipSign(char16_t& c, bool& negative, std::size_t mark);
    // Takes the next character when it is the expected one; else leaves it.
    bool Accept(char16_t expected);
    // A mark is a length of the history. Attempts can nest, because each one gives back only what
    // was fetched after its own mark.
    std::size_t Mark() const { return state_.history.size(); }
    void GiveBack(std::size_t mark);
    void GiveBackLast();

    void SkipSpace();
    bool SkipComment();
    void RejectCloseParen();
    bool ReadInteger(Object*& result);
    bool ReadFloat(Object*& result);
    bool ReadFixpoint(Object*& result);
    bool ReadList(Object*& result);
    bool ReadString(Object*& result);
    bool ReadChar(Object*& result);
    bool ReadQuote(Object*& result);
    bool ReadSharpQuote(Object*& result);
    bool ReadUnreadable();
    bool ReadSymbol(Object*& result);
    bool ReadEof(Object*& result);
    bool ReadQuoted(Symbol* head, const char16_t* first, const char16_t* second, const char16_t* singular,
                    Object*& result);

    Context& context_;
    ReaderState& state_;
};

bool Reader::Fetch(char16_t& c)
{
    // Characters given back come first, and the stream is asked only when there are none left.
    if (!state_.pushback.empty()) {
        c = state_.pushback.back();
        state_.pushback.pop_back();
        state_.history.push_back(c);
        state_.gotChar = true;
        return true;
    }
    Stream& stream = *state_.stream;
    if (!stream.IsOk() && !stream.Eof())
        throw StreamError(std::u16string(u"Stream error"));
    if (stream.Eof() || !stream.get(c)) {
        // Input that stopped on an error must not look like its end.
        if (!stream.IsOk() && !stream.Eof())
            throw StreamError(std::u16string(u"Stream error"));
        state_.gotChar = false;
        return false;
    }
    state_.history.push_back(c);
    state_.gotChar = true;
    return true;
}

bool Reader::SkipSign(char16_t& c, bool& negative, std::size_t mark)
{
    negative = false;
    if (c != u'+' && c != u'-')
        return true;
    negative = c == u'-';
    if (Fetch(c))
        return true;
    // A sign at the very end goes back as well, so that ReadSymbol can still make the symbol + or
    // - of it.
    GiveBack(mark);
    return false;
}

bool Reader::Accept(char16_t expected)
{
    char16_t c;
    if (!Fetch(c))
        return false;
    if (c == expected)
        return true;
    GiveBackLast();
    return false;
}

// Pushes the newest character first, so the oldest ends on top and is fetched next: after fetching
// # and a, the pushback receives a, then #.
void Reader::GiveBack(std::size_t mark)
{
    for (std::size_t i = state_.history.size(); i > mark; --i)
        state_.pushback.push_back(state_.history[i - 1]);
    state_.history.resize(mark);
}

// Valid only after a successful Fetch, as the history must not be empty.
void Reader::GiveBackLast()
{
    state_.pushback.push_back(state_.history.back());
    state_.history.pop_back();
}

Object* Reader::ReadDatum()
{
    CheckStackDepth();
    // A comment can be followed by more space and further comments, so both are skipped in turn
    // until no comment is found.
    do
        SkipSpace();
    while (SkipComment());
    // ReadList takes the parenthesis that closes it before it asks for a datum, so one met here
    // closes nothing. That also rejects (a . ) and a quote directly before a parenthesis.
    RejectCloseParen();

    Object* result = nullptr;
    // The order decides what a text means. 12 would also pass as a float or a symbol, so integers
    // go first; 12.5 fails there at the point and is given back for ReadFloat. ReadSymbol takes
    // nearly anything and must follow every form with a prefix of its own, such as ## or #\.
    if (ReadInteger(result) || ReadFloat(result) || ReadFixpoint(result) || ReadList(result) || ReadString(result) ||
        ReadChar(result) || ReadQuote(result) || ReadSharpQuote(result) || ReadUnreadable() || ReadSymbol(result) ||
        ReadEof(result))
        return result;
    return context_.EofObject();
}

void Reader::SkipSpace()
{
    char16_t c;
    while (Fetch(c)) {
        if (!IsWhiteSpace(c)) {
            GiveBackLast();
            return;
        }
    }
}

bool Reader::SkipComment()
{
    char16_t c;
    if (!Fetch(c))
        return false;
    if (c != u';') {
        GiveBackLast();
        return false;
    }
    // Stops after the newline or at the end of the input. True is returned in both cases; at the
    // end, the caller's next round finds nothing to fetch and stops.
    while (Fetch(c) && c != u'\n') {
    }
    return true;
}

void Reader::RejectCloseParen()
{
    char16_t c;
    if (!Fetch(c))
        return;
    if (c == u')')
        throw EvalError(std::u16string(u"Superfluous )."));
    GiveBackLast();
}

bool Reader::ReadInteger(Object*& result)
{
    const std::size_t mark = Mark();
    char16_t c;
    if (!Fetch(c))
        return false;
    bool negative = false;
    if (!SkipSign(c, negative, mark))
        return false;
    // Modulo 2^32, as 32-bit two's complement without overflow detection;
    // a stream that asks for exact integers gets the FLOAT of a value
    // beyond the 32-bit range instead.
    std::uint32_t value = 0;
    std::string digits;
    bool anyDigit = false;
    for (;;) {
        if (IsDigit(c)) {
            value = value * 10u + static_cast<std::uint32_t>(c - u'0');
            digits.push_back(static_cast<char>(c));
            anyDigit = true;
            // The end of the input closes a number just as a delimiter does, with nothing to give
            // back.
            if (!Fetch(c))
                break;
            continue;
        }
        // Without the check for a digit, a lone + before a space would be read as the integer 0
        // instead of the symbol.
        if (anyDigit && EndsNumber(c)) {
            GiveBackLast();
            break;
        }
        GiveBack(mark);
        return false;
    }
    // For 2147483648 such a stream yields the FLOAT 2147483648.0; others go on to the wrapped
    // INTEGER, -2147483648.
    if (state_.stream->ReadsExactIntegers() && !FitsInt32(digits, negative)) {
        result = NewFloat((negative ? -1.0 : 1.0) * DecimalToDouble(digits));
        return true;
    }
    // Negating as unsigned avoids signed overflow, which matters for -2147483648.
    result = NewInteger(static_cast<std::int32_t>(negative ? 0u - value : value));
    return true;
}

bool Reader::ReadFloat(Object*& result)
{
    const std::size_t mark = Mark();
    char16_t c;
    if (!Fetch(c))
        return false;
    const bool hadSign = c == u'+' || c == u'-';
    bool negative = false;
    if (!SkipSign(c, negative, mark))
        return false;
    const double sign = negative ? -1.0 : 1.0;
    // ReadList depends on this, as it recognizes a dotted pair by the symbol that a lone point is
    // read as.
    if (!hadSign && c == u'.') {
        // A leading "." needs a digit after it: "." alone is a symbol.
        char16_t next;
        const bool digitFollows = Fetch(next) && IsDigit(next);
        if (!digitFollows) {
            GiveBack(mark);
            return false;
        }
        // Only the digit goes back; c still holds the point, and the loop below starts with it.
        GiveBackLast();
    }
    // The digits with "," taken as "."; converted as a whole, correctly rounded.
    std::string digits;
    bool separator = false;
    for (;;) {
        if (IsDigit(c)) {
            digits.push_back(static_cast<char>(c));
        } else if (c == u'.' || c == u',') {
            // A second separator means this is no number: 1.2.3 is given back whole and becomes a
            // symbol.
            if (separator) {
                GiveBack(mark);
                return false;
            }
            separator = true;
            digits.push_back('.');
        } else if (EndsNumber(c)) {
            GiveBackLast();
            break;
        } else {
            GiveBack(mark);
            return false;
        }
        if (!Fetch(c))
            break;
    }
    // Reached when a delimiter comes at once, as for a lone sign before a space or for text that
    // starts with a quote.
    if (digits.empty()) {
        GiveBack(mark);
        return false;
    }
    // The sign is applied by multiplication, so -0.0 keeps its negative zero.
    result = NewFloat(sign * DecimalToDouble(digits));
    return true;
}

// Reads ## followed by a decimal number into units of 1/10000. ##12.5 gives whole 12 and fraction
// 5 * 1000, hence 125000 units; ##1.23456 gives 12345.
bool Reader::ReadFixpoint(Object*& result)
{
    const std::size_t mark = Mark();
    char16_t c;
    // A failed Fetch or a wrong character at any place ends the test, and GiveBack returns however
    // many were taken.
    if (!Fetch(c) || c != u'#' || !Fetch(c) || c != u'#' || !Fetch(c)) {
        GiveBack(mark);
        return false;
    }
    bool negative = false;
    if (!SkipSign(c, negative, mark))
        return false;
    // 64-bit arithmetic modulo 2^64; fraction digits after the fourth are dropped.
    std::uint64_t whole = 0;
    std::uint64_t fraction = 0;
    bool inFraction = false;
    int fractionDigits = 0;
    static constexpr std::uint64_t kScale[] = {1000, 100, 10, 1};
    for (;;) {
        if (IsDigit(c)) {
            const auto digit = static_cast<std::uint64_t>(c - u'0');
            if (!inFraction)
                whole = whole * 10u + digit;
            else if (fractionDigits < 4)
                fraction += digit * kScale[fractionDigits++];
        } else if (c == u'.' && !inFraction) {
            inFraction = true;
        } else if (EndsNumber(c)) {
            GiveBackLast();
            break;
        } else {
            GiveBack(mark);
            return false;
        }
        if (!Fetch(c))
            break;
    }
    const std::uint64_t units = whole * 10000u + fraction;
    result = NewFixpoint(static_cast<std::int64_t>(negative ? 0u - units : units));
    return true;
}

// Builds the list front to back, with last pointing at the cell to extend. Once the opening
// parenthesis is accepted there is no way back: the method returns true or throws. An empty pair
// of parentheses yields NIL.
bool Reader::ReadList(Object*& result)
{
    if (!Accept(u'('))
        return false;
    char16_t c;
    Object* head = NIL;
    Cons* last = nullptr;
    bool dotted = false;
    for (;;) {
        do
            SkipSpace();
        while (SkipComment());
        if (!Fetch(c))
            throw EvalError(std::u16string(u"Unterminated list."));
        // Must be tested before ReadDatum is called, which would throw on the closing parenthesis.
        if (c == u')')
            break;
        GiveBackLast();
        // After a dotted tail only the closing parenthesis may follow, so (a . b c) is an error.
        if (dotted)
            throw EvalError(std::u16string(u"Invalid form of dotted list."));
        Object* element = ReadDatum();
        if (element == context_.EofObject())
            throw EvalError(std::u16string(u"Unterminated list."));
        if (element == context_.DotSymbol()) {
            if (last == nullptr)
                throw EvalError(std::u16string(u"Dot is not allowed at the beginning of a list."));
            // The tail replaces the NIL in the last cell: for (a . b) the cell of a gets b as its
            // cdr. If the input ends here, the next Fetch fails and the list is reported as
            // unterminated.
            last->cdr = ReadDatum();
            dotted = true;
            continue;
        }
        Cons* cell = NewCons(element, NIL);
        if (last == nullptr)
            head = cell;
        else
            last->cdr = cell;
        last = cell;
    }
    result = head;
    return true;
}

bool Reader::ReadString(Object*& result)
{
    if (!Accept(u'"'))
        return false;
    char16_t c;
    std::u16string text;
    for (;;) {
        if (!Fetch(c))
            throw EvalError(std::u16string(u"Unterminated string."));
        if (c == u'"')
            break;
        if (c == u'\\') {
            if (!Fetch(c))
                throw EvalError(std::u16string(u"Unterminated string."));
            switch (c) {
            case u'a':
                c = 7;
                break;
            case u'b':
                c = 8;
                break;
            case u'f':
                c = 12;
                break;
            case u'n':
                c = 10;
                break;
            case u't':
                c = 9;
                break;
            case u'v':
                c = 11;
                break;
            default:
                break;
            }
        }
        text.push_back(c);
    }
    result = NewString(std::move(text), false);
    return true;
}

bool Reader::ReadChar(Object*& result)
{
    const std::size_t mark = Mark();
    char16_t c;
    if (!Fetch(c) || c != u'#' || !Fetch(c) || c != u'\\' || !Fetch(c)) {
        GiveBack(mark);
        return false;
    }
    result = NewChar(c);
    return true;
}

// Turns a prefix and the datum after it into a list of two elements, head and datum. A null second
// means that the prefix is one character long; singular is the error text for a prefix with
// nothing after it.
bool Reader::ReadQuoted(Symbol* head, const char16_t* first, const char16_t* second, const char16_t* singular,
                        Object*& result)
{
    const std::size_t mark = Mark();
    char16_t c;
    if (!Fetch(c) || c != *first || (second != nullptr && (!Fetch(c) || c != *second))) {
        GiveBack(mark);
        return false;
    }
    // From here on nothing is given back: the prefix has matched, and the call ends with a result
    // or an exception.
    Object* datum = ReadDatum();
    if (datum == context_.EofObject())
        throw EvalError(std::u16string(singular));
    result = NewCons(head, NewCons(datum, NIL));
    return true;
}

bool Reader::ReadQuote(Object*& result)
{
    return ReadQuoted(context_.QuoteSymbol(), u"'", nullptr, u"Singular quote.", result);
}

bool Reader::ReadSharpQuote(Object*& result)
{
    return ReadQuoted(context_.FunctionSymbol(), u"#", u"'", u"Singular sharp-quote.", result);
}

// Returns false or throws, but never returns true. The text is consumed up to the closing > before
// the throw, so a later read starts after the object.
bool Reader::ReadUnreadable()
{
    const std::size_t mark = Mark();
    char16_t c;
    if (!Fetch(c) || c != u'#' || !Fetch(c) || c != u'<') {
        GiveBack(mark);
        return false;
    }
    std::u16string text = u"#<";
    for (;;) {
        if (!Fetch(c)) {
            // The input ended inside the object; the message gets its closing > all the same.
            text.push_back(u'>');
            break;
        }
        text.push_back(c);
        if (c == u'>')
            break;
    }
    throw EvalError(u"Attempt to read unreadable object " + text + u".");
}

bool Reader::ReadSymbol(Object*& result)
{
    std::u16string name;
    char16_t c;
    while (Fetch(c)) {
        if (EndsSymbol(c)) {
            GiveBackLast();
            break;
        }
        name.push_back(UpperCase(c));
    }
    // Nothing was read, or the first character was a delimiter and has already been given back, so
    // the input is unchanged.
    if (name.empty())
        return false;
    result = context_.Intern(name);
    return true;
}

bool Reader::ReadEof(Object*& result)
{
    char16_t c;
    if (Fetch(c)) {
        GiveBackLast();
        return false;
    }
    result = context_.EofObject();
    return true;
}

// The look-ahead still held goes back to the stream, the next one last.
void ReturnLookAhead(ReaderState& state) noexcept
{
    // Runs inside the catch block of Context::Read and is noexcept, so an Exn from Unget must end
    // here or the program would terminate.
    try {
        for (char16_t c : state.pushback)
            state.stream->Unget(c);
    } catch (const Exn&) {
        // A closed stream has nothing to give back to.
    }
    state.pushback.clear();
}

} // namespace

// Reads one datum, or the EOF object at the end of the input. Each call has its own state, so
// look-ahead must return to the stream on both ways out: after 12 is read from "12 34", the space
// fetched to end the number is back in the stream for the next reader.
Object* Context::Read(Stream& stream)
{
    ReaderState state;
    state.stream = &stream;
    Reader reader(*this, state);
    Object* datum;
    try {
        datum = reader.ReadDatum();
    } catch (...) {
        ReturnLookAhead(state);
        throw;
    }
    ReturnLookAhead(state);
    return datum;
}

} // namespace Expr
