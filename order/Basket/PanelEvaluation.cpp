/*
 * Builds the ARTICLE form as plain text by appending keyword and parameter pieces to one string.
 * EvalPLW first reads the panel's facts and turns away those it cannot use, then converts the
 * units and writes the form from front to back. Small helpers quote text and format numbers, while
 * two larger ones derive the rebate rule and the special-processing list. Because the result is
 * parsed again as an expression, text must pass through the quoting helpers and numbers must not
 * depend on the locale.
 */
#include "Basket/PanelEvaluation.h"

#include "Basket/PanelFacts.h"

#include "Interpreter/Core/Number.h"
#include "Interpreter/Text/Text.h"

#include "Support/Goof.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/tokenzr.h>

namespace {

// Backslashes doubled, then a backslash before every double quote.
wxString Escaped(const wxString& text)
{
    wxString out;
    out.reserve(text.size());
    // One pass handles both characters, so a backslash added before a quote is not doubled in
    // turn.
    for (wxUniChar c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out;
}

wxString Quoted(const wxString& text)
{
    return "\"" + Escaped(text) + "\"";
}

// Six decimals with a point, whatever the locale.
wxString Fixed6(double x)
{
    // The largest double has 309 digits before the point; with sign, point and six decimals that
    // is 317 characters, so the conversion cannot run out of room. It writes no terminating zero,
    // hence the explicit length.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 6);
    return wxString::FromAscii(buffer, result.ptr - buffer);
}

// Currency units as whole cents, rounded to the nearest (half away from
// zero: 17.20, the double 17.1999..., is 1720 cents) and held at the ends
// of the 32-bit range; NaN gives 0.
std::int32_t Cents(double x)
{
    const double cents = std::round(x * 100.0);
    // Must come before the range tests: NaN fails both comparisons and would reach the cast, which
    // is undefined for it. Infinities are caught by the range tests.
    if (std::isnan(cents))
        return 0;
    if (cents >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (cents <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(cents);
}

// Throws for a value that does not fit a FIXPOINT, so callers can be left by an exception halfway
// through building their text.
wxString Fixpoint(double x)
{
    return Expr::ToWxString(Expr::DoubleToFixpointText(x));
}

// The leading space separates the piece from the one before, so calls can be appended in a row.
// The value goes in as it is; text must already be quoted.
wxString Keyword(const char* keyword, const wxString& value)
{
    return wxString(" ") + keyword + " " + value;
}

wxString Parameter(const char* name, const wxString& value)
{
    return wxString(" parameter (") + name + " value " + value + ")";
}

wxString Decimal(long long n)
{
    return wxString::Format("%lld", n);
}

wxString LoadErrorReason(int code)
{
    switch (code) {
    case 1:
        return wxGetTranslation(L"Datei nicht gefunden");
    case 2:
        return wxGetTranslation(L"Datei ist keine gültige PLW-Datei.");
    case 5:
        return wxGetTranslation(L"Datei ist mit aktuellerer Version vom PLW erstellt worden.");
    case 10:
        return wxGetTranslation(L"Die Datei ist defekt!");
    case 99:
        return wxGetTranslation(L"Abbruch durch Benutzer.");
    // Also reached by kNoPanelReader (-1), so a missing reader is reported as an unknown reason.
    default:
        return wxGetTranslation(L"Unbekannter Grund.");
    }
}

// The quantity-rebate rule of the rebate table: each clause carries the
// rebate of the level before its quantity. False for a line that does not
// parse.
bool RebateExpression(const wxString& table, wxString& expression)
{
    // For the lines "1=0", "10=50" and "50=100" the clauses give 0 below 1, 0 below 10, 0.05 below
    // 50 and 0.1 otherwise. An empty table leaves only the final clause with 0.
    expression = "(cond ";
    double running = 0.0;
    // This mode skips empty tokens, so blank lines and a trailing newline do not count as
    // malformed.
    wxStringTokenizer lines(table, "\n", wxTOKEN_STRTOK);
    while (lines.HasMoreTokens()) {
        const wxString line = lines.GetNextToken();
        // A line without "=" serves as both sides: "5" reads as quantity 5 with value 5.
        const int equals = line.Find('=');
        const wxString left = equals == wxNOT_FOUND ? line : line.Left(equals);
        const wxString right = equals == wxNOT_FOUND ? line : line.Mid(equals + 1);
        long long quantity = 0;
        if (!left.ToLongLong(&quantity))
            return false;
        double value = 0.0;
        const bool onRequest = right == "*";
        // ToCDouble expects a point whatever the locale. It can also accept texts such as "inf",
        // which the finiteness test rejects.
        if (!onRequest && (!right.ToCDouble(&value) || !std::isfinite(value)))
            return false;
        // Written before running is updated, because the clause covers the quantities below this
        // level and they still get the previous level's rebate.
        expression += " ((< num-items " + Decimal(quantity) + ") " + Fixpoint(running / 1000.0) + ")";
        // An on-request level has no rebate of its own, so larger quantities keep the last numeric
        // one: "10=50" followed by "50=*" ends with 0.05.
        if (!onRequest)
            running = value;
    }
    expression += " (t " + Fixpoint(running / 1000.0) + "))";
    return true;
}

// The special-processing list of the set-up items the catalogue knows;
// empty when there is none.
wxString SpecialProcessingList(std::vector<SpecialProcessingFacts>& entries)
{
    wxString list = "(";
    int written = 0;
    for (SpecialProcessingFacts& entry : entries) {
        if (!entry.inCatalogue || !entry.isSetup)
            continue;
        list += "(\"" + Escaped(entry.code) + "\" ";
        list += entry.perOrder ? "specproc-per-order " : "specproc-per-position ";
        list += Fixpoint(entry.price) + " \"" + Escaped(entry.name.get()) + "\" ";
        // The amount is in thousandths and the integer division drops the fraction: 2000 gives 2,
        // and 2500 gives 2 as well.
        list += Decimal(entry.amount / 1000) + ") ";
        ++written;
    }
    list += ")";
    // An empty string, not "()", tells the caller to leave the parameter out.
    return written > 0 ? list : wxString();
}

} // namespace

bool EvalPLW(const PanelSource& panels, const wxString& path, wxString& text, wxString& message, bool acceptWithErrors)
{
    text.clear();
    message.clear();
    const wxString notOpened = wxGetTranslation(L"Platewright konnte Platte nicht öffnen: ") + path + ":\n";
    PanelFacts facts;
    // Only the library's Goof becomes a message; other exceptions pass through to the caller.
    try {
        facts = panels.Read(path);
    } catch (const Halvorn::Goof& error) {
        // The panel library could not read the file (a damaged file, an
        // installation without the fonts of its text engravings).
        message = notOpened + (error.CustomerMessage().empty() ? error.Message() : error.CustomerMessage());
        return false;
    }

    // Checked first, because after a load error the remaining facts may hold nothing but their
    // defaults.
    if (facts.loadError != 0) {
        message = notOpened + LoadErrorReason(facts.loadError);
        return false;
    }
    if (facts.blocking) {
        if (!acceptWithErrors) {
            // One message that names the file and what is wrong with it.
            wxString errors;
            for (const wxString& line : facts.blockingTexts)
                errors += "\n- " + line;
            // Without texts the sentence ends in a point; otherwise a colon and one line per error
            // follow.
            message = wxString::Format(
                wxGetTranslation(L"Die Frontplatte \"%s\" kann nicht in den Warenkorb gelegt werden, da sich auf ihr "
                                 L"Elemente mit Fehlern befinden%s\n\nBitte beheben Sie die Fehler im Platewright und "
                                 L"versuchen Sie es erneut."),
                wxFileName(path).GetFullName(), errors.empty() ? wxString(".") : ":" + errors);
            return false;
        }
        // Evaluation goes on, and this warning survives a successful result; a failure further
        // down replaces it.
        message = wxGetTranslation(L"Achtung: Auf der Frontplatte befinden sich Elemente mit Fehlern.");
    }
    if (!facts.hasElements || !facts.hasOutline) {
        message = wxGetTranslation(L"PLW inkonsistent.");
        return false;
    }

    const wxFileName file(path);
    const bool customer = facts.customerMaterial != 0;
    // Micrometres to millimetres: 150500 becomes 150.5.
    const double width = facts.width / 1000.0;
    const double height = facts.height / 1000.0;
    const double thickness = facts.thickness / 1000.0;

    text = "(";
    text += Keyword("article", Quoted(file.GetName()));
    text += Keyword("name-de", Quoted(file.GetFullName()));
    text += Keyword("name-en", Quoted(file.GetFullName()));
    text += Keyword("name-fr", Quoted(file.GetFullName()));
    // The descriptions are text for people, and %.2f follows the locale's decimal sign; the
    // parameters below carry the same measures in a fixed notation.
    text += Keyword("desc-de", Quoted(wxString::Format(
                                   wxString(L"Breite: %.2fmm, Höhe: %.2fmm, Dicke: %.2fmm, Material: %s, Farbe: %s%s"),
                                   width, height, thickness, facts.materialName, facts.colorName,
                                   customer ? "<br>--Kundenmaterial--" : "")));
    text += Keyword("desc-en",
                    Quoted(wxString::Format(
                        "Width: %.2fmm, Height: %.2fmm, Thickness: %.2fmm, Material: %s, Color: %s%s", width, height,
                        thickness, facts.materialName, facts.colorName, customer ? "<br>--customer material--" : "")));
    text += Keyword("desc-fr",
                    Quoted(wxString::Format(
                        wxString(L"Largeur: %.2fmm, longeur: %.2fmm, hauteur: %.2fmm, matériau: %s, couleur: %s%s"),
                        width, height, thickness, facts.materialName, facts.colorName,
                        customer ? wxString(L"<br>--matériau client--") : wxString())));
    text += Parameter("plw-user-remark", Quoted(facts.remark));
    text += Parameter("plw-height", Fixed6(height));
    text += Parameter("plw-width", Fixed6(width));
    text += Parameter("plw-thickness", Fixed6(thickness));
    // Hundredths of a gram to grams: 12345 becomes 123.450000.
    text += Parameter("plw-weight", Fixed6(facts.weight / 100.0));
    text += Parameter("plw-material-no", Decimal(facts.material));
    text += Parameter("plw-material-color-no", Decimal(facts.materialColor));
    // The integer prices are rounded to cents one by one, so the components need not add up
    // exactly to the total.
    text += Parameter("plw-price-integer", Decimal(Cents(facts.priceTotal)));
    text += Parameter("plw-price-mat-integer", Decimal(Cents(facts.priceMaterial)));
    text += Parameter("plw-price-engrav-mill-integer", Decimal(Cents(facts.priceEngraveMill)));
    text += Parameter("plw-price-engrav-infill-integer", Decimal(Cents(facts.priceEngraveInfill)));
    text += Parameter("plw-price-tool-change-integer", Decimal(Cents(facts.priceToolChange)));
    text += Parameter("plw-customer-mat?", customer ? "t" : "nil");
    text += Parameter("plw-gravur-aus?", facts.engraving != 0 ? "t" : "nil");
    text += Parameter("plw-discount", Quoted(facts.rebateTable));
    text += Keyword("plw-customer-mat-string", customer ? "\"true\"" : "\"false\"");
    // Takes the total before rounding to cents. The price clause below refers to this parameter by
    // its name, so the two must be renamed together.
    text += Parameter("base-price", Fixpoint(facts.priceTotal));
    text += Keyword("price", "base-price");
    wxString rebate;
    // The form is already partly written at this point, so a false result leaves an unfinished
    // text behind.
    if (!RebateExpression(facts.rebateTable, rebate)) {
        message = "EvalPLW: Malformed rebate line.";
        return false;
    }
    text += Keyword("rebate", rebate);
    text += Keyword("weight", Fixed6(facts.weight / 100.0));
    // The first true clause wins: 5 days or more give 0, 3 or 4 days give 100, fewer give 200.
    text += Keyword("surcharge", "(cond ((>= days 5) 0) ((>= days 3) 100) (t 200))");
    text += Parameter("frontpanel", "t");
    text += Parameter("frontpanel-pathname", Quoted(file.GetFullPath()));
    if (!facts.specialProcessings.empty()) {
        const wxString list = SpecialProcessingList(facts.specialProcessings);
        // The list can be empty although the panel has entries, when none is a set-up item known
        // to the catalogue.
        if (!list.empty())
            text += Parameter("specproc-list", list);
    }
    text += ")";
    return true;
}
