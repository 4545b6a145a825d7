// Panel evaluation: the text of the ARTICLE form fragment by fragment, the
// failures and their texts (also those of the panel library), and EVAL-PLW.
#include "Articles/Article.h"
#include "Basket/BasketProgram.h"
#include "Basket/PanelEvaluation.h"

#include "CatalogueLoader.h"
#include "PanelFixtures.h"
#include "Support/BasketHost.h"
#include "Support/Interpreter.h"
#include "Support/TempFolder.h"

#include "Support/Goof.h"

#include <clocale>
#include <limits>

#include <gtest/gtest.h>

namespace {

using TestSupport::FrontA;
using TestSupport::PanelFactsReader;

// Copies the bytes at once, because the buffer utf8_str returns may last only until the end of the
// statement.
std::string Utf8(const wxString& s)
{
    return std::string(s.utf8_str());
}

// What one EvalPLW call gave, as plain UTF-8 strings that compare with literals. A message does
// not mean failure: an accepted panel with errors has ok set and a warning.
struct Evaluation {
    bool ok;
    std::string text;
    std::string message;
};

// Runs EvalPLW once in a program of its own whose reader hands out the given facts, so the panel's
// content comes from the facts and not from a file. Exceptions other than those EvalPLW turns into
// a message pass through to the caller.
Evaluation Evaluate(const PanelFacts& facts, const std::string& path, bool acceptWithErrors = false)
{
    BasketProgram program;
    // Has to live through the call below; being declared after the program, it also goes before
    // it.
    PanelFactsReader reader(program, facts);
    // Both outputs start with a text no case expects, so a call that leaves one untouched is
    // noticed.
    wxString text = "stale";
    wxString message = "stale";
    const bool ok = EvalPLW(program.panels, wxString::FromUTF8(path), text, message, acceptWithErrors);
    return {ok, Utf8(text), Utf8(message)};
}

class PanelEvaluationTest : public ::testing::Test {
protected:
    TestSupport::TempFolder folder;
    // Declared after the folder because its initializer uses it. It is only a name: no test here
    // writes the file.
    std::string path = folder.File("Front A.plw");
    // For the tests that need an interpreter or register readers themselves; Evaluate does not use
    // it.
    BasketProgram program;
};

TEST_F(PanelEvaluationTest, TextOfAPanelFragmentByFragment)
{
    const Evaluation e = Evaluate(FrontA(), path);
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.message, "");
    const std::string& t = e.text;
    // rfind with position 0 can match only at the start, so this checks that the text begins with
    // the fragment.
    EXPECT_EQ(
        t.rfind("( article \"Front A\" name-de \"Front A.plw\" name-en \"Front A.plw\" name-fr \"Front A.plw\"", 0), 0u)
        << t;
    // Each fragment is looked for by itself, so a failure names the one that is missing. The order
    // between fragments is not checked; within one it is.
    const char* const fragments[] = {
        " desc-de \"Breite: 100.00mm, Höhe: 50.00mm, Dicke: 2.00mm, Material: Aluminium, Farbe: natur\"",
        " desc-en \"Width: 100.00mm, Height: 50.00mm, Thickness: 2.00mm, Material: Aluminium, Color: natur\"",
        " desc-fr \"Largeur: 100.00mm, longeur: 50.00mm, hauteur: 2.00mm, matériau: Aluminium, couleur: natur\"",
        " parameter (plw-user-remark value \"\") parameter (plw-height value 50.000000)"
        " parameter (plw-width value 100.000000) parameter (plw-thickness value 2.000000)"
        " parameter (plw-weight value 123.450000) parameter (plw-material-no value 3)"
        " parameter (plw-material-color-no value 7) parameter (plw-price-integer value 124)"
        " parameter (plw-price-mat-integer value 50) parameter (plw-price-engrav-mill-integer value 60)"
        " parameter (plw-price-engrav-infill-integer value 10) parameter (plw-price-tool-change-integer value 3)"
        " parameter (plw-customer-mat? value nil) parameter (plw-gravur-aus? value nil)"
        " parameter (plw-discount value \"1=0\n10=5000\n50=*\") plw-customer-mat-string \"false\""
        " parameter (base-price value ##1.2399) price base-price",
        " rebate (cond  ((< num-items 1) ##0.0000) ((< num-items 10) ##0.0000) ((< num-items 50) ##5.0000)"
        " (t ##5.0000))",
        " weight 123.450000 surcharge (cond ((>= days 5) 0) ((>= days 3) 100) (t 200))",
    };
    for (const char* fragment : fragments)
        EXPECT_NE(t.find(fragment), std::string::npos) << fragment << "\nin " << t;
    const std::string end = " parameter (frontpanel value t) parameter (frontpanel-pathname value \"" + path + "\"))";
    // The last bracket in the expected end closes the whole ARTICLE form, so nothing follows the
    // path name when no special processing is listed.
    EXPECT_EQ(t.substr(t.size() - end.size()), end);
    EXPECT_EQ(t.find("specproc-list"), std::string::npos);

