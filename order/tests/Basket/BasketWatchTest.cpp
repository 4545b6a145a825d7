// The basket watch: panel files touched after their evaluation, the reload
// that evaluates the basket anew, panel files that are gone, positions
// without a panel file time, baskets without panel positions, and the
// question to a design program serving in a child process.
#include "Articles/Article.h"
#include "Basket/Basket.h"
#include "Basket/BasketProgram.h"
#include "Basket/BasketWatch.h"
#include "Basket/PanelLoading.h"

#include "DesignerFolders.h"
#include "PanelFixtures.h"
#include "Support/BasketHost.h"
#include "Support/Interpreter.h"
#include "Support/TempFolder.h"
#include "TestSettings.h"

#include "Interpreter/Core/Heap.h"

#include "Messaging/InstanceIPC.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <wx/filename.h>
#include <wx/init.h>

#include <gtest/gtest.h>

namespace {

// Runs the basket watch against real panel files in a temporary folder and against an interpreter
// whose BASKET variable holds the positions. Position evaluates a panel file into an article and
// stores it; the tests then change the file's time, the article's fields or the variable itself
// and look at the code the next check returns. The last test also starts this test program a
// second time as the design program, and the text that child prints shows which panels were asked
// about.
class BasketWatchTest : public ::testing::Test {
protected:
    BasketWatchTest()
    {
        program.panelLoadReporter = &quiet;
        ResetBasket(in.Context());
    }

    // Declared before program, which keeps a pointer to it, so it is destroyed after program.
    struct Quiet : PanelLoadReporter {
        void ShowMessage(const wxString&, const wxString&) override {}
        void ShowError(const Expr::Exn&) override {}
    } quiet;
    // The reader and the interpreter are both constructed from this object, so it has to stay
    // above them.
    BasketProgram program;
    TestSupport::PanelFactsReader reader{program, TestSupport::FrontA()};
    TestSupport::Interpreter in{TestSupport::BasketHost(), program};
    TestSupport::TempFolder folder;

