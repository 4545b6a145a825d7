#include "Curves/SimpleLine.h"
#include "Offset/ListBacktrack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace Halvorn;

namespace {

using P = Point<double, 0u>;

// Where the scan's cursors are after a walk of the list of n entries from
// the origin, move by move: the entry at a place, whether the move tests it.
struct Walk {
    std::int64_t n;
    std::int64_t origin;
    std::int64_t Place(std::int64_t move) const
    {
        const std::int64_t offset = move % 2 == 1 ? origin + (move + 1) / 2 : origin - move / 2;
        return ((offset % n) + n) % n;
    }
    // A backward move onto the forward cursor's entry tests nothing.
    bool Tests(std::int64_t move) const { return move % 2 == 1 || move % n != 0; }
};

// Lines whose ends tell them apart, but for the copies of the line of
// entry 0, which are in one group with it.
struct Lines {
    Lines(std::size_t count, const std::vector<std::size_t>& copies) : paths(count, Path(P(0, 0)))
    {
        for (std::size_t i = 0; i < count; ++i) {
            const bool copy = std::find(copies.begin(), copies.end(), i) != copies.end();
            const P a = copy ? P(1.5, 2.25) : P(10.0 + static_cast<double>(i), 3.0 * static_cast<double>(i));
            const P b = copy ? P(4.5, 2.75) : P(a.x + 0.5, a.y + 0.75);
            paths[i] = Path(SimpleLine(a, b));
            RefEntry entry;
            entry.path = &paths[i];
            entry.id = static_cast<std::int32_t>(i);
            entry.straightLine = true;
            entry.start = a;
            entry.end = b;
            list.push_back(entry);
        }
    }
    std::vector<Path> paths;
    RefList list;
};

// For every list of up to 7 entries, a few of them gone or retired, a group
// of copies, every origin and the moves of two rounds: the next move at
// which the cursors reach an entry of the group (or the one entry) is the
// one a walk of the list finds.
TEST(ListBacktrackIndexTest, TheCursorsReachAnEntryWhereAWalkOfTheListReachesIt)
{
    int compared = 0;
    for (std::size_t count = 1; count <= 7; ++count) {
        for (std::size_t pattern = 0; pattern < 8; ++pattern) {
            // The copies of entry 0, one entry removed and one retired, as
            // the pattern's bits say.
            std::vector<std::size_t> copies = {0};
            for (std::size_t i = 1; i < count; ++i)
                if ((i + pattern) % 3 == 0)
                    copies.push_back(i);
            Lines lines(count, copies);
            ListBacktrackIndex<RefEntry> index(lines.list);
            const std::size_t removed = (pattern & 1) != 0 && count > 2 ? count - 1 : count;
            if (removed < count)
                index.Remove(static_cast<std::int32_t>(removed));
            if ((pattern & 2) != 0 && copies.size() > 1)
                index.Retire(static_cast<std::int32_t>(copies.back()));
            std::vector<std::int32_t> present;
            for (std::size_t i = 0; i < count; ++i)
                if (index.InList(static_cast<std::int32_t>(i)))
                    present.push_back(static_cast<std::int32_t>(i));
            const auto n = static_cast<std::int64_t>(present.size());
            ASSERT_EQ(index.Size(), n);
            const std::int32_t group = index.GroupOf(0);
            for (std::int64_t origin = 0; origin < n; ++origin) {
                const Walk walk{n, origin};
                const std::int32_t own = present[static_cast<std::size_t>(origin)];
                ASSERT_EQ(index.Place(own), origin);
                for (std::int64_t moves = 0; moves <= 2 * n + 1; ++moves) {
                    for (const std::int32_t except : {std::int32_t{-1}, own}) {
                        std::int64_t move = moves + 1;
                        for (; move <= moves + 4 * n + 2; ++move) {
                            const std::int32_t reached = present[static_cast<std::size_t>(walk.Place(move))];
                            if (walk.Tests(move) && index.GroupOf(reached) == group && reached != except &&
                                index.Reachable(reached))
                                break;
                        }
                        const auto visit = index.NextVisit(group, static_cast<std::int32_t>(origin), moves, except);
                        if (move > moves + 4 * n + 2) {
                            EXPECT_FALSE(visit) << count << " " << pattern << " " << origin << " " << moves;
                        } else {
                            ASSERT_TRUE(visit) << count << " " << pattern << " " << origin << " " << moves;
                            EXPECT_EQ(visit->move, move) << count << " " << pattern << " " << origin << " " << moves;
                            EXPECT_EQ(visit->number, present[static_cast<std::size_t>(walk.Place(move))]);
                        }
                        ++compared;
                    }
                    // The one entry of the last place, used or not.
                    const std::int32_t last = present.back();
                    std::int64_t move = moves + 1;
                    while (!(walk.Tests(move) && present[static_cast<std::size_t>(walk.Place(move))] == last))
                        ++move;
                    EXPECT_EQ(index.NextVisitOf(last, static_cast<std::int32_t>(origin), moves), move);
                }
            }
        }
    }
    EXPECT_GT(compared, 1000);
}

// Straight lines with exactly the same ends are one group, found once near
// either end; a line a nanometre off, or a curve with the same ends, is one
// of its own. A group whose entries can no longer be reached is not found.
TEST(ListBacktrackIndexTest, CopiesOfALineAreOneGroupFoundNearEitherEnd)
{
    std::vector<Path> paths = {Path(SimpleLine(P(1, 2), P(6, 3))), Path(SimpleLine(P(1, 2), P(6, 3))),
                               Path(SimpleLine(P(1, 2 + 1e-9), P(6, 3))), Path(SimpleLine(P(1, 2), P(6, 3)))};
    Path arc(P(1, 2));
    arc.AppendArc(Path::SeqArc(P(6, 3), 1.0));
    paths.push_back(arc);
    RefList list;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        RefEntry entry;
        entry.path = &paths[i];
        entry.id = static_cast<std::int32_t>(i);
        entry.straightLine = i != 4;
        entry.start = paths[i].Start();
        entry.end = paths[i].EndPoint();
        list.push_back(entry);
    }
    ListBacktrackIndex<RefEntry> index(list);
    EXPECT_EQ(index.GroupOf(1), index.GroupOf(0));
    EXPECT_EQ(index.GroupOf(3), index.GroupOf(0));
    EXPECT_NE(index.GroupOf(2), index.GroupOf(0));
    EXPECT_NE(index.GroupOf(4), index.GroupOf(0));

    std::vector<std::int32_t> found;
    index.GroupsNear(P(6, 3), 1e-6, found);
    EXPECT_EQ(found.size(), 3u);
    index.GroupsNear(P(1, 2), 0.0, found);
    std::vector<std::int32_t> exact = {index.GroupOf(0), index.GroupOf(4)};
    std::sort(exact.begin(), exact.end());
    EXPECT_EQ(found, exact);
    index.GroupsNear(P(3, 2.5), 0.5, found);
    EXPECT_TRUE(found.empty());

    EXPECT_EQ(index.AnyReachable(index.GroupOf(0), 0), 1);
    for (const std::int32_t copy : {0, 1, 3})
        index.Retire(copy);
    EXPECT_EQ(index.AnyReachable(index.GroupOf(0), -1), -1);
    index.GroupsNear(P(6, 3), 1e-6, found);
    EXPECT_EQ(found.size(), 2u);

    // The places close up behind an entry that leaves the list.
    index.Remove(1);
    EXPECT_EQ(index.Size(), 4);
    EXPECT_EQ(index.Place(2), 1);
    EXPECT_EQ(index.Place(4), 3);
    EXPECT_EQ(index.NumberOf(*std::next(list.begin(), 2)), 2);
}

} // namespace