    // It reads back as a valid panel position.
    TestSupport::Interpreter in(TestSupport::BasketHost(), program);
    // Reading and evaluating the text shows that brackets and quoting are right, which the
    // searches for fragments cannot.
    Article* a = AsArticle(in.Context().eval(in.Context().ReadFromString(wxString::FromUTF8(t))));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->valid);
    EXPECT_EQ(a->id, "Front A");
    EXPECT_EQ(a->GetParameterValue(in.Context().Intern(u"FRONTPANEL")), Expr::T);
    EXPECT_EQ(a->customerMaterial, "false");
}

TEST_F(PanelEvaluationTest, SetUpSpecialProcessingsOnly)
{
    PanelFacts f = FrontA();
    SpecialProcessingFacts ru;
    ru.code = "RU";
    ru.amount = 2000;
    ru.inCatalogue = ru.isSetup = ru.perOrder = true;
    ru.name.Set(wxString::FromUTF8("Rüsten"));
    ru.price = 12.5;
    SpecialProcessingFacts gr;
    gr.code = "GR";
    gr.amount = 1000;
    gr.inCatalogue = true;
    SpecialProcessingFacts unknown;
    unknown.code = "??";
    unknown.isSetup = true;
    SpecialProcessingFacts position;
    position.code = "P\"Q";
    // Amounts are in thousandths and are cut, not rounded: 2999 gives 2, just as 2000 does for RU.
    // The quote in the code has to come out escaped.
    position.amount = 2999;
    position.inCatalogue = position.isSetup = true;
    position.name.Set("pos");
    position.price = -0.5;
    f.specialProcessings = {ru, gr, unknown};
    const std::string listed = " parameter (specproc-list value ((\"RU\" specproc-per-order ##12.5000 \"Rüsten\" 2) ))";
    const std::string text = Evaluate(f, path).text;
    // The one character more is the bracket that closes the ARTICLE form: the list is its last
    // parameter.
    EXPECT_EQ(text.substr(text.size() - listed.size() - 1), listed + ")");

    f.specialProcessings = {position};
    EXPECT_NE(
        Evaluate(f, path).text.find("(specproc-list value ((\"P\\\"Q\" specproc-per-position ##-0.5000 \"pos\" 2) )))"),
        std::string::npos);
    f.specialProcessings = {gr, unknown};
    // When nothing qualifies, the parameter is left out instead of being written with an empty
    // list.
    EXPECT_EQ(Evaluate(f, path).text.find("specproc-list"), std::string::npos);
}

TEST_F(PanelEvaluationTest, RebateTables)
{
    // Each line is "from this count=rebate in thousandths", and each clause carries the rebate of
    // the line before its limit. For 1=0, 5=2500, 20=7500, four pieces are below 5 and get 0, five
    // to nineteen get 2.5, and from 20 on the last clause gives 7.5. Blank lines are skipped. A
    // line without "=" serves as both limit and rebate: 3000 gives 3.0 from 3000 pieces on.
    const std::pair<const char*, const char*> cases[] = {
        {"1=0", "(cond  ((< num-items 1) ##0.0000) (t ##0.0000))"},
        {"1=0\n\n5=2500\n20=7500", "(cond  ((< num-items 1) ##0.0000) ((< num-items 5) ##0.0000)"
                                   " ((< num-items 20) ##2.5000) (t ##7.5000))"},
        {"1=0\n3000", "(cond  ((< num-items 1) ##0.0000) ((< num-items 3000) ##0.0000) (t ##3.0000))"},
    };
    for (const auto& [table, expression] : cases) {
        PanelFacts f = FrontA();
        f.rebateTable = table;
        const Evaluation e = Evaluate(f, path);
        EXPECT_TRUE(e.ok) << table;
        EXPECT_NE(e.text.find(std::string(" rebate ") + expression + " weight"), std::string::npos) << e.text;
    }
    // One bad line refuses the whole panel, even after good ones: a limit that is no number, a
    // rebate that is no number, "nan" although number parsers may take it, and a limit that is not
    // whole.
    for (const char* malformed : {"1=0\nx=5", "1=0\n10=abc", "1=0\n10=nan", "1.5=0"}) {
        PanelFacts f = FrontA();
        f.rebateTable = malformed;
        const Evaluation e = Evaluate(f, path);
        EXPECT_FALSE(e.ok) << malformed;
        EXPECT_EQ(e.message, "EvalPLW: Malformed rebate line.");
    }
}

