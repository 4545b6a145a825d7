// The per-folder memo: two threads asking for one folder at once get the
// one value, made once; a making that fails leaves the folder without one.
#include "Other/FolderMemo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

struct Table {
    explicit Table(int id_) : id(id_) {}
    int id;
};

TEST(FolderMemo, TwoThreadsAskingForOneFolderAtOnceGetTheOneValueMadeOnce)
{
    Halvorn::FolderMemo<Table> memo;
    std::atomic<int> makings{0};
    std::atomic<int> waiting{2};
    Table* got[2] = {nullptr, nullptr};
    const auto ask = [&](int thread) {
        // Both threads ask only once both are here; the making takes long
        // enough that the second asks while the first still makes.
        --waiting;
        while (waiting > 0)
            std::this_thread::yield();
        got[thread] = &memo.Get("/opt/platewright/config", [&] {
            const int making = ++makings;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return std::make_unique<Table>(making);
        });
    };
    std::thread first(ask, 0);
    std::thread second(ask, 1);
    first.join();
    second.join();
    EXPECT_EQ(makings, 1);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(got[0]->id, 1);
    // Another folder gets a value of its own.
    Table& other = memo.Get("/home/user/.platewright", [&] { return std::make_unique<Table>(++makings); });
    EXPECT_NE(&other, got[0]);
    EXPECT_EQ(other.id, 2);
}

TEST(FolderMemo, AFailedMakingIsTriedAgainAtTheNextCall)
{
    Halvorn::FolderMemo<Table> memo;
    EXPECT_THROW(memo.Get("/opt/a", []() -> std::unique_ptr<Table> { throw std::runtime_error("unreadable"); }),
                 std::runtime_error);
    EXPECT_EQ(memo.Get("/opt/a", [] { return std::make_unique<Table>(7); }).id, 7);
    EXPECT_EQ(memo.Get("/opt/a", [] { return std::make_unique<Table>(8); }).id, 7);
}

} // namespace
