// The note of a confirmed order beside the kept basket: the rows it carried
// are read back as they were, it tells whether the kept basket still holds
// them, an empty basket does not take it away, and the customer's answer
// does.
#include "Articles/Article.h"
#include "Basket/Basket.h"
#include "Basket/KeptBasket.h"

#include "Support/BasketHost.h"
#include "Support/Interpreter.h"
#include "Support/TempFolder.h"

#include "Interpreter/Core/Context.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <wx/filename.h>

namespace {

class KeptBasketTest : public ::testing::Test {
protected:
    KeptBasketTest()
    {
        std::filesystem::create_directories(folder.Path() / "baskets");
        in.Run("(defvar user-data-dir \"" + folder.Path().string() + "/\")");
        in.Run("(set basket (ARTICLES-CLEAR)) (ARTICLES-ADD basket (ARTICLE \"A\") 1)"
               "(ARTICLES-ADD basket (ARTICLE \"B\") 2)");
    }
    Expr::Context& Context() { return in.Context(); }
    // The positions of the list as "id:count".
    std::string Rows(const ArticlesList& list)
    {
        std::string text;
        for (const ArticlesEntry& entry : list.Positions(in.Context()))
            text += (text.empty() ? "" : " ") + entry.article->id.utf8_string() + ":" + std::to_string(entry.quantity);
        return text;
    }

    TestSupport::TempFolder folder;
    TestSupport::Interpreter in{TestSupport::BasketHost()};
};

TEST_F(KeptBasketTest, TheNoteOfAConfirmedOrderKnowsItsRowsAndTheBasketItSaw)
{
    Expr::Context& cx = Context();
    ASSERT_TRUE(KeepBasket(cx));
    const std::optional<ArticlesList> basket = GetBasketList(cx);
    ASSERT_TRUE(basket);
    const std::vector<ArticlesEntry> sent = {basket->Positions(cx)[1]};
    ASSERT_TRUE(NoteConfirmedOrder(cx, "4711", ArticlesList::Of(sent)));

    const KeptBasketSending sending = ReadKeptBasketSending(cx);
    EXPECT_EQ(sending.state, KeptBasketSending::kSent);
    EXPECT_EQ(sending.reference, "4711");
    EXPECT_EQ(sending.keptDigest.length(), 64u) << sending.keptDigest;
    const std::optional<ArticlesList> rows = ReadConfirmedRows(cx);
    ASSERT_TRUE(rows);
    EXPECT_EQ(Rows(*rows), "B:2");
    // A kill before the rows left the kept basket: it still holds them.
    EXPECT_TRUE(KeptBasketUnchangedSince(cx, sending));

    ArticlesList left = *basket;
    left.Subtract(cx, sent);
    cx.SetGlobalValue(cx.Intern(u"BASKET"), left.List());
    ASSERT_TRUE(KeepBasket(cx));
    EXPECT_FALSE(KeptBasketUnchangedSince(cx, sending));

    // All that was left goes too: the note stays for the customer's answer.
    ResetBasket(cx);
    ASSERT_TRUE(KeepBasket(cx));
    EXPECT_FALSE(HasKeptBasket(cx));
    EXPECT_EQ(ReadKeptBasketSending(cx).state, KeptBasketSending::kSent);
    EXPECT_TRUE(ReadConfirmedRows(cx));

    ASSERT_TRUE(ForgetConfirmedOrder(cx));
    EXPECT_EQ(ReadKeptBasketSending(cx).state, KeptBasketSending::kNotSent);
    EXPECT_FALSE(wxFileName::FileExists(ConfirmedRowsPath(cx)));
    EXPECT_FALSE(ReadConfirmedRows(cx));
}

TEST_F(KeptBasketTest, AnEmptyBasketTakesAwayTheNoteOfOneOnItsWay)
{
    Expr::Context& cx = Context();
    ASSERT_TRUE(KeepBasket(cx));
    ASSERT_TRUE(NoteKeptBasketSending(cx, {KeptBasketSending::kMaybeSent, wxString()}));
    ResetBasket(cx);
    ASSERT_TRUE(KeepBasket(cx));
    EXPECT_EQ(ReadKeptBasketSending(cx).state, KeptBasketSending::kNotSent);
    // The note of earlier versions, without rows, names none.
    ASSERT_TRUE(NoteKeptBasketSending(cx, {KeptBasketSending::kSent, "4711"}));
    EXPECT_EQ(ReadKeptBasketSending(cx).keptDigest, "");
    EXPECT_FALSE(ReadConfirmedRows(cx));
}

TEST_F(KeptBasketTest, TheNoteOfASendingOfUnknownOutcomeKeepsWhenAndWhatItCarried)
{
    Expr::Context& cx = Context();
    ASSERT_TRUE(KeepBasket(cx));
    in.Run("(ARTICLES-ADD basket (ARTICLE \"P\" NAME-DE \"Front\\tplatte\" PARAMETER (FRONTPANEL VALUE T) "
           "PARAMETER (FRONTPANEL-PATHNAME VALUE \"/h/front.plw\")) 3)");
    const std::vector<ArticlesEntry> positions = GetBasketList(cx)->Positions(cx);
    KeptBasketSending sending;
    sending.state = KeptBasketSending::kMaybeSent;
    sending.attempted = wxDateTime(static_cast<time_t>(1767225600));
    sending.rows = NotedRows(cx, {positions[1], positions[2]});
    ASSERT_TRUE(NoteKeptBasketSending(cx, sending));
    EXPECT_EQ(folder.Read("baskets/open-basket.sent"),
              "sending\nat 1767225600\nrow 2 id B\tB\nrow 3 plw /h/front.plw\tFront platte\n");

    const KeptBasketSending read = ReadKeptBasketSending(cx);
    EXPECT_EQ(read.state, KeptBasketSending::kMaybeSent);
    EXPECT_EQ(read.attempted.GetTicks(), 1767225600);
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[1].quantity, 3);
    EXPECT_EQ(read.rows[1].name, "Front platte");
    // It concerns a send of any of its rows, whatever their counts, and no
    // other.
    EXPECT_TRUE(ConcernsRows(read, NotedRows(cx, {positions[0], positions[2]})));
    EXPECT_FALSE(ConcernsRows(read, NotedRows(cx, {positions[0]})));
    EXPECT_FALSE(ConcernsRows(read, {}));

    // A note of earlier versions, or one too large to read whole, says
    // neither when nor what: it concerns every send.
    const std::string large = "sending\n" + std::string(kMaxSendingNoteBytes, 'x');
    for (const std::string& note : {std::string("sending\n"), large}) {
        folder.Write("baskets/open-basket.sent", note);
        const KeptBasketSending old = ReadKeptBasketSending(cx);
        EXPECT_EQ(old.state, KeptBasketSending::kMaybeSent) << note.size();
        EXPECT_FALSE(old.attempted.IsValid()) << note.size();
        EXPECT_TRUE(old.rows.empty()) << note.size();
        EXPECT_TRUE(ConcernsRows(old, NotedRows(cx, {positions[0]}))) << note.size();
    }
    // A confirmed order's note concerns no send.
    folder.Write("baskets/open-basket.sent", "sent 4711\n" + std::string(kMaxSendingNoteBytes, 'x'));
    EXPECT_EQ(ReadKeptBasketSending(cx).state, KeptBasketSending::kNotSent);
    ASSERT_TRUE(NoteKeptBasketSending(cx, {KeptBasketSending::kSent, "4711"}));
    EXPECT_FALSE(ConcernsRows(ReadKeptBasketSending(cx), NotedRows(cx, positions)));
}

} // namespace