TEST_F(PanelEvaluationTest, PricesRoundToTheNearestAndSaturate)
{
    // One total is written in two ways: whole cents, rounded and held within a 32-bit integer, and
    // a literal with four decimals that is not held. So 1.23987 gives 124 and ##1.2399, while 3e9
    // stops at 2147483647 cents but keeps its full literal.
    const struct {
        double total;
        const char* cents;
        const char* fixpoint;
    } cases[] = {
        {1.23987, "124", "##1.2399"},
        // Doubles just below and just above a cent.
        {17.2, "1720", "##17.2000"},
        {0.07, "7", "##0.0700"},
        {1.2344, "123", "##1.2344"},
        {-0.5, "-50", "##-0.5000"},
        {0.0, "0", "##0.0000"},
        {3e9, "2147483647", "##3000000000.0000"},
        {-3e9, "-2147483648", "##-3000000000.0000"},
    };
    for (const auto& c : cases) {
        PanelFacts f = FrontA();
        f.priceTotal = c.total;
        const std::string text = Evaluate(f, path).text;
        EXPECT_NE(text.find(std::string("(plw-price-integer value ") + c.cents + ")"), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("(base-price value ") + c.fixpoint + ")"), std::string::npos) << text;
    }
    PanelFacts f = FrontA();
    // The partial prices are checked here only as whole cents, where not-a-number becomes 0 and a
    // huge value stops at the largest integer.
    f.priceMaterial = std::numeric_limits<double>::quiet_NaN();
    f.priceToolChange = 1e300;
    const std::string text = Evaluate(f, path).text;
    EXPECT_NE(text.find("(plw-price-mat-integer value 0)"), std::string::npos);
    EXPECT_NE(text.find("(plw-price-tool-change-integer value 2147483647)"), std::string::npos);

    // A total that has no price literal is an error, never a made-up price.
    f = FrontA();
    f.priceTotal = std::numeric_limits<double>::quiet_NaN();
    // Here EvalPLW throws instead of returning false with a message, so a caller has to be ready
    // for both.
    EXPECT_THROW(Evaluate(f, path), Expr::EvalError);
}

TEST_F(PanelEvaluationTest, CustomerMaterialEngravingEscapesAndLocale)
{
    PanelFacts f = FrontA();
    // Both flags are numbers in the facts and come out as plain T; the 4 itself does not appear in
    // the text.
    f.customerMaterial = 1;
    f.engraving = 4;
    f.remark = "a \"b\" \\c";
    // A quote and a backslash in the name itself: both have to be escaped in the id, the names and
    // the path, or the form would not read back.
    const std::string odd = folder.File("x\"y\\z.plw");
    std::string text = Evaluate(f, odd).text;
    EXPECT_NE(text.find("( article \"x\\\"y\\\\z\" name-de \"x\\\"y\\\\z.plw\""), std::string::npos) << text;
    EXPECT_NE(text.find("Farbe: natur<br>--Kundenmaterial--\""), std::string::npos);
    EXPECT_NE(text.find("Color: natur<br>--customer material--\""), std::string::npos);
    EXPECT_NE(text.find("couleur: natur<br>--matériau client--\""), std::string::npos);
    EXPECT_NE(text.find("(plw-user-remark value \"a \\\"b\\\" \\\\c\")"), std::string::npos);
    EXPECT_NE(text.find("(plw-customer-mat? value t) parameter (plw-gravur-aus? value t)"), std::string::npos);
    EXPECT_NE(text.find("plw-customer-mat-string \"true\""), std::string::npos);
    TestSupport::Interpreter in(TestSupport::BasketHost(), program);
    Article* a = AsArticle(in.Context().eval(in.Context().ReadFromString(wxString::FromUTF8(text))));
    ASSERT_NE(a, nullptr);
    // Reading undoes the escaping, so the id is the file's name again without its extension.
    EXPECT_EQ(a->id, "x\"y\\z");

    // Display numbers follow the locale, numbers read back never do.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.utf8"), nullptr);
    // The text is made while the German locale is set, and "C" is put back before the checks,
    // since the setting holds for the whole process. The machine needs the de_DE.utf8 locale for
    // this test.
    text = Evaluate(FrontA(), path).text;
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_NE(text.find("Dicke: 2,00mm"), std::string::npos) << text;
    EXPECT_NE(text.find("(plw-thickness value 2.000000)"), std::string::npos);
}

