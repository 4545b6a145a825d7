// Basket files: the empty basket, saving through a safe replacement,
// reading both versions, re-linking catalogue articles, placeholders and
// panel positions, code in a received file, LOAD-BASKET and the import of
// project lines.
#include "Articles/Article.h"
#include "Articles/ArticleDbMap.h"
#include "Basket/Basket.h"
#include "Basket/BasketProgram.h"
#include "Basket/GuardedBasketRead.h"
#include "Basket/PanelLoading.h"

#include "OldOrderFiles.h"
#include "PanelFixtures.h"
#include "Support/BasketHost.h"
#include "Support/Interpreter.h"
#include "Support/TempFolder.h"

#include "Interpreter/Core/Error.h"
#include "Interpreter/Core/Heap.h"

#include "Support/Goof.h"

#include <filesystem>
#include <functional>
#include <stdexcept>

#include <wx/stream.h>

#include <gtest/gtest.h>

namespace {

using TestSupport::FrontA;
using TestSupport::PanelFactsReader;

// Takes baskets through saving and loading and checks what comes back in the BASKET variable. A
// basket file is a head line with the version followed by the list of entries. On loading,
// catalogue articles are matched with the ARTICLE-DB of the moment and panel positions with the
// panel files found on disk, while the user's own values come from the file. Entries that cannot
// be matched stay in the basket but are marked invalid. The last tests fill the basket from old
// project files and project lines instead.
const char* const kMagic = "PLATEWRIGHT-ORDER-BASKET-FILE-2\n";

// A script form and the printed text of its result.
struct Case {
    const char* form;
    const char* result;
};

// An output stream that takes so many bytes and then fails.
class FullAfter : public wxOutputStream {
public:
    explicit FullAfter(std::size_t room) : room_(room) {}

private:
    // A block is taken whole or not at all: one larger than the remaining room sets the stream's
    // error state and counts as 0 bytes written. The check comes before the subtraction, so the
    // unsigned room cannot wrap round.
    std::size_t OnSysWrite(const void*, std::size_t size) override
    {
        if (size > room_) {
            m_lasterror = wxSTREAM_WRITE_ERROR;
            return 0;
        }
        room_ -= size;
        return size;
    }
    std::size_t room_;
};

class BasketFileTest : public ::testing::Test {
protected:
    // Every test starts with an empty basket, which the script prints as (0).
    BasketFileTest() { ResetBasket(in.Context()); }

    // Declared before the interpreter, which is constructed with it; members are built in this
    // order and destroyed in reverse, so the program outlives the interpreter.
    BasketProgram program;
    TestSupport::Interpreter in{TestSupport::BasketHost(), program};
    TestSupport::TempFolder folder;