    void Add(Article* a)
    {
        // The entry is added to a local ArticlesList; storing its List() under BASKET is what the
        // next GetBasketList call reads.
        ArticlesList basket = *GetBasketList(in.Context());
        AddArticleEntry(in.Context(), basket, a, 1);
        in.Context().SetVariable(u"BASKET", basket.List());
    }
    // Returns the very article the basket holds, so a test can alter its panelFileTime or valid
    // flag in place.
    Article* Position(const std::string& path)
    {
        Article* a = LoadFrontpanel(in.Context(), wxString::FromUTF8(path));
        EXPECT_NE(a, nullptr);
        Add(a);
        return a;
    }
    // Looks the article up anew on each call, since a reload puts another object in its place. The
    // basket must not be empty.
    Article* First() { return GetBasketList(in.Context())->Entries()[0].article; }
};

TEST_F(BasketWatchTest, TouchedPanelIsNoticedAndReloaded)
{
    const std::string p = folder.Write("p.plw", "panel");
    Article* position = Position(p);
    EXPECT_EQ(CheckBasketModifs(in.Context(), PanelTest::TestSettings(), false), kBasketNoModif);

    // Counted from the recorded time, not from the clock, so the two differ by ten seconds however
    // fast the test runs.
    const wxDateTime later = position->panelFileTime + wxTimeSpan::Seconds(10);
    ASSERT_TRUE(wxFileName(wxString::FromUTF8(p)).SetTimes(nullptr, &later, nullptr));
    EXPECT_EQ(CheckBasketModifs(in.Context(), PanelTest::TestSettings(), false), kBasketModifReload);
    EXPECT_EQ(ReloadBasketModifs(in.Context(), PanelTest::TestSettings(), true), kBasketNoModif);
    // The reload made a new article, so position is out of date from here on. The new one carries
    // the touched file's time, which is why the following check is quiet again.
    EXPECT_NE(First(), position);
    EXPECT_EQ(First()->panelFileTime, later);
    EXPECT_EQ(CheckBasketModifs(in.Context(), PanelTest::TestSettings(), false), kBasketNoModif);

    // A deleted file shows in the valid flag, not in the returned code.
    std::filesystem::remove(p);
    EXPECT_EQ(CheckBasketModifs(in.Context(), PanelTest::TestSettings(), false), kBasketNoModif);
    EXPECT_FALSE(First()->valid);
}

TEST_F(BasketWatchTest, PositionWithoutPanelFileTimeCountsAsChanged)
{
    const std::string p = folder.Write("p.plw", "panel");
    Article* position = Position(p);
    // A default-constructed wxDateTime is not a valid time; the file itself stays untouched.
    position->panelFileTime = wxDateTime();
    EXPECT_EQ(CheckBasketModifs(in.Context(), PanelTest::TestSettings(), false), kBasketModifReload);
    // Invalid positions are not looked at.
    position->valid = false;
    EXPECT_EQ(CheckBasketModifs(in.Context(), PanelTest::TestSettings(), false), kBasketNoModif);
}

TEST_F(BasketWatchTest, BasketsWithoutPanelPositionsGiveNoChange)
{
    for (int mode : {0, 1})
        EXPECT_EQ(run_basket_modifs(in.Context(), PanelTest::TestSettings(), mode, false), kBasketNoModif);
    Add(Expr::New<Article>(&in.Context(), wxString("(\"K-1\")")));
    for (int mode : {0, 1})
        EXPECT_EQ(run_basket_modifs(in.Context(), PanelTest::TestSettings(), mode, false), kBasketNoModif);
    // Having no panel file does not make a position invalid, unlike a panel file that is gone.
    EXPECT_TRUE(First()->valid);
    in.Context().SetVariable(u"BASKET", Expr::NIL);
    EXPECT_EQ(CheckBasketModifs(in.Context(), PanelTest::TestSettings(), false), kBasketNoModif);
}

// Its value is the folder the child serves in; in an ordinary run it is unset and the serving test
// skips itself.
constexpr const char* ServeVariable = "PW_WATCH_DESIGNER_SERVE";

// Holds unsaved changes of every panel file named "dirty.plw"; prints each
// question before it answers.
class EditingDesigner : public hvnPLWServerInterface {
public:
    bool IsFileChanged(const wxString& path) override
    {
        std::printf("asked:%s\n", wxFileName(path).GetFullName().utf8_str().data());
        // Output to a pipe is buffered, so without the flush the parent could read before the
        // question arrives.
        std::fflush(stdout);
        return path.EndsWith("dirty.plw");
    }
};

// The design program, when the parent started this process to serve.
TEST(BasketWatchDesigner, ServeAsDesigner)
{
    const char* folder = std::getenv(ServeVariable);
    if (!folder)
        GTEST_SKIP() << "runs only as the serving child";
    EditingDesigner handler;
    TestSupport::ServeAsDesigner(folder, handler);
}

TEST_F(BasketWatchTest, UnsavedPanelInTheDesignerIsReportedWhenAsked)
{
    // Declared first, so the toolkit outlives the designer object.
    const wxInitializer toolkit;
    TestSupport::DesignerFolders folders;
    TestSupport::ServingDesigner designer("BasketWatchDesigner.ServeAsDesigner", ServeVariable, folders.data.Path());
    ASSERT_TRUE(designer.WaitForService());

    const std::string clean = folder.Write("clean.plw", "panel");
    Article* first = Position(clean);
    Position(folder.Write("dirty.plw", "panel"));
    // Without asking, the unsaved panel goes unnoticed; this call adds no question to the list
    // compared below.
    EXPECT_EQ(CheckBasketModifs(in.Context(), PanelTest::TestSettings(), false), kBasketNoModif);
    EXPECT_EQ(CheckBasketModifs(in.Context(), PanelTest::TestSettings(), true), kBasketModifUnsaved);
    // A changed file met first decides.
    const wxDateTime later = first->panelFileTime + wxTimeSpan::Seconds(10);
    ASSERT_TRUE(wxFileName(wxString::FromUTF8(clean)).SetTimes(nullptr, &later, nullptr));
    EXPECT_EQ(CheckBasketModifs(in.Context(), PanelTest::TestSettings(), true), kBasketModifReload);

    // Every answer was printed before it was given: the designer is done.
    const std::string output = designer.Output(std::chrono::milliseconds(0));
    std::vector<std::string> questions;
    // Other output of the child is passed over. For "asked:clean.plw" at 0 the line ends at 15, so
    // 15 - 0 - 6 = 9 characters are taken from 6 on.
    for (std::size_t at = output.find("asked:"); at != std::string::npos; at = output.find("asked:", at + 1))
        questions.push_back(output.substr(at + 6, output.find('\n', at) - at - 6));
    // The first asking check goes through both panels; the second asks about clean.plw, finds its
    // file changed and stops before dirty.plw.
    EXPECT_EQ(questions, (std::vector<std::string>{"clean.plw", "dirty.plw", "clean.plw"}));
}

} // namespace