TEST_F(PanelEvaluationTest, Failures)
{
    PanelFacts missing;
    missing.loadError = 1;
    const struct {
        int code;
        // The last code, 200, has no text of its own and shows the fallback reason.
        const char* reason;
    } reasons[] = {{1, "Datei nicht gefunden"},
                   {2, "Datei ist keine gültige PLW-Datei."},
                   {5, "Datei ist mit aktuellerer Version vom PLW erstellt worden."},
                   {10, "Die Datei ist defekt!"},
                   {99, "Abbruch durch Benutzer."},
                   {200, "Unbekannter Grund."}};
    const std::string none = folder.File("none.plw");
    for (const auto& r : reasons) {
        missing.loadError = r.code;
        const Evaluation e = Evaluate(missing, none);
        EXPECT_FALSE(e.ok);
        // A panel that did not open leaves an empty text, not the "stale" one Evaluate started
        // with.
        EXPECT_EQ(e.text, "");
        EXPECT_EQ(e.message, "Platewright konnte Platte nicht öffnen: " + none + ":\n" + r.reason);
    }

    // The refusal names the file and the first errors the validation gave.
    PanelFacts errors = FrontA();
    errors.blocking = true;
    errors.blockingTexts = {"Bohrung: Werkzeug fehlt", "Ausschnitt: zu nah am Rand"};
    // The last argument decides between refusal and warning. The same panel is refused with the
    // list of errors here and accepted further down, with a complete text and a warning as its
    // message.
    Evaluation e = Evaluate(errors, path, false);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.message, "Die Frontplatte \"Front A.plw\""
                         " kann nicht in den Warenkorb gelegt werden, da sich auf ihr Elemente mit Fehlern "
                         "befinden:\n- Bohrung: Werkzeug fehlt\n- Ausschnitt: zu nah am Rand\n\nBitte beheben Sie "
                         "die Fehler im Platewright und versuchen Sie es erneut.");
    errors.blockingTexts.clear();
    e = Evaluate(errors, path, true);
    EXPECT_TRUE(e.ok);
    EXPECT_EQ(e.message, "Achtung: Auf der Frontplatte befinden sich Elemente mit Fehlern.");
    EXPECT_NE(e.text.find(" article \"Front A\""), std::string::npos);

    // A missing outline refuses the panel whether or not it has elements, and accepting errors is
    // not what is tested here: the flag keeps its default.
    for (bool elements : {false, true}) {
        PanelFacts f = FrontA();
        f.hasElements = elements;
        f.hasOutline = false;
        e = Evaluate(f, path);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.message, "PLW inkonsistent.");
    }

    // Without a reader the panel cannot be opened.
    wxString text, message;
    // A source with no reader registered gives the same message as an unknown error code, even
    // with errors accepted.
    EXPECT_FALSE(EvalPLW(PanelSource(), wxString::FromUTF8(path), text, message, true));
    EXPECT_EQ(Utf8(message), "Platewright konnte Platte nicht öffnen: " + path + ":\nUnbekannter Grund.");
}

