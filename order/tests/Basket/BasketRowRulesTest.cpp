// Basket files whose rows break the rules the window keeps: counts that are
// negative, zero, too large, wrapped, or no whole number, parameters of
// another kind than the article's own or outside its bounds, a parameter
// given twice, a broken ARTICLE form, a price that cannot be worked out or
// is below zero, and equal rows that add up past the bound. Each such row is
// left out and named with its reason, the other rows come in; a file of
// nothing but such rows leaves the basket as it was.
#include "Articles/Article.h"
#include "Articles/ArticleDbMap.h"
#include "Basket/Basket.h"
#include "Basket/BasketRowRules.h"

#include "Support/BasketHost.h"
#include "Support/Interpreter.h"
#include "Support/TempFolder.h"

#include "Interpreter/Core/Heap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kMagic = "PLATEWRIGHT-ORDER-BASKET-FILE-2\n";

// A catalogue whose articles tell their parameters' kinds apart: a count
// (INTEGER 10), a length (INTEGER 12), a width (FLOAT within 5 and 100), a
// colour (STRING), a factor without a value, and an article without
// parameters.
const char* const kCatalogue =
    "(article \"SR-M3\" name-de \"Schraube\" parameter (anzahl value 10 editor spinctrl) price (* anzahl ##0.0900))\n"
    "(article \"AB-4\" name-de \"Bolzen\" parameter (laenge value 12 unit \"mm\" editor spinctrl)"
    " price (+ ##0.5000 (* laenge ##0.0200)))\n"
    "(article \"BR-1\" name-de \"Blende\" parameter (breite value 20.5 min-value 5 max-value 100)"
    " price (* breite ##0.1000))\n"
    "(article \"KN-10\" name-de \"Knopf\" parameter (farbe value \"schwarz\" editor choice) price ##2.4000)\n"
    "(article \"PX-1\" name-de \"Faktor\" parameter (p value nil) price (* p ##2.0000))\n"
    "(article \"GF-1\" name-de \"Fuß\" price ##0.3000)\n";

class BasketRowRulesTest : public ::testing::Test {
protected:
    BasketRowRulesTest()
    {
        const std::string path = folder.Write("articles-db", kCatalogue);
        in.Context().DefineVariable(
            u"ARTICLE-DB", Expr::New<ArticleDB_Map>(&in.Context(), wxString::FromUTF8(path), ArticleDB_Map::kInput), 1);
        // The unit price as the start-up scripts work it out.
        in.Run("(defun article-price (a n) (with-article-bindings a (eval (article-price-expr a))))");
        ResetBasket(in.Context());
    }

