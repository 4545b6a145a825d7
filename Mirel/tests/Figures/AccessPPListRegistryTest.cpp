/*
 * Checks the registry that gives point lists a small id and keeps a plain pointer to them. A list
 * takes its id when it is built and gives it back when it is destroyed; a move hands id and slot
 * to the new object. DeleteAll and DestroyInstance leave lists that still exist with noId, so
 * destroying those later touches no slot. The registry is shared state, which is why the fixture
 * clears it first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "Figures/AccessPPList.h"
#include "Figures/AccessPPListRegistry.h"

using namespace Halvorn::Mirel;

namespace {

// Every test starts with an empty registry, so that ids count from 0.
class AccessPPListRegistryTest : public ::testing::Test {
protected:
    // Instance() can be null until a list is built; EnsureInstance makes sure that Registry() has
    // something to dereference.
    void SetUp() override { AccessPPListRegistry::EnsureInstance().DeleteAll(); }
    AccessPPListRegistry& Registry() { return *AccessPPListRegistry::Instance(); }
};

TEST_F(AccessPPListRegistryTest, FreedIdsAreReusedLastFreedFirst)
{
    std::vector<std::optional<AccessPPList>> lists(3);
    for (auto& list : lists)
        list.emplace();
    EXPECT_EQ(lists[0]->Id(), 0u);
    EXPECT_EQ(lists[2]->Id(), 2u);
    // Id 1 is freed before 2, so the next lists get 2, then 1, and then the unused 3, as list 0
    // still holds 0.
    lists[1].reset();
    lists[2].reset();
    EXPECT_EQ(Registry().LiveCount(), 1);
    AccessPPList next, after, fresh;
    EXPECT_EQ(next.Id(), 2u);
    EXPECT_EQ(after.Id(), 1u);
    EXPECT_EQ(fresh.Id(), 3u);
    EXPECT_EQ(Registry().Get(1), &after);
    EXPECT_EQ(Registry().Get(99), nullptr);
    EXPECT_EQ(Registry().Unregister(99), -1);
}

TEST_F(AccessPPListRegistryTest, GrowsBeyondItsReserve)
{
    // Held by pointer, so that growth of the vector moves no list and the registered addresses
    // stay as they are.
    std::vector<std::unique_ptr<AccessPPList>> lists;
    for (int i = 0; i < 2001; ++i)
        lists.push_back(std::make_unique<AccessPPList>());
    EXPECT_EQ(lists.back()->Id(), 2000u);
    EXPECT_EQ(Registry().LiveCount(), 2001);
    lists.clear();
    EXPECT_EQ(Registry().LiveCount(), 0);
}

TEST_F(AccessPPListRegistryTest, AFreedIdIsGivenBackOnce)
{
    std::optional<AccessPPList> list(std::in_place);
    const auto id = list->Id();
    list.reset();
    EXPECT_EQ(Registry().Unregister(id), -1); // already free
    // A second entry of the id among the free ones would give it to both lists.
    AccessPPList a, b;
    EXPECT_NE(a.Id(), b.Id());
}

// The registry never owns its lists: DeleteAll detaches them, and they are
// destroyed by their owners later (ASan finds a double free here).
TEST_F(AccessPPListRegistryTest, DeleteAllDetachesWithoutDestroying)
{
    AccessPPList onStack;
    auto shared = std::make_shared<AccessPPList>();
    shared->AddPoint({});
    EXPECT_EQ(Registry().DeleteAll(), 2);
    EXPECT_EQ(Registry().LiveCount(), 0);
    EXPECT_EQ(onStack.Id(), AccessPPList::noId);
    EXPECT_EQ(Registry().Get(0), nullptr);
    EXPECT_EQ(shared->BuildPointCount(), 1); // still alive
    AccessPPList later;
    EXPECT_EQ(later.Id(), 0u);
    shared.reset(); // gives no id back: `later` keeps its own
    EXPECT_EQ(Registry().Get(0), &later);
    EXPECT_EQ(Registry().LiveCount(), 1);
}

TEST_F(AccessPPListRegistryTest, AMovedListKeepsTheIdAndTheSlot)
{
    auto source = std::make_unique<AccessPPList>();
    source->AddPoint({});
    const auto id = source->Id();
    AccessPPList moved(std::move(*source));
    EXPECT_EQ(moved.Id(), id);
    EXPECT_EQ(source->Id(), AccessPPList::noId);
    EXPECT_EQ(Registry().Get(id), &moved);
    EXPECT_EQ(moved.BuildPointCount(), 1);
    source.reset(); // gives nothing back
    EXPECT_EQ(Registry().Get(id), &moved);
    EXPECT_EQ(Registry().LiveCount(), 1);

    AccessPPList target;
    const auto targetId = target.Id();
    // The target gives up its own id and takes that of the source, so one live slot remains of
    // two.
    target = std::move(moved);
    EXPECT_EQ(target.Id(), id);
    EXPECT_EQ(Registry().Get(id), &target);
    EXPECT_EQ(Registry().Get(targetId), nullptr);
    EXPECT_EQ(Registry().LiveCount(), 1);
}

TEST_F(AccessPPListRegistryTest, ListsOutliveTheRegistry)
{
    auto list = std::make_unique<AccessPPList>();
    AccessPPListRegistry::DestroyInstance();
    EXPECT_EQ(list->Id(), AccessPPList::noId);
    list.reset(); // no registry: nothing to give back
    // Building a list brings up a new registry, which counts from 0 again.
    AccessPPList again;
    ASSERT_NE(AccessPPListRegistry::Instance(), nullptr);
    EXPECT_EQ(again.Id(), 0u);
}

} // namespace