    wxString Path(const std::string& name) { return wxString::FromUTF8(folder.File(name)); }
    // ARTICLE-DB := a map catalogue of the text.
    void Catalogue(const std::string& text)
    {
        // The file is written anew and a new catalogue object made on every call, so a test can
        // change the catalogue between saving and loading.
        const std::string path = folder.Write("articles-db", text);
        in.Context().DefineVariable(
            u"ARTICLE-DB", Expr::New<ArticleDB_Map>(&in.Context(), wxString::FromUTF8(path), ArticleDB_Map::kInput), 1);
    }
    // The result of GetBasketList is dereferenced at once, so BASKET must hold a list when this is
    // called.
    ArticlesList Basket() { return *GetBasketList(in.Context()); }
    std::vector<ArticlesEntry> Entries() { return Basket().Entries(); }
    std::string Value(Article* a, const char16_t* name)
    {
        return Expr::ToUtf8(Expr::WriteToString(a->GetParameterValue(in.Context().Intern(name)))->text);
    }
    void Add(Article* a, std::int32_t quantity)
    {
        ArticlesList basket = Basket();
        AddArticleEntry(in.Context(), basket, a, quantity);
        // The entry was added through a local wrapper; storing its list makes sure BASKET refers
        // to the result.
        in.Context().SetVariable(u"BASKET", basket.List());
    }
};

TEST_F(BasketFileTest, EmptyBasketFileAndWhatIsNotWritten)
{
    EXPECT_EQ(GetBasketEntryCounter(in.Context()), 0);
    ASSERT_TRUE(SaveBasketToFile(in.Context(), Path("b.pwb")));
    EXPECT_EQ(folder.Read("b.pwb"), std::string(kMagic) + "(0)");
    EXPECT_TRUE(LoadBasketFromFile(in.Context(), Path("b.pwb"), 2));
    EXPECT_EQ(in.Run("basket"), "(0)");

    // A basket that cannot be written leaves the old file as it was.
    in.Context().SetVariable(u"BASKET", Expr::NewInteger(5));
    EXPECT_FALSE(SaveBasketToFile(in.Context(), Path("b.pwb")));
    EXPECT_EQ(folder.Read("b.pwb"), std::string(kMagic) + "(0)");
    EXPECT_EQ(GetBasketEntryCounter(in.Context()), -1);

    // A stream that fails while the basket is written.
    ResetBasket(in.Context());
    // The head line alone has 32 bytes, so 8 bytes of room run out however the writing is divided.
    FullAfter full(8);
    EXPECT_FALSE(WriteBasketFile(in.Context(), full));
}

TEST_F(BasketFileTest, AGuardedReadThatFailsLeavesTheBasketAsItWas)
{
    // A recognisable entry to lose: every failing case below must leave it printed exactly as it
    // is now.
    Add(Expr::New<Article>(&in.Context(), wxString("(\"KEPT\" NAME-DE \"Alt\")")), 3);
    const std::string before = in.Run("basket");
    folder.Write("noise.pwb", "\x01\x02((\"x");
    folder.Write("cut.pwb", std::string(kMagic) + "(2 (1 (\"K-1\" NAME-DE \"Kn");
    const auto load = [&](const char* name) {
        return [this, name] { return LoadBasketFromFile(in.Context(), Path(name), 2); };
    };
    // The first three reads fail on the file itself, the other three throw unrelated kinds of
    // exception. The guard has to turn all of them into false. Putting the old basket back is its
    // work too: a plain load of a malformed list leaves (0) behind.
    const struct {
        const char* what;
        std::function<bool()> read;
    } cases[] = {
        {"noise", load("noise.pwb")},
        {"cut short", load("cut.pwb")},
        {"missing", load("missing.pwb")},
        {"script error", []() -> bool { throw Expr::EvalError(u"broken"); }},
        {"library error", []() -> bool { throw Halvorn::Error("broken"); }},
        {"other error", []() -> bool { throw std::runtime_error("broken"); }},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(GuardedBasketRead(in.Context(), c.read)) << c.what;
        EXPECT_EQ(in.Run("basket"), before) << c.what;
    }

    // A read that succeeds must get through the guard, so the kept entry is replaced by the empty
    // basket.
    folder.Write("good.pwb", std::string(kMagic) + "(0)");
    EXPECT_TRUE(GuardedBasketRead(in.Context(), load("good.pwb")));
    EXPECT_EQ(in.Run("basket"), "(0)");
}

TEST_F(BasketFileTest, CatalogueArticlesComeBackWithTheUsersValuesAndTheNewPrice)
{
    Catalogue("(article \"K-1\" name-de \"Knopf\" parameter (farbe value \"rot\" editor choice) price ##2.0000)\n");
    // Copied before it is changed, so that the catalogue's own article keeps the value "rot".
    Article* k1 =
        AsArticle(Expr::Context::copy(AsArticleDbMap(in.Context().FindValue(u"ARTICLE-DB"))->lookupArticle("K-1")));
    k1->SetParameterValue(in.Context().Intern(u"FARBE"), NewText("blau"));
    Add(k1, 4);
    Add(Expr::New<Article>(&in.Context(), wxString("(\"GONE\" NAME-DE \"Weg\")")), 1);
    // This id marks a placeholder, which is valid without being in the catalogue, unlike GONE
    // above.
    Add(Expr::New<Article>(&in.Context(), wxString("(\"~~dummy-article~~\" NAME-DE \"Platz\")")), 2);
    ASSERT_TRUE(SaveBasketToFile(in.Context(), Path("b.pwb")));

    // Name and price change between saving and loading, to tell what is taken from the catalogue
    // from what is taken from the file.
    Catalogue("(article \"K-1\" name-de \"Knopf neu\" parameter (farbe value \"rot\" editor choice) price ##3.0000)\n");
    ASSERT_TRUE(LoadBasketFromFile(in.Context(), Path("b.pwb"), 2));
    // An entry is number, article and quantity, so nth 1 is the article.
    in.Run("(defun entry (k) (nth 1 (articles-lookup basket k)))");
    const std::vector<ArticlesEntry> entries = Entries();
    ASSERT_EQ(entries.size(), 3u) << folder.Read("b.pwb");
    Article* restored = entries[0].article;
    EXPECT_EQ(entries[0].quantity, 4);
    // The name, price and editor come from the new catalogue; the value "blau" comes from the file
    // and wins over the default "rot".
    EXPECT_EQ(restored->nameDe, "Knopf neu");
    EXPECT_EQ(Value(restored, u"FARBE"), "\"blau\"");
    EXPECT_EQ(in.Run("(article-price-expr (entry 1))"), "##3.0000");
    EXPECT_EQ(in.Run("(with-article-bindings (entry 1) has-editor)"), "(FARBE)");
    EXPECT_TRUE(restored->valid);

    EXPECT_EQ(entries[1].article->nameDe, "Weg");
    // GONE keeps the name the file gave it but is invalid, and that one entry makes the whole
    // basket count as invalid.
    EXPECT_FALSE(entries[1].article->valid);
    EXPECT_TRUE(entries[2].article->valid);
    EXPECT_EQ(entries[2].quantity, 2);
    EXPECT_FALSE(BasketArticlesValid(in.Context()));

    // Without a catalogue every catalogue article comes back invalid.
    in.Context().SetVariable(u"ARTICLE-DB", Expr::NIL);
    ASSERT_TRUE(LoadBasketFromFile(in.Context(), Path("b.pwb"), 2));
    EXPECT_FALSE(Entries()[0].article->valid);
}

TEST_F(BasketFileTest, ReceivedFileRunsNoCode)
{
    Catalogue("(article \"K-1\" parameter (farbe value \"rot\" label \"Farbe\") price ##3.0000)\n");
    // Calls that would set PWNED stand where an article may hold an expression: in parameter
    // properties, a price and a weight. They cover a catalogue article, a placeholder and an
    // article the catalogue lacks.
    const std::string file = folder.Write(
        "b.pwb", std::string(kMagic) +
                     "(3 (1 (ARTICLE \"K-1\" PARAMETER (FARBE VALUE \"blau\" DISPLAY (SET (QUOTE PWNED) 1))) 1) "
                     "(2 (ARTICLE \"~~dummy-article~~\" PRICE (SET PWNED 3) "
                     "PARAMETER (P VALUE 1 STEP 2 RUN (SET PWNED 4))) 1) "
                     "(3 (ARTICLE \"GONE\" WEIGHT (SET PWNED 5)) 1))");
    EXPECT_EQ(in.Run("(load-basket \"" + file + "\")"), "T");
    in.Run("(defun entry (k) (nth 1 (articles-lookup basket k)))");
    // Plain values such as the step 2 and "blau" are kept, while the calls become NIL. The label
    // comes from the catalogue, as the file has none. The boundp form stands last, so it would
    // also notice a call run by one of the forms before it.
    const Case cases[] = {
        {"(article-get-parameter-property (entry 1) 'farbe 'display)", "NIL"},
        {"(article-get-parameter-property (entry 1) 'farbe 'label)", "\"Farbe\""},
        {"(article-get-parameter-value (entry 1) 'farbe)", "\"blau\""},
        {"(article-get-parameter-property (entry 2) 'p 'step)", "2"},
        {"(article-get-parameter-property (entry 2) 'p 'run)", "NIL"},
        {"(article-price-expr (entry 2))", "NIL"},
        {"(article-weight-expr (entry 3))", "NIL"},
        {"(boundp 'pwned)", "NIL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(in.Run(c.form), c.result) << c.form;
}

// One file to load: its bytes, the mode passed to the loader, the result expected and the basket
// left behind.
struct ReadCase {
    const char* name;
    std::string bytes;
    int mode;
    bool read;
    const char* basket; // BASKET afterwards
};

TEST_F(BasketFileTest, FileHeadsAndVersions)
{
    // The head line decides the version, not the mode: either version is read in the other's mode.
    // The byte F6 is ö in Latin-1, and the escape ends there because p is no hexadecimal digit.
    const ReadCase cases[] = {
        {"version 1 in mode 2",
         "PLATEWRIGHT-ORDER-BASKET-FILE-1\n(1 (1 (ARTICLE \"~~dummy-article~~\" "
         "NAME-DE \"Kn\xf6pfe\") 1))",
         2, true, "(1 (1 #<Article ~~dummy-article~~> 1))"},
        {"version 2 in mode 1", std::string(kMagic) + "(0)", 1, true, "(0)"},
        {"empty file", "", 2, false, "(7)"},
        {"other symbol", "PLATEWRIGHT-ORDER-BASKET-FILE-3\n(0)", 2, false, "(7)"},
        {"malformed list", std::string(kMagic) + "(2 (1 (ARTICLE \"X\") 1))", 2, false, "(0)"},
    };
    for (const ReadCase& c : cases) {
        // The marker (7) shows how far a load got. A bad head leaves it alone, but with a good
        // head and a malformed list the basket is already emptied, so (0) remains.
        ASSERT_EQ(in.Run("(set basket (quote (7)))"), "(7)");
        const std::string file = folder.Write("r.pwb", c.bytes);
        EXPECT_EQ(LoadBasketFromFile(in.Context(), wxString::FromUTF8(file), c.mode), c.read) << c.name;
        EXPECT_EQ(in.Run("basket"), c.basket) << c.name;
    }
    in.Run("(set basket (quote (7)))");
    // For a file that does not exist the built-in gives NIL and leaves an empty basket, not the
    // marker.
    EXPECT_EQ(in.Run("(load-basket \"" + folder.File("none") + "\")"), "NIL");
    EXPECT_EQ(in.Run("basket"), "(0)");
    EXPECT_EQ(in.Run("(load-basket 5)"), "error: LOAD-BASKET expects a string as argument (filename)");

    folder.Write("r.pwb", cases[0].bytes);
    ASSERT_TRUE(LoadBasketFromFile(in.Context(), Path("r.pwb"), 2));
    // The single byte from the version 1 file must arrive as the letter ö, compared here with a
    // UTF-8 literal.
    EXPECT_EQ(Entries()[0].article->nameDe, wxString::FromUTF8("Knöpfe"));
}

// Adds what loading panels needs: a reporter that swallows messages and errors, and a reader that
// supplies the facts for Front A, since the panel files written here hold nothing but a word.
class PanelBasketTest : public BasketFileTest {
protected:
    PanelBasketTest() { program.panelLoadReporter = &quiet; }

    struct Quiet : PanelLoadReporter {
        void ShowMessage(const wxString&, const wxString&) override {}
        void ShowError(const Expr::Exn&) override {}
    } quiet;
    PanelFactsReader reader{program, FrontA()};
};

TEST_F(PanelBasketTest, MovedBasketFindsItsPanelsBesideItself)
{
    std::filesystem::create_directories(folder.Path() / "old");
    std::filesystem::create_directories(folder.Path() / "new");
    const std::string panel = folder.Write("old/Front A.plw", "panel");
    Article* position = LoadFrontpanel(in.Context(), wxString::FromUTF8(panel));
    ASSERT_NE(position, nullptr);
    // A relative name, with no such file in either folder: it shows later that the path is
    // completed from the basket file's place alone.
    position->SetParameterValue(in.Context().Intern(u"ATTACHED-FILES"),
                                in.Context().ReadFromString(u"((\"a.pdf\" \"Zeichnung\" \"pdf\"))"));
    Add(position, 3);
    // A basket written on Windows stores backslash paths.
    Article* windows = Expr::New<Article>(*position);
    // The copy differs from the first position by its path, so the two stay separate entries. To
    // find the panel, the file name must be cut off at the backslash on other platforms too.
    windows->SetParameterValue(in.Context().Intern(u"FRONTPANEL-PATHNAME"), NewText("C:\\Panels\\Front A.plw"));
    windows->SetParameterValue(in.Context().Intern(u"ATTACHED-FILES"), Expr::NIL);
    Add(windows, 1);
    ASSERT_TRUE(SaveBasketToFile(in.Context(), Path("old/b.pwb")));

    // Basket and panel move together, so neither stored path leads to the panel any more and it
    // has to be found beside the basket file.
    std::filesystem::rename(folder.File("old/b.pwb"), folder.File("new/b.pwb"));
    std::filesystem::rename(panel, folder.File("new/Front A.plw"));
    ASSERT_TRUE(LoadBasketFromFile(in.Context(), Path("new/b.pwb"), 2));
    const std::vector<ArticlesEntry> entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    for (const ArticlesEntry& entry : entries) {
        EXPECT_TRUE(entry.article->valid);
        EXPECT_EQ(Value(entry.article, u"FRONTPANEL-PATHNAME"), "\"" + folder.File("new/Front A.plw") + "\"");
        EXPECT_TRUE(entry.article->panelFileTime.IsValid());
    }
    EXPECT_EQ(entries[0].quantity, 3);
    EXPECT_EQ(entries[0].article->parameters.back().name, in.Context().Intern(u"ATTACHED-FILES"));
    // A relative attachment is the file beside the basket file, where it
    // is now.
    EXPECT_EQ(Value(entries[0].article, u"ATTACHED-FILES"),
              "((\"" + folder.File("new/a.pdf") + "\" \"Zeichnung\" \"pdf\"))");
    // An empty list of attachments does not come back as a parameter.
    EXPECT_FALSE(entries[1].article->HasParameter(in.Context().Intern(u"ATTACHED-FILES")));

    // Gone from both places: the stored position, invalid.
    std::filesystem::remove(folder.File("new/Front A.plw"));
    ASSERT_TRUE(LoadBasketFromFile(in.Context(), Path("new/b.pwb"), 2));
    // The entry is not dropped: it keeps the path it was saved with, in the old folder, and is
    // marked invalid.
    EXPECT_FALSE(Entries()[0].article->valid);
    EXPECT_EQ(Value(Entries()[0].article, u"FRONTPANEL-PATHNAME"), "\"" + panel + "\"");
}

TEST_F(PanelBasketTest, ProjectLinesBecomePositions)
{
    Catalogue("(article \"K-1\" name-de \"Profil\" price (* length ##0.0100))\n");
    const std::string panel = folder.Write("Front A.plw", "panel");
    // The first line keeps its default kind and is a panel, the second is an article, and the
    // third has a kind that gives no position, so two entries are expected from three lines.
    std::vector<ProjectLine> lines(3);
    lines[0].panelPath = wxString::FromUTF8(panel);
    lines[0].quantity = 2;
    lines[1].kind = ProjectLine::kArticle;
    lines[1].articleNumber = "K-1";
    // The first value becomes the LENGTH that the catalogue's price expression needs: 250.5 times
    // 0.01 gives the ##2.5050 checked at the end.
    lines[1].firstValue = 250.5;
    lines[2].kind = 2;
    ASSERT_TRUE(ImportProjectLines(in.Context(), lines, Path("old.pwp")));
    const std::vector<ArticlesEntry> entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].quantity, 2);
    EXPECT_TRUE(entries[0].article->valid);
    EXPECT_EQ(entries[0].article->id, "Front A");
    Article* profile = entries[1].article;
    EXPECT_EQ(profile->nameDe, "Profil");
    EXPECT_EQ(Value(profile, u"LENGTH"), "250.5");
    // The catalogue article has no LENGTH parameter, so its names, limits, unit and editor all
    // come from the import.
    EXPECT_EQ(Expr::ToUtf8(Expr::WriteToString(profile->ToList(in.Context(), true))->text),
              "(ARTICLE \"K-1\" NAME-DE \"Profil\" PARAMETER (LENGTH VALUE 250.5 NAME_DE \"Länge\" DESC_DE "
              "\"Länge\" NAME_EN \"Length\" DESC_EN \"Length\" NAME_FR \"Longueur\" DESC_FR \"Longueur\" "
              "MIN-VALUE 0.1 MAX-VALUE 10000.0 STEP -1 NDIGITS 1 UNIT 'MM EXPORT T EDITOR SPINCTRLDBL))");
    in.Run("(defun entry (k) (nth 1 (articles-lookup basket k)))");
    // What the import gave the length survives a basket file.
    ASSERT_TRUE(SaveBasketToFile(in.Context(), Path("b.pwb")));
    ASSERT_TRUE(LoadBasketFromFile(in.Context(), Path("b.pwb"), 2));
    // The catalogue knows nothing of these properties, so after a load they can come only from the
    // basket file.
    EXPECT_EQ(in.Run("(list (article-get-parameter-property (entry 2) 'length 'unit) "
                     "(article-get-parameter-property (entry 2) 'length 'min-value) "
                     "(article-get-parameter-property (entry 2) 'length 'name_de))"),
              "(MM 0.1 \"Länge\")");
    EXPECT_EQ(in.Run("(with-article-bindings (entry 2) (eval (article-price-expr (entry 2))))"), "##2.5050");
}

TEST_F(PanelBasketTest, OldProjectFileBecomesTheBasket)
{
    Catalogue("(article \"K-1\" name-de \"Profil\" price (* length ##0.0100))\n");
    const std::string panel = folder.Write("Front A.plw", "panel");
    TestSupport::OldOrderFile project(3);
    // The article has two numbered values, deliberately not in order: 1500 under number 5 and 250
    // under number 2. Number 2 is the smaller, so the length is 250 / 1000 = 0.25 and not 1.5.
    project.Article("K-1", 4, {{5, 1500}, {2, 250}}).Panel(panel, 0, 2).Head(7);
    const std::string path = folder.Write("old.pwp", project.Bytes());
    ASSERT_TRUE(ImportProjectFile(in.Context(), wxString::FromUTF8(path)));
    const std::vector<ArticlesEntry> entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].quantity, 4);
    // The length is the value of the smallest parameter number.
    EXPECT_EQ(Value(entries[0].article, u"LENGTH"), "0.25");
    EXPECT_EQ(entries[1].quantity, 2);
    EXPECT_EQ(entries[1].article->id, "Front A");
    EXPECT_EQ(Value(entries[1].article, u"FRONTPANEL-PATHNAME"), "\"" + panel + "\"");

    // A file that is missing or of another kind gives an empty basket.
    for (const char* name : {"none.pwp", "Front A.plw"}) {
        // The import reports success here as well, so its result does not tell whether a project
        // was read; the two entries from before are gone all the same.
        ASSERT_TRUE(ImportProjectFile(in.Context(), Path(name)));
        EXPECT_TRUE(Entries().empty()) << name;
    }
}

} // namespace