    // The basket file of the rows, each "(ARTICLE ...) count", numbered.
    std::string File(const std::vector<std::string>& rows)
    {
        std::string body = "(" + std::to_string(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            body += " (" + std::to_string(i + 1) + " " + rows[i] + ")";
        return std::string(kMagic) + body + ")";
    }
    // The basket's positions as "id:count", blank-separated.
    std::string Positions()
    {
        std::string text;
        for (const ArticlesEntry& entry : GetBasketList(in.Context())->Positions(in.Context()))
            text += (text.empty() ? "" : " ") + entry.article->id.utf8_string() + ":" + std::to_string(entry.quantity);
        return text;
    }

    TestSupport::Interpreter in{TestSupport::BasketHost()};
    TestSupport::TempFolder folder;
};

struct RowCase {
    const char* row;     // the second row of the file, after a good "GF-1" row of 2
    const char* problem; // what the customer is told of it; empty when it comes in
    const char* basket;  // the positions then
};

TEST_F(BasketRowRulesTest, ARowThatBreaksTheRulesIsLeftOutAndNamed)
{
    const RowCase cases[] = {
        // Counts.
        {"(ARTICLE \"AB-4\") -5", "Zeile 2 (AB-4): Die Anzahl -5 ist keine ganze Zahl von 1 bis 9999.", "GF-1:2"},
        {"(ARTICLE \"AB-4\") 0", "Zeile 2 (AB-4): Die Anzahl 0 ist keine ganze Zahl von 1 bis 9999.", "GF-1:2"},
        {"(ARTICLE \"AB-4\") 10000", "Zeile 2 (AB-4): Die Anzahl 10000 ist keine ganze Zahl von 1 bis 9999.", "GF-1:2"},
        {"(ARTICLE \"AB-4\") 99999999999",
         "Zeile 2 (AB-4): Die Anzahl 99999999999 ist keine ganze Zahl von 1 bis 9999.", "GF-1:2"},
        // 2^32 + 5, which 32 bits would read as 5.
        {"(ARTICLE \"AB-4\") 4294967301", "Zeile 2 (AB-4): Die Anzahl 4294967301 ist keine ganze Zahl von 1 bis 9999.",
         "GF-1:2"},
        {"(ARTICLE \"AB-4\") \"x\"", "Zeile 2 (AB-4): Die Anzahl \"x\" ist keine ganze Zahl von 1 bis 9999.", "GF-1:2"},
        {"(ARTICLE \"AB-4\") 2.0", "Zeile 2 (AB-4): Die Anzahl 2.0 ist keine ganze Zahl von 1 bis 9999.", "GF-1:2"},
        {"(ARTICLE \"AB-4\") 1", "", "GF-1:2 AB-4:1"},
        {"(ARTICLE \"AB-4\") 9999", "", "GF-1:2 AB-4:9999"},
        // Parameters of another kind than the article's own.
        {"(ARTICLE \"AB-4\" PARAMETER (LAENGE VALUE \"x\")) 1",
         "Zeile 2 (AB-4): Der Wert \"x\" des Parameters LAENGE ist keine ganze Zahl.", "GF-1:2"},
        {"(ARTICLE \"AB-4\" PARAMETER (LAENGE VALUE 2.5)) 1",
         "Zeile 2 (AB-4): Der Wert 2.5 des Parameters LAENGE ist keine ganze Zahl.", "GF-1:2"},
        {"(ARTICLE \"SR-M3\" PARAMETER (ANZAHL VALUE 99999999999)) 1",
         "Zeile 2 (SR-M3): Der Wert 99999999999 des Parameters ANZAHL ist keine ganze Zahl.", "GF-1:2"},
        {"(ARTICLE \"BR-1\" PARAMETER (BREITE VALUE \"breit\")) 1",
         "Zeile 2 (BR-1): Der Wert \"breit\" des Parameters BREITE ist keine Zahl.", "GF-1:2"},
        {"(ARTICLE \"KN-10\" PARAMETER (FARBE VALUE 3)) 1",
         "Zeile 2 (KN-10): Der Wert 3 des Parameters FARBE ist kein Text.", "GF-1:2"},
        {"(ARTICLE \"KN-10\" PARAMETER (FARBE VALUE \"rot\")) 1", "", "GF-1:2 KN-10:1"},
        // Outside the bounds: without a MIN-VALUE, a count or a length does
        // not fall to zero or below.
        {"(ARTICLE \"SR-M3\" PARAMETER (ANZAHL VALUE -100)) 1",
         "Zeile 2 (SR-M3): Der Wert -100 des Parameters ANZAHL ist nicht größer als 0.", "GF-1:2"},
        {"(ARTICLE \"AB-4\" PARAMETER (LAENGE VALUE -1000)) 1",
         "Zeile 2 (AB-4): Der Wert -1000 des Parameters LAENGE ist nicht größer als 0.", "GF-1:2"},
        {"(ARTICLE \"AB-4\" PARAMETER (LAENGE VALUE 0)) 1",
         "Zeile 2 (AB-4): Der Wert 0 des Parameters LAENGE ist nicht größer als 0.", "GF-1:2"},
        {"(ARTICLE \"BR-1\" PARAMETER (BREITE VALUE 4.5)) 1",
         "Zeile 2 (BR-1): Der Wert 4.5 des Parameters BREITE ist kleiner als 5.", "GF-1:2"},
        {"(ARTICLE \"BR-1\" PARAMETER (BREITE VALUE 101)) 1",
         "Zeile 2 (BR-1): Der Wert 101 des Parameters BREITE ist größer als 100.", "GF-1:2"},
        {"(ARTICLE \"BR-1\" PARAMETER (BREITE VALUE 5)) 1", "", "GF-1:2 BR-1:1"},
        {"(ARTICLE \"BR-1\" PARAMETER (BREITE VALUE 100.0)) 1", "", "GF-1:2 BR-1:1"},
        // A parameter the article does not have: bound by its name for the
        // price, it would stand for what the price rules read by that name.
        {"(ARTICLE \"PX-1\" PARAMETER (P VALUE 3) PARAMETER (RABATT VALUE 1)) 1",
         "Zeile 2 (PX-1): Der Parameter RABATT gehört nicht zum Artikel.", "GF-1:2"},
        {"(ARTICLE \"KN-10\" PARAMETER (ATTACHED-FILES VALUE NIL)) 1", "", "GF-1:2 KN-10:1"},
        // The length older project files give an article, within the
        // import's bounds whatever the file says of them.
        {"(ARTICLE \"KN-10\" PARAMETER (LENGTH VALUE 250.5)) 1", "", "GF-1:2 KN-10:1"},
        {"(ARTICLE \"KN-10\" PARAMETER (LENGTH VALUE -3 MIN-VALUE -10)) 1",
         "Zeile 2 (KN-10): Der Wert -3 des Parameters LENGTH ist kleiner als 0.1.", "GF-1:2"},
        // One name twice: the price would take another value than the row
        // shows.
        {"(ARTICLE \"AB-4\" PARAMETER (LAENGE VALUE 10) PARAMETER (LAENGE VALUE 1)) 1",
         "Zeile 2 (AB-4): Der Parameter LAENGE ist zweimal angegeben.", "GF-1:2"},
        // A form that does not make an article.
        {"(ARTICLE \"AB-4\" PARAMETER) 1",
         "Zeile 2 (AB-4): Die Artikelbeschreibung ist fehlerhaft: Malformed article definition AB-4.", "GF-1:2"},
        // Prices that cannot be worked out, or are below zero.
        {"(ARTICLE \"PX-1\" PARAMETER (P VALUE \"x\")) 1",
         "Zeile 2 (PX-1): Der Preis lässt sich nicht berechnen: Number expected, not \"x\".", "GF-1:2"},
        {"(ARTICLE \"PX-1\" PARAMETER (P VALUE -1)) 1", "Zeile 2 (PX-1): Der Preis ##-2.0000 ist kleiner als 0.",
         "GF-1:2"},
        {"(ARTICLE \"PX-1\" PARAMETER (P VALUE 3)) 1", "", "GF-1:2 PX-1:1"},
        // Equal rows add up, and stay within the bound.
        {"(ARTICLE \"GF-1\") 9997", "", "GF-1:9999"},
        {"(ARTICLE \"GF-1\") 9998",
         "Zeile 2 (GF-1): Zusammen mit der gleichen Position in Zeile 1 wären es mehr als 9999 Stück.", "GF-1:2"},
    };
    for (const RowCase& c : cases) {
        ResetBasket(in.Context());
        const std::string path = folder.Write("b.pwb", File({"(ARTICLE \"GF-1\") 2", c.row}));
        std::vector<BasketFileProblem> problems;
        EXPECT_TRUE(LoadBasketFromFile(in.Context(), wxString::FromUTF8(path), 2, &problems)) << c.row;
        std::string told;
        for (const BasketFileProblem& problem : problems)
            told += wxString::Format("Zeile %d (%s): %s", problem.row, problem.article, problem.text).utf8_string();
        EXPECT_EQ(told, c.problem) << c.row;
        EXPECT_EQ(Positions(), c.basket) << c.row;
        // Nothing left in the basket prices below zero or cannot be priced.
        EXPECT_EQ(in.Run("(let ((sum 0) (rows (cdr basket))) (while rows (set sum (+ sum (* (article-price (nth 1 "
                         "(car rows)) 1) (nth 2 (car rows))))) (set rows (cdr rows))) (> sum 0))"),
                  "T")
            << c.row;
    }
}

TEST_F(BasketRowRulesTest, ARowWithoutAParameterTakesTheCataloguesValue)
{
    const std::string path = folder.Write("b.pwb", File({"(ARTICLE \"AB-4\" NAME-DE \"Bolzen\") 3"}));
    ASSERT_TRUE(LoadBasketFromFile(in.Context(), wxString::FromUTF8(path), 2));
    EXPECT_EQ(in.Run("(article-price (nth 1 (nth 1 basket)) 3)"), "##0.7400");
}

TEST_F(BasketRowRulesTest, AFileOfNothingButRefusedRowsLeavesTheBasketAsItWas)
{
    const std::string good = folder.Write("good.pwb", File({"(ARTICLE \"KN-10\") 4"}));
    ASSERT_TRUE(LoadBasketFromFile(in.Context(), wxString::FromUTF8(good), 2));
    const std::string path =
        folder.Write("b.pwb", File({"(ARTICLE \"AB-4\" PARAMETER (LAENGE VALUE \"x\")) 1", "(ARTICLE \"GF-1\") -5"}));
    std::vector<BasketFileProblem> problems;
    EXPECT_FALSE(LoadBasketFromFile(in.Context(), wxString::FromUTF8(path), 2, &problems));
    EXPECT_EQ(Positions(), "KN-10:4");
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(BasketFileProblemsMessage(wxString::FromUTF8(path), problems, false),
              wxString::FromUTF8("Aus der Warenkorb-Datei \"" + path +
                                 "\" wurde nicht alles übernommen:\n\nZeile 1 (AB-4): Der Wert \"x\" des Parameters "
                                 "LAENGE ist keine ganze Zahl.\nZeile 2 (GF-1): Die Anzahl -5 ist keine ganze Zahl "
                                 "von 1 bis 9999.\n\nDer Warenkorb bleibt, wie er war."));
    // An empty file is no file of refused rows.
    const std::string empty = folder.Write("empty.pwb", File({}));
    EXPECT_TRUE(LoadBasketFromFile(in.Context(), wxString::FromUTF8(empty), 2));
    EXPECT_EQ(Positions(), "");
}

TEST_F(BasketRowRulesTest, OldProjectLinesMeetTheSameCountsAndTheirLengthsBounds)
{
    const struct {
        std::int32_t quantity;
        double length;
    } given[] = {{-5, 10}, {0, 10}, {3, 10}, {2, -5}};
    std::vector<ProjectLine> lines;
    for (const auto& g : given) {
        ProjectLine line;
        line.kind = ProjectLine::kArticle;
        line.articleNumber = "GF-1";
        line.quantity = g.quantity;
        line.firstValue = g.length;
        lines.push_back(line);
    }
    std::vector<BasketFileProblem> problems;
    ASSERT_TRUE(ImportProjectLines(in.Context(), lines, wxString::FromUTF8(folder.File("old.pwp")), &problems));
    EXPECT_EQ(Positions(), "GF-1:3");
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].row, 1);
    EXPECT_EQ(problems[1].text, wxString::FromUTF8("Die Anzahl 0 ist keine ganze Zahl von 1 bis 9999."));
    EXPECT_EQ(problems[2].text, wxString::FromUTF8("Der Wert -5.0 des Parameters LENGTH ist kleiner als 0.1."));
}

} // namespace