// What the panel library throws while it reads the file: the file does not
// open, for the evaluation and for EVAL-PLW.
TEST_F(PanelEvaluationTest, ErrorsOfThePanelLibrarySayTheFileDoesNotOpen)
{
    // Built on the fixture's program, so a reader registered below serves both the direct call and
    // EVAL-PLW.
    TestSupport::Interpreter in(TestSupport::BasketHost(), program);
    const struct {
        PanelSource::Reader reader;
        const char* reason;
    } cases[] = {
        // The error's text for the user where it has one, else its message.
        {[](const wxString&) -> PanelFacts {
             throw Halvorn::IOError("Font-Ordner nicht vorhanden: /opt/pw/Font/", "Bitte installieren Sie neu.");
         },
         "Bitte installieren Sie neu."},
        {[](const wxString&) -> PanelFacts { throw Halvorn::FormatError("record 3: bad length"); },
         "record 3: bad length"},
        {[](const wxString&) -> PanelFacts { throw Halvorn::Bug("no outline object"); }, "no outline object"},
    };
    const std::string message = "Platewright konnte Platte nicht öffnen: " + path + ":\n";
    for (const auto& c : cases) {
        // Takes the place of the reader from the round before; the interpreter need not be made
        // again.
        program.panels.Register(c.reader);
        wxString text = "stale";
        wxString said = "stale";
        EXPECT_FALSE(EvalPLW(program.panels, wxString::FromUTF8(path), text, said, true));
        EXPECT_EQ(Utf8(text), "");
        EXPECT_EQ(Utf8(said), message + c.reason);
        // EVAL-PLW returns a list of success, text and message. A library error becomes such a
        // list too, not an interpreter error.
        EXPECT_EQ(in.Run("(EVAL-PLW \"" + path + "\" t)"), "(NIL \"\" \"" + message + c.reason + "\")");
    }
    // Takes the last throwing reader out of the program again.
    program.panels.Register({});
}

TEST_F(PanelEvaluationTest, MessagesGoThroughTheCatalogues)
{
    ASSERT_TRUE(TestSupport::UseCatalogue(PW_LOCALES_DIR, "fr", "PWLib"));
    PanelFacts missing;
    missing.loadError = 1;
    const Evaluation e = Evaluate(missing, path);
    PanelFacts malformed = FrontA();
    malformed.rebateTable = "x";
    const Evaluation rebate = Evaluate(malformed, path);
    // The catalogue holds for the whole process, so it is removed once both messages are made and
    // before they are checked. Later tests expect the German keys.
    wxTranslations::Set(nullptr);
    EXPECT_EQ(e.message, "Platewright n'a pas pu ouvrir la face avant : " + path + ":\nFichier introuvable");
    // This message stays in English even with the French catalogue loaded; only the first one is
    // translated.
    EXPECT_EQ(rebate.message, "EvalPLW: Malformed rebate line.");
}

TEST_F(PanelEvaluationTest, EvalPlwBuiltin)
{
    TestSupport::Interpreter in(TestSupport::BasketHost(), program);
    PanelFacts missing;
    missing.loadError = 1;
    {
        PanelFactsReader reader(program, missing);
        const std::string none = folder.File("none.plw");
        EXPECT_EQ(in.Run("(EVAL-PLW \"" + none + "\" nil)"),
                  "(NIL \"\" \"Platewright konnte Platte nicht öffnen: " + none + ":\nDatei nicht gefunden\")");
    }
    // An argument of the wrong type is an error in the interpreter, unlike a panel that cannot be
    // opened, which comes back as a list starting with NIL.
    EXPECT_EQ(in.Run("(EVAL-PLW 5 NIL)"), "error: EVAL-PLW expects a string (filename) as first argument.");

    PanelFacts errors = FrontA();
    errors.blocking = true;
    PanelFactsReader reader(program, errors);
    // The number 1 does not count as accepting errors, although it is not NIL; T does, as the next
    // line shows.
    EXPECT_EQ(in.Run("(car (EVAL-PLW \"" + path + "\" 1))"), "NIL");
    EXPECT_EQ(in.Run("(car (EVAL-PLW \"" + path + "\" t))"), "T");
    // The third element is the message: the warning is there although the first element is T.
    EXPECT_EQ(in.Run("(car (cdr (cdr (EVAL-PLW \"" + path + "\" t))))"),
              "\"Achtung: Auf der Frontplatte befinden sich Elemente mit Fehlern.\"");
}

} // namespace
