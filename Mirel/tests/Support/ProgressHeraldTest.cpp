/*
 * Checks what a ProgressHerald tells through its signals, return values and stderr as states,
 * steps and ticks go by. A Listener connected to the herald records announcements, which the tests
 * compare with texts and percentages worked out by hand. It hears only what is announced after it
 * connects, so some tests enter a state first to keep that state's own announcement out of the
 * record. The abort tests cover both ways a herald can report an abort, a false return or an
 * AbortError, and a request made from another thread.
 */
#include "Support/ProgressHerald.h"

#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <utility>
#include <vector>

using namespace Halvorn;

namespace {

using Announcement = std::pair<wxString, int>;

// Records what a herald announces.
struct Listener {
    // The connected lambdas hold this, so a listener must stay at its address and outlive the
    // announcements. The tests declare it after the herald and announce nothing once it is gone.
    explicit Listener(ProgressHerald& herald)
    {
        herald.ProgressSignal.connect(
            [this](const wxString& text, int percent) { announced.emplace_back(text, percent); });
        herald.FinishedSignal.connect([this](const wxString& text) { finished.push_back(text); });
    }
    std::vector<Announcement> announced;
    std::vector<wxString> finished;
};

// The length of percents also sets how many states are started, so a case can run past
// totalStates.
struct PercentCase {
    int totalStates;
    std::vector<int> percents; // of the states started one after another
};

class ProgressPercentTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(ProgressPercentTest, EachStateAnnouncesItsShare)
{
    const PercentCase& c = GetParam();
    ProgressHerald herald(c.totalStates, false);
    Listener listener(herald);
    for (std::size_t i = 0; i < c.percents.size(); ++i)
        ASSERT_TRUE(herald.NextState("S", 0));
    // Stops here on a mismatch, because the loop below indexes announced by the size of percents.
    ASSERT_EQ(listener.announced.size(), c.percents.size());
    for (std::size_t i = 0; i < c.percents.size(); ++i) {
        EXPECT_EQ(listener.announced[i].first, "S...");
        EXPECT_EQ(listener.announced[i].second, c.percents[i]) << "state " << i + 1;
    }
}

// A state's share is cut to a whole number before it is multiplied: 100 / 7 gives 14, so the fifth
// of seven states stands at 4 * 14 = 56, not at the 57 that 400 / 7 would give. A total of zero
// has to give 0 without a division.
INSTANTIATE_TEST_SUITE_P(Cases, ProgressPercentTest,
                         ::testing::Values(PercentCase{3, {0, 33, 66}}, PercentCase{7, {0, 14, 28, 42, 56, 70, 84}},
                                           PercentCase{1, {0}},
                                           PercentCase{3, {0, 33, 66, 66, 66}}, // states past the last repeat its share
                                           PercentCase{0, {0, 0}}));

TEST(ProgressHeraldTest, StatesPastTheTotalWarnOncePerState)
{
    ProgressHerald herald(2, false);
    // The capture runs in two rounds, so that the states within the total are shown to be silent
    // and the warning belongs to the third alone.
    testing::internal::CaptureStderr();
    herald.NextState("A", 0);
    herald.NextState("B", 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    herald.NextState("C", 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ProgressHerald::Warning: Current state number (3) exceeds total number of states (2)\n");
}

// Both warnings name state 1: a state past the total is not counted, so with a total of 0 the next
// one is again number 0 + 1.
TEST(ProgressHeraldTest, ZeroStatesWarnAtEveryStateAndHoldStateZero)
{
    ProgressHerald herald(0, false);
    testing::internal::CaptureStderr();
    herald.NextState("A", 0);
    herald.NextState("B", 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ProgressHerald::Warning: Current state number (1) exceeds total number of states (0)\n"
              "ProgressHerald::Warning: Current state number (1) exceeds total number of states (0)\n");
}

// steps is the count given to NextState and may be zero or negative; count is how often Step is
// called, with one expected text per call.
struct StepCase {
    std::int64_t steps;
    int count;
    std::vector<wxString> texts;
};

class ProgressStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(ProgressStepTest, StepsAreCountedInTheLabel)
{
    const StepCase& c = GetParam();
    ProgressHerald herald(4, false);
    herald.NextState("First", 0);
    // The second of four states, so its share is 25. The listener connects afterwards and records
    // the steps alone.
    herald.NextState("Reading layers", c.steps);
    Listener listener(herald);
    for (int i = 0; i < c.count; ++i)
        ASSERT_TRUE(herald.Step());
    ASSERT_EQ(listener.announced.size(), c.texts.size());
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
        EXPECT_EQ(listener.announced[i].first, c.texts[i]);
        // Steps change the label only; the announced percentage stays at the state's share.
        EXPECT_EQ(listener.announced[i].second, 25);
    }
}

// A count of zero or less leaves the total out of the label. A step past the count raises the
// total with it, so the third step of 2 reads "3 / 3". 5000000000 does not fit into 32 bits, so
// the count has to stay 64 bits wide all the way into the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressStepTest,
    ::testing::Values(
        StepCase{10, 3, {"Reading layers... 1 / 10", "Reading layers... 2 / 10", "Reading layers... 3 / 10"}},
        StepCase{0, 2, {"Reading layers... 1", "Reading layers... 2"}}, StepCase{-5, 1, {"Reading layers... 1"}},
        StepCase{2, 3, {"Reading layers... 1 / 2", "Reading layers... 2 / 2", "Reading layers... 3 / 3"}},
        StepCase{5000000000LL, 1, {"Reading layers... 1 / 5000000000"}}));

TEST(ProgressHeraldTest, AbortWithoutThrowingSilencesAnnouncementsUntilFinish)
{
    ProgressHerald herald(2, false);
    Listener listener(herald);
    herald.NextState("A", 3);
    herald.RequestAbort();
    // With the constructor's flag false, a pending abort shows only as a false return. Callers
    // have to look at it, since the request stays pending from call to call.
    EXPECT_FALSE(herald.CheckAbort(false));
    EXPECT_FALSE(herald.Step());
    EXPECT_FALSE(herald.NextState("B", 0));
    EXPECT_EQ(listener.announced.size(), 1u);

    // Finish gets through in spite of the pending abort: it announces 100 percent, fires the
    // finished signal once and clears the request.
    herald.Finish("Fertig");
    ASSERT_EQ(listener.announced.size(), 2u);
    EXPECT_EQ(listener.announced.back(), Announcement("Fertig", 100));
    EXPECT_EQ(listener.finished, std::vector<wxString>{"Fertig"});
    EXPECT_TRUE(herald.CheckAbort(true));
    // Finish started the run again.
    EXPECT_TRUE(herald.NextState("A", 0));
    // The share is 0, not 50, so Finish has set the state count back as well.
    EXPECT_EQ(listener.announced.back(), Announcement("A...", 0));
}

TEST(ProgressHeraldTest, AbortWithThrowingThrowsAbortError)
{
    ProgressHerald herald(2, true);
    herald.RequestAbort();
    // The plus turns each lambda into a plain function pointer; without it the three closure types
    // would have no common type for the list. The request is not used up by a throw, so one
    // RequestAbort serves all three calls.
    for (auto announce : {+[](ProgressHerald& h) { h.Step(); }, +[](ProgressHerald& h) { h.NextState("X", 1); },
                          +[](ProgressHerald& h) { h.CheckAbort(true); }}) {
        try {
            announce(herald);
            FAIL() << "no exception";
        } catch (const AbortError& e) {
            EXPECT_EQ(e.Message(), "ProgressHerald received abort signal.");
        }
    }
    // Reset withdraws the request, and the herald can be used again.
    herald.Reset();
    EXPECT_TRUE(herald.Step());
}

TEST(ProgressHeraldTest, AbortFromAnotherThreadStopsTheComputation)
{
    ProgressHerald herald(1, true);
    std::promise<void> started;
    bool first = true;
    // A promise takes one value and throws at a second set_value, so only the first announcement
    // may set it.
    herald.ProgressSignal.connect([&](const wxString&, int) {
        if (std::exchange(first, false))
            started.set_value();
    });

    // The computation runs on its own thread until an announcement sees the abort.
    std::promise<wxString> outcome;
    std::thread worker([&] {
        try {
            herald.NextState("Working", 0);
            // The bound lets the test end with "not aborted" should the request never be seen.
            // Both ways out set outcome, so the get below cannot wait forever.
            for (long i = 0; i < 100000000L; ++i)
                herald.Step();
            outcome.set_value("not aborted");
        } catch (const AbortError& e) {
            outcome.set_value(e.Message());
        }
    });
    // Waits for the first announcement, so that the abort meets a computation under way and not
    // one yet to begin.
    started.get_future().wait();
    herald.RequestAbort();
    worker.join();
    EXPECT_EQ(outcome.get_future().get(), "ProgressHerald received abort signal.");
}

// A computation that counts faster than it announces tells the step it has
// reached; the percentage with its steps goes from the state's share towards
// the next state's.
TEST(ProgressHeraldTest, StepToTellsTheStepReachedAndItsShareOfTheState)
{
    ProgressHerald herald(4, false);
    herald.NextState("First", 0);
    EXPECT_EQ(herald.PercentWithSteps(), 0.0);
    herald.NextState("Reading layers", 200);
    Listener listener(herald);
    ASSERT_TRUE(herald.StepTo(0));
    EXPECT_EQ(herald.PercentWithSteps(), 25.0);
    ASSERT_TRUE(herald.StepTo(50));
    // Each of four states is 25 wide: 25 + 25 * 50 / 200 = 31.25. The announcements still carry
    // the whole 25.
    EXPECT_EQ(herald.PercentWithSteps(), 31.25);
    // Step counts on from the step last told, so this one is 51.
    ASSERT_TRUE(herald.Step());
    // Going past the 200 raises the total to 500. The state then counts as full, which gives 25 +
    // 25 = 50.
    ASSERT_TRUE(herald.StepTo(500));
    EXPECT_EQ(herald.PercentWithSteps(), 50.0);
    const std::vector<Announcement> told = {{"Reading layers... 0 / 200", 25},
                                            {"Reading layers... 50 / 200", 25},
                                            {"Reading layers... 51 / 200", 25},
                                            {"Reading layers... 500 / 500", 25}};
    EXPECT_EQ(listener.announced, told);
    herald.RequestAbort();
    EXPECT_FALSE(herald.StepTo(600));
    EXPECT_EQ(listener.announced.size(), 4u);
}

// A tick counts a step and announces it only at each further 256th of the
// state's steps and at its last; a state of few steps has every one
// announced, a state without a count every 256th.
TEST(ProgressHeraldTest, TicksAnnounceEach256thOfTheStateAndItsLast)
{
    struct TickCase {
        std::int64_t steps;
        int ticks;
        std::vector<wxString> texts;
    };
    // 1030 / 256 is cut to 4, so every fourth tick announces: 257 times up to 1028, and once more
    // for the last, 1030. Without a count there is no last step, so 600 ticks end at 512.
    const TickCase cases[] = {
        {1030, 1030, {"S... 4 / 1030", "S... 1028 / 1030", "S... 1030 / 1030"}},
        {3, 3, {"S... 1 / 3", "S... 2 / 3", "S... 3 / 3"}},
        {0, 600, {"S... 256", "S... 512"}},
    };
    for (const TickCase& c : cases) {
        ProgressHerald herald(2, true);
        herald.NextState("S", c.steps);
        Listener listener(herald);
        for (int i = 0; i < c.ticks; ++i)
            ASSERT_TRUE(herald.Tick());
        std::vector<wxString> told;
        for (const Announcement& a : listener.announced)
            told.push_back(a.first);
        // The 258 texts of this case are not listed; their number, the first and the last two
        // stand for them.
        if (c.steps == 1030) {
            ASSERT_EQ(told.size(), 258u);
            EXPECT_EQ(told.front(), c.texts[0]);
            EXPECT_EQ(told[told.size() - 2], c.texts[1]);
            EXPECT_EQ(told.back(), c.texts[2]);
        } else {
            EXPECT_EQ(told, c.texts) << c.steps;
        }
        // In the case without a count the next tick is the 601st, which has nothing to announce.
        // It throws all the same, so an abort does not wait for the next announcement.
        herald.RequestAbort();
        EXPECT_THROW(herald.Tick(), AbortError);
    }
}

} // namespace
