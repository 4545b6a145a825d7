// Two interpreters on two threads evaluate at the same time, each in the
// object arena of its own thread: each gets exactly the results it gets
// alone, and each scratch scope gives back everything it made, and only
// that. With one arena for the process, the threads' scopes and objects
// mix: a scope finds the other's open and does not begin, one thread's
// release gives back the other's objects (a use after free under
// AddressSanitizer), the bytes it counts are the other's too.
#include "Support/Interpreter.h"

#include "Interpreter/Core/Heap.h"
#include "Interpreter/Core/ScratchScope.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <latch>
#include <string>
#include <thread>
#include <vector>

namespace {

// Many conses, strings and vectors, whose result depends on SEED.
constexpr const char* kWork = "(let ((i 0) (cells nil) (txt \"\"))"
                              " (while (< i 150)"
                              "  (set cells (cons (vector i (format \"%d-%d\" seed i)) cells))"
                              "  (set txt (string-append txt (format \"%d,\" (* i seed))))"
                              "  (set i (+ i 1)))"
                              " (list (length cells) (car cells) (car (cdr cells)) txt))";

constexpr int kRounds = 40;

struct Outcome {
    // The readable form of each round's value.
    std::vector<std::string> results;
    // Whether every scope stayed releasing to its end and gave back
    // exactly the bytes made in it.
    bool scopesReleasedAll = true;
};

// Evaluates the work over the seed, alternately inside a scratch scope and
// without one, after the start (when given) lets every thread go.
Outcome Evaluate(int seed, int rounds, std::latch* start)
{
    TestSupport::Interpreter lisp;
    Outcome outcome;
    lisp.Run("(defvar seed " + std::to_string(seed) + ")");
    Expr::Context& cx = lisp.Context();
    Expr::Object* form = cx.ReadFromString(std::u16string_view(Expr::FromUtf8(kWork)));
    if (start != nullptr)
        start->arrive_and_wait();
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            const std::size_t before = Expr::ObjectStorageBytes();
            {
                const Expr::ScratchScope scope(cx);
                outcome.results.push_back(Expr::ToUtf8(Expr::WriteToString(cx.eval(form))->text));
                outcome.scopesReleasedAll = outcome.scopesReleasedAll && scope.Releasing();
            }
            outcome.scopesReleasedAll = outcome.scopesReleasedAll && Expr::ObjectStorageBytes() == before;
        } else {
            outcome.results.push_back(Expr::ToUtf8(Expr::WriteToString(cx.eval(form))->text));
        }
    }
    return outcome;
}

TEST(InterpreterThreadsTest, TwoInterpretersOnTwoThreadsEachGetWhatTheyGetAlone)
{
    const int seeds[2] = {3, 7};
    Outcome together[2];
    {
        std::latch start(2);
        std::thread first([&] { together[0] = Evaluate(seeds[0], kRounds, &start); });
        std::thread second([&] { together[1] = Evaluate(seeds[1], kRounds, &start); });
        first.join();
        second.join();
    }
    for (int k = 0; k < 2; ++k) {
        const Outcome alone = Evaluate(seeds[k], 1, nullptr);
        ASSERT_EQ(alone.results.size(), 1u);
        EXPECT_TRUE(alone.scopesReleasedAll);
        EXPECT_EQ(together[k].results, std::vector<std::string>(kRounds, alone.results[0])) << "seed " << seeds[k];
        EXPECT_TRUE(together[k].scopesReleasedAll) << "seed " << seeds[k];
    }
    // The seeds' results differ, so that one crossed over would show.
    EXPECT_NE(together[0].results.front(), together[1].results.front());
}

} // namespace
