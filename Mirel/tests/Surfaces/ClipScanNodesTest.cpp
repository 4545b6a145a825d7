// The sweep's sorted lists against the standard ordered containers they
// stand for: the node list as a map by x (also after clears, swaps and
// nodes made left of the last place found), the keyed list as a multimap.
#include "Surfaces/ClipScanNodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace Halvorn;

namespace {

struct Node {
    std::vector<int> values;
    void Clear() { values.clear(); }
};

// The node list's x and values in order.
std::vector<std::pair<double, std::vector<int>>> Contents(const ScanNodeList<Node>& list)
{
    std::vector<std::pair<double, std::vector<int>>> contents;
    for (const auto& [x, node] : list)
        contents.emplace_back(x, node.values);
    return contents;
}

std::vector<std::pair<double, std::vector<int>>> Contents(const std::map<double, std::vector<int>>& map)
{
    return {map.begin(), map.end()};
}

TEST(ClipScanNodesTest, NodeListActsAsAMapByX)
{
    std::mt19937 random(7);
    // Few distinct x, so that lookups hit nodes, miss them and land on
    // either side of the last place found.
    std::uniform_int_distribution<int> pick(-40, 25);
    ScanNodeList<Node> list, spare;
    std::map<double, std::vector<int>> expected, spareExpected;
    for (int step = 0; step < 4000; ++step) {
        const double x = pick(random) * 0.75 + 0.125;
        switch (step % 7) {
        case 0:
        case 1:
        case 2: {
            auto [at, made] = list.try_emplace(x);
            const bool expectedMade = expected.count(x) == 0;
            EXPECT_EQ(made, expectedMade) << x;
            at->second.values.push_back(step);
            expected[x].push_back(step);
            break;
        }
        default: {
            const auto at = list.lower_bound(x);
            const auto want = expected.lower_bound(x);
            ASSERT_EQ(at == list.end(), want == expected.end()) << x;
            if (want != expected.end()) {
                EXPECT_EQ(at->first, want->first) << x;
            }
            break;
        }
        }
        if (step % 997 == 996) {
            list.swap(spare);
            std::swap(expected, spareExpected);
        }
        if (step % 1499 == 1498) {
            list.clear();
            expected.clear();
        }
        ASSERT_EQ(list.size(), expected.size());
    }
    EXPECT_EQ(Contents(list), Contents(expected));
    EXPECT_EQ(Contents(spare), Contents(spareExpected));
}

TEST(ClipScanNodesTest, KeyedListKeepsEqualKeysInOrderOfEntry)
{
    const std::vector<std::pair<double, int>> entries = {{2.5, 1}, {-1, 2},  {2.5, 3}, {7, 4},
                                                         {-1, 5},  {2.5, 6}, {0, 7}};
    KeyedList<int> list;
    std::multimap<double, int> expected;
    for (const auto& [key, value] : entries) {
        list.emplace(key, value);
        expected.emplace(key, value);
    }
    using Entries = std::vector<std::pair<double, int>>;
    EXPECT_EQ(Entries(list.begin(), list.end()), Entries(expected.begin(), expected.end()));
    for (double key : {-2.0, -1.0, 1.0, 2.5, 7.0, 8.0})
        EXPECT_EQ(list.lower_bound(key) - list.begin(), std::distance(expected.begin(), expected.lower_bound(key)))
            << key;
}

} // namespace

namespace {

// An edge as far as the reach goes: its ends and slope.
struct ReachStub {
    struct {
        double x = 0.0, y = 0.0;
    } bottom, top;
    double slope = 0.0;
    double MinX() const { return std::min(bottom.x, top.x); }
    double MaxX() const { return std::max(bottom.x, top.x); }
};

ReachStub Stub(double bottomX, double bottomY, double topX, double topY)
{
    ReachStub stub;
    stub.bottom = {bottomX, bottomY};
    stub.top = {topX, topY};
    stub.slope = (topX - bottomX) / (topY - bottomY);
    return stub;
}

template <class Reach>
void ExpectReach(const Reach& reach, double minX, double maxX, double topY)
{
    EXPECT_EQ(reach.minX, minX);
    EXPECT_EQ(reach.maxX, maxX);
    EXPECT_EQ(reach.topY, topY);
}

// The reach of an entry is its edge's as it was, ends and slope too.
void ExpectReachOf(const EdgeReach& reach, const ReachStub& edge)
{
    ExpectReach(reach, edge.MinX(), edge.MaxX(), edge.top.y);
    EXPECT_EQ(reach.bottom.x, edge.bottom.x);
    EXPECT_EQ(reach.bottom.y, edge.bottom.y);
    EXPECT_EQ(reach.top.x, edge.top.x);
    EXPECT_EQ(reach.slope, edge.slope);
}

} // namespace

TEST(ClipScanNodesTest, ReachedListKeepsEachEdgesReachAtItsPlace)
{
    ReachStub a = Stub(1.25, -2.0, -3.5, 7.0), b = Stub(2.0, 1.5, 4.5, 3.0), c = Stub(9.0, -4.0, 0.5, -1.0),
              d = Stub(-1.0, 0.25, 0.0, 12.5);
    ReachedList<ReachStub*> list;
    list.emplace(0.5, &a);
    list.emplace(-2.0, &b);
    list.emplace(0.5, &c);
    list.emplace(-7.0, &d);
    // In key order, equal keys in order of entry: d, b, a, c.
    const std::vector<ReachStub*> order{&d, &b, &a, &c};
    ASSERT_EQ(list.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(std::next(list.begin(), static_cast<std::ptrdiff_t>(i))->second, order[i]) << i;
        ExpectReachOf(list.Reach(i), *order[i]);
    }
    ExpectReach(list.Span(), -3.5, 9.0, 12.5);
    // The kept x at a height is the edge's.
    for (double y : {-2.0, 0.0, 3.25, 7.0})
        EXPECT_EQ(list.Reach(2).XAt(y), EdgeXAt(a.bottom, a.top, a.slope, y)) << y;

    // A changed edge keeps its old reach until it is refreshed.
    const ReachStub before = a;
    a = Stub(1.0, -2.0, 11.0, 13.0);
    ExpectReachOf(list.Reach(2), before);
    list.Refresh(2);
    ExpectReachOf(list.Reach(2), a);
    ExpectReach(list.Span(), -1.0, 11.0, 13.0);

    d = Stub(-0.5, 0.25, 0.0, 2.0);
    c = Stub(6.0, -4.0, 0.5, -1.0);
    list.RefreshAll();
    ExpectReachOf(list.Reach(0), d);
    ExpectReachOf(list.Reach(3), c);
    ExpectReach(list.Span(), -0.5, 11.0, 13.0);

    // An edge entered with a known reach keeps that one.
    // Of no edges, a span every finite search passes over.
    const double infinity = std::numeric_limits<double>::infinity();
    list.clear();
    EXPECT_TRUE(list.empty());
    ExpectReach(list.Span(), infinity, -infinity, -infinity);
    list.RefreshAll();
    ExpectReach(list.Span(), infinity, -infinity, -infinity);
    ExpectReach(ReachedList<ReachStub*>().Span(), infinity, -infinity, -infinity);
    EdgeReach known;
    known.minX = -8.0;
    known.maxX = 8.5;
    known.topY = 20.0;
    list.emplace(4.0, &b, known);
    list.emplace(5.0, &c);
    ExpectReach(list.Reach(0), -8.0, 8.5, 20.0);
    ExpectReachOf(list.Reach(1), c);
    ExpectReach(list.Span(), -8.0, 8.5, 20.0);
}

TEST(ClipScanNodesTest, ReachedListKeepsReachesInPlaceAsItGrowsAndIsReused)
{
    // More entries than the first room holds, most entered left of others,
    // then fewer after a clear: every reach stays with its edge, and the
    // span holds only the entries there.
    std::vector<ReachStub> stubs;
    for (int i = 0; i < 7; ++i)
        stubs.push_back(Stub(0.5 * i - 1.0, -1.5 - i, 2.25 * i + 0.5, 3.0 + i));
    const double keys[] = {3.0, 1.0, 5.0, -2.0, 4.0, 0.5, 2.0};
    ReachedList<ReachStub*> list;
    for (int round = 0; round < 2; ++round) {
        list.clear();
        const int count = round == 0 ? 7 : 2;
        std::vector<std::pair<double, ReachStub*>> expected;
        for (int i = 0; i < count; ++i) {
            list.emplace(keys[i], &stubs[i]);
            expected.emplace_back(keys[i], &stubs[i]);
        }
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        ASSERT_EQ(list.size(), expected.size());
        EdgeSpan span;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("round " + std::to_string(round) + ", place " + std::to_string(i));
            EXPECT_EQ(std::next(list.begin(), static_cast<std::ptrdiff_t>(i))->second, expected[i].second);
            ExpectReachOf(list.Reach(i), *expected[i].second);
            const ReachStub& e = *expected[i].second;
            span = {std::min(span.minX, e.MinX()), std::max(span.maxX, e.MaxX()), std::max(span.topY, e.top.y)};
        }
        ExpectReach(list.Span(), span.minX, span.maxX, span.topY);
        list.RefreshAll();
        ExpectReach(list.Span(), span.minX, span.maxX, span.topY);
    }
}

TEST(ClipScanNodesTest, SoleEntryMovesToAnEmptyKeyedListUnderItsNewKey)
{
    ReachStub a = Stub(3.5, -1.25, -2.0, 6.0), b = Stub(-4.0, 2.5, 7.5, 9.0);
    ReachedList<ReachStub*> upward;
    KeyedList<ReachStub*> ending;
    // Storage that held entries before, as the sweep's lists do.
    ending.emplace(1.0, &b);
    ending.clear();
    upward.emplace(-0.75, &a);
    upward.MoveSoleEntryTo(ending, 2.25);
    ASSERT_EQ(ending.size(), 1u);
    EXPECT_EQ(ending.begin()->first, 2.25);
    EXPECT_EQ(ending.begin()->second, &a);
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(upward.empty());
    ExpectReach(upward.Span(), infinity, -infinity, -infinity);
    // The emptied list takes entries again, with their reaches.
    upward.emplace(0.5, &b);
    ASSERT_EQ(upward.size(), 1u);
    EXPECT_EQ(upward.begin()->second, &b);
    ExpectReachOf(upward.Reach(0), b);
    ExpectReach(upward.Span(), -4.0, 7.5, 9.0);
}

namespace {

// A node that is only its span.
struct SpanNode {
    EdgeSpan span;
    void Clear() { span = EdgeSpan{}; }
    const EdgeSpan& Span() const { return span; }
};

// Whether the outer span holds the inner one.
bool Holds(const EdgeSpan& outer, const EdgeSpan& inner)
{
    return outer.minX <= inner.minX && outer.maxX >= inner.maxX && outer.topY >= inner.topY;
}

// Every run's span holds each of its nodes' spans; when exact, it is their
// join.
void ExpectRunsHoldTheirNodes(const ScanNodeList<SpanNode>& list, bool exact, int step)
{
    constexpr std::size_t length = ScanNodeList<SpanNode>::runLength;
    for (std::size_t run = 0; run * length < list.size(); ++run) {
        const EdgeSpan& kept = list.RunSpan(run);
        EdgeSpan joined;
        for (std::size_t i = run * length; i < std::min(list.size(), (run + 1) * length); ++i) {
            const EdgeSpan& own = std::next(list.begin(), static_cast<std::ptrdiff_t>(i))->second.span;
            EXPECT_TRUE(Holds(kept, own)) << "step " << step << ", node " << i;
            joined = JoinedSpans(joined, own);
        }
        if (exact) {
            EXPECT_EQ(kept.minX, joined.minX) << "step " << step << ", run " << run;
            EXPECT_EQ(kept.maxX, joined.maxX) << "step " << step << ", run " << run;
            EXPECT_EQ(kept.topY, joined.topY) << "step " << step << ", run " << run;
        }
    }
}

} // namespace

// The runs' spans, which the neighbour search passes over, hold their nodes'
// as nodes are made left of kept runs (moving nodes into other runs), grow,
// shrink, and lists are swapped and cleared.
TEST(ClipScanNodesTest, RunSpansHoldTheirNodes)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> pick(-60, 45);
    std::uniform_real_distribution<double> coordinate(-30.0, 50.0);
    ScanNodeList<SpanNode> list, spare;
    for (int step = 0; step < 3000; ++step) {
        const double x = pick(random) * 0.5 - 0.25;
        switch (step % 5) {
        case 0:
        case 1: {
            // A node made or met; its span grows by an edge's reach.
            const auto at = list.try_emplace(x).first;
            const double a = coordinate(random), b = coordinate(random);
            at->second.span = JoinedSpans(at->second.span, {std::min(a, b) - 1.5, std::max(a, b), coordinate(random)});
            list.Widen(at);
            break;
        }
        case 2: {
            // A node's span shrinks, or grows and is told by its x.
            const auto at = list.lower_bound(x);
            if (at == list.end())
                break;
            EdgeSpan& span = at->second.span;
            if (step % 2 == 0) {
                span.maxX = std::max(span.minX, span.maxX - 2.0);
            } else {
                span.topY += 3.25;
                list.Widen(at->first);
            }
            break;
        }
        default:
            break;
        }
        if (step % 811 == 810)
            list.swap(spare);
        if (step % 1201 == 1200) {
            list.clear();
            ExpectRunsHoldTheirNodes(list, true, step);
        }
        ExpectRunsHoldTheirNodes(list, false, step);
        ExpectRunsHoldTheirNodes(spare, false, step);
    }
    // A list filled anew gives every run's exact span.
    list.clear();
    for (int i = 0; i < 29; ++i)
        list.try_emplace(i * 1.5 - 7.0).first->second.span = {-1.0 * i, 0.5 * i + 2.0, 3.0 - i};
    ExpectRunsHoldTheirNodes(list, true, -1);
}

// The searches from a place to the right and to the left stop at the node
// that a test node by node would stop at, wherever they start and whether
// the runs' spans are exact or only hold their nodes (grown since).
TEST(ClipScanNodesTest, SearchesStopWhereANodeByNodeWalkStops)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> coordinate(-20.0, 35.0);
    ScanNodeList<SpanNode> list;
    // Five runs and a short one; every fourth node holds no edges.
    for (int i = 0; i < 87; ++i) {
        EdgeSpan& span = list.try_emplace(i * 0.75 - 11.5).first->second.span;
        if (i % 4 != 3) {
            const double a = coordinate(random), b = coordinate(random);
            span = {std::min(a, b), std::max(a, b) + 0.5, coordinate(random)};
        }
    }
    struct Query {
        double aMin, aMax, aTop;
    };
    const Query queries[] = {{-30.0, -25.0, 40.0}, {4.5, 6.25, 31.0}, {-3.0, 0.5, 12.5}, {36.0, 38.0, 20.0}};
    auto expectStops = [&](const char* when) {
        for (const Query& q : queries) {
            auto passes = [&q](const EdgeSpan& span) {
                return (q.aMax < span.minX || q.aMin > span.maxX) && q.aTop > span.topY;
            };
            for (std::size_t from = 0; from <= list.size(); ++from) {
                std::size_t right = from;
                while (right < list.size() && passes(std::next(list.begin(), right)->second.span))
                    ++right;
                std::size_t left = from;
                while (left > 0 && passes(std::next(list.begin(), left - 1)->second.span))
                    --left;
                const std::size_t expectedLeft = left == 0 ? ScanNodeList<SpanNode>::nothingLeft : left - 1;
                EXPECT_EQ(list.NextNotPassed(from, passes), right) << when << ", top " << q.aTop << ", from " << from;
                EXPECT_EQ(list.PreviousNotPassed(from, passes), expectedLeft)
                    << when << ", top " << q.aTop << ", from " << from;
            }
        }
    };
    expectStops("exact runs");
    // Spans that shrink leave their runs' spans wider than their nodes.
    for (std::size_t i = 2; i < list.size(); i += 5) {
        EdgeSpan& span = std::next(list.begin(), i)->second.span;
        span.topY -= 30.0;
        span.maxX = span.minX;
    }
    expectStops("shrunk nodes");
}

// The span of all nodes from a place on, which lets the search to the right
// pass over the rest of the list at once, holds every node there as nodes
// are made inside and at the end, grow, shrink, and lists are swapped,
// cleared and moved in place; where it passes, a node by node search passes
// over the rest too. Read on a list filled anew, it is the nodes' join.
TEST(ClipScanNodesTest, SpanFromAPlaceHoldsTheNodesFromThere)
{
    std::mt19937 random(23);
    std::uniform_int_distribution<int> pick(-50, 70);
    std::uniform_real_distribution<double> coordinate(-25.0, 45.0);
    ScanNodeList<SpanNode> list, spare;
    int kept = 0;
    auto expectHeld = [&](std::size_t from, int step) {
        const EdgeSpan* span = list.SpanFrom(from);
        if (!span)
            return;
        ++kept;
        for (std::size_t i = from; i < list.size(); ++i)
            EXPECT_TRUE(Holds(*span, std::next(list.begin(), static_cast<std::ptrdiff_t>(i))->second.span))
                << "step " << step << ", from " << from << ", node " << i;
        const double aMin = coordinate(random), aMax = aMin + 1.75, aTop = coordinate(random);
        auto passes = [&](const EdgeSpan& s) { return (aMax < s.minX || aMin > s.maxX) && aTop > s.topY; };
        if (list.PassesAllFrom(from, passes)) {
            EXPECT_EQ(list.NextNotPassed(from, passes), list.size()) << "step " << step << ", from " << from;
        }
    };
    for (int step = 0; step < 2500; ++step) {
        const double x = pick(random) * 0.5 + 0.125;
        switch (step % 6) {
        case 0:
        case 1:
        case 2: {
            // A node made or met (inside or at the end); it grows.
            const auto at = list.try_emplace(x).first;
            const double a = coordinate(random), b = coordinate(random);
            at->second.span = JoinedSpans(at->second.span, {std::min(a, b), std::max(a, b) + 0.5, coordinate(random)});
            if (step % 2 == 0)
                list.Widen(at);
            else
                list.Widen(at->first);
            break;
        }
        case 3: {
            // A node shrinks, which the kept spans need not follow.
            const auto at = list.lower_bound(x);
            if (at != list.end())
                at->second.span.topY -= 4.5;
            break;
        }
        default:
            break;
        }
        if (step % 397 == 396)
            list.swap(spare);
        if (step % 613 == 612) {
            // Every third node leaves, the others move right.
            std::vector<double> xs;
            for (std::size_t i = 0; i < list.size(); ++i)
                xs.push_back(i % 3 == 1 ? std::numeric_limits<double>::quiet_NaN()
                                        : std::next(list.begin(), static_cast<std::ptrdiff_t>(i))->first + 0.03125);
            list.Reposition(xs);
        }
        if (step % 977 == 976)
            list.clear();
        std::uniform_int_distribution<std::size_t> place(0, list.size());
        expectHeld(place(random), step);
        expectHeld(list.size(), step);
    }
    EXPECT_GT(kept, 2500);

    // Filled anew from left to right: from every place the exact join.
    list.clear();
    for (int i = 0; i < 41; ++i) {
        const auto at = list.try_emplace(i * 1.25 - 9.0).first;
        at->second.span = {0.5 * i - 3.0, 0.75 * i + 4.0, 17.0 - 0.5 * i};
        list.Widen(at);
    }
    for (std::size_t from = list.size() + 1; from-- > 0;) {
        const EdgeSpan* span = list.SpanFrom(from);
        ASSERT_NE(span, nullptr) << "from " << from;
        EdgeSpan joined;
        for (std::size_t i = from; i < list.size(); ++i)
            joined = JoinedSpans(joined, std::next(list.begin(), static_cast<std::ptrdiff_t>(i))->second.span);
        EXPECT_EQ(span->minX, joined.minX) << "from " << from;
        EXPECT_EQ(span->maxX, joined.maxX) << "from " << from;
        EXPECT_EQ(span->topY, joined.topY) << "from " << from;
    }
}

// Nodes given new xs in place keep their order and contents, the ones
// without an x leave and their storage serves later nodes, places move, and
// lookups and the runs' spans follow the new xs.
TEST(ClipScanNodesTest, RepositionedNodesActAsTheMapOfTheirNewXs)
{
    ScanNodeList<Node> list;
    std::map<double, std::vector<int>> expected;
    const double xs[] = {-4.5, -1.25, 0.5, 2.0, 3.75, 8.0, 9.5};
    for (int i = 0; i < 7; ++i)
        list.try_emplace(xs[i]).first->second.values = {i, 10 * i + 3};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> moved = {-6.0, nan, -0.75, nan, nan, 1.5, 12.25};
    for (int i = 0; i < 7; ++i)
        if (!std::isnan(moved[i]))
            expected[moved[i]] = {i, 10 * i + 3};
    const std::size_t moves = list.Moves();
    list.Reposition(moved);
    EXPECT_NE(list.Moves(), moves);
    EXPECT_EQ(Contents(list), Contents(expected));
    EXPECT_EQ(list.lower_bound(0.0)->first, 1.5);
    EXPECT_EQ(list.lower_bound(13.0), list.end());
    // New nodes take the storage the dropped ones left, emptied.
    for (double x : {0.25, 20.0, -7.5}) {
        const auto [at, made] = list.try_emplace(x);
        EXPECT_TRUE(made) << x;
        EXPECT_TRUE(at->second.values.empty()) << x;
        expected[x];
    }
    EXPECT_EQ(Contents(list), Contents(expected));

    // Runs read anew: each holds exactly its nodes after a move.
    ScanNodeList<SpanNode> spans;
    std::vector<double> shifted;
    for (int i = 0; i < 40; ++i) {
        spans.try_emplace(i * 1.5).first->second.span = {i - 3.0, i + 2.5, 40.0 - i};
        shifted.push_back(i % 3 == 1 ? nan : i * 1.5 + 0.25);
    }
    ASSERT_EQ(spans.RunSpan(1).minX, 13.0);
    spans.Reposition(shifted);
    ExpectRunsHoldTheirNodes(spans, true, 0);
    EXPECT_EQ(spans.begin()->second.span.minX, -3.0);
    EXPECT_EQ(std::next(spans.begin())->second.span.minX, -1.0);
}

TEST(ClipScanNodesTest, NodesRepositionedAllKeepTheirPlacesAtTheirNewXs)
{
    ScanNodeList<Node> list;
    const double xs[] = {-4.5, -1.25, 0.5, 2.0, 3.75};
    for (int i = 0; i < 5; ++i)
        list.try_emplace(xs[i]).first->second.values = {i, 10 * i + 7};
    // Each node is visited once, in order, with its new x.
    const std::vector<double> moved = {-6.0, -0.75, 1.0, 2.5, 9.25};
    std::vector<std::pair<int, double>> visits;
    const std::size_t moves = list.Moves();
    list.Reposition(moved, [&](Node& node, double x) { visits.emplace_back(node.values.front(), x); });
    EXPECT_NE(list.Moves(), moves);
    EXPECT_EQ(visits, (std::vector<std::pair<int, double>>{{0, -6.0}, {1, -0.75}, {2, 1.0}, {3, 2.5}, {4, 9.25}}));
    std::map<double, std::vector<int>> expected;
    for (int i = 0; i < 5; ++i)
        expected[moved[i]] = {i, 10 * i + 7};
    EXPECT_EQ(Contents(list), Contents(expected));
    EXPECT_EQ(list.lower_bound(0.0)->first, 1.0);
    EXPECT_EQ(list.lower_bound(2.0)->first, 2.5);
    EXPECT_EQ(list.lower_bound(9.5), list.end());

    // Spans kept before are read anew.
    ScanNodeList<SpanNode> spans;
    std::vector<double> shifted;
    for (int i = 0; i < 40; ++i) {
        spans.try_emplace(i * 1.5).first->second.span = {i - 3.0, i + 2.5, 40.0 - i};
        shifted.push_back(i * 1.5 + 0.25);
    }
    ASSERT_EQ(spans.RunSpan(1).minX, 13.0);
    std::next(spans.begin(), 20)->second.span = {-9.0, 30.5, 60.0};
    spans.Reposition(shifted, [](SpanNode&, double) {});
    ExpectRunsHoldTheirNodes(spans, true, 0);
    EXPECT_EQ(spans.RunSpan(1).minX, -9.0);
}

// A walk that moves nodes until it meets one it cannot place: the nodes
// before the stop are moved as Reposition moves them (those given not a
// number leave), the rest follow at their old xs, untouched.
TEST(ClipScanNodesTest, RepositioningStopsAtTheFirstNodeNotPlaced)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), stop = std::numeric_limits<double>::infinity();
    const double xs[] = {-4.5, -1.25, 0.5, 2.0, 3.75, 8.0, 9.5};
    struct Case {
        const char* name;
        std::vector<double> moved;
        std::vector<std::pair<double, std::vector<int>>> expected;
        std::size_t count;
        std::vector<std::size_t> places;
    };
    const Case cases[] = {
        {"every node placed",
         {-6.0, nan, -0.75, 1.5, nan, 8.25, 12.0},
         {{-6.0, {0, 3}}, {-0.75, {2, 23}}, {1.5, {3, 33}}, {8.25, {5, 53}}, {12.0, {6, 63}}},
         5,
         {0, 1, 1, 2, 3, 3, 4}},
        {"a stop after nodes that left",
         {nan, -1.0, nan, stop, 0.0, 0.0, 0.0},
         {{-1.0, {1, 13}}, {2.0, {3, 33}}, {3.75, {4, 43}}, {8.0, {5, 53}}, {9.5, {6, 63}}},
         1,
         {0, 0, 1, 1}},
        {"a stop at the first node",
         {stop},
         {{-4.5, {0, 3}},
          {-1.25, {1, 13}},
          {0.5, {2, 23}},
          {2.0, {3, 33}},
          {3.75, {4, 43}},
          {8.0, {5, 53}},
          {9.5, {6, 63}}},
         0,
         {0}},
    };
    for (const Case& c : cases) {
        ScanNodeList<Node> list;
        for (int i = 0; i < 7; ++i)
            list.try_emplace(xs[i]).first->second.values = {i, 10 * i + 3};
        const std::size_t moves = list.Moves();
        std::vector<std::size_t> places;
        std::size_t walked = 0;
        const std::size_t count = list.RepositionUntil([&](Node&, std::size_t place) {
            places.push_back(place);
            return c.moved[walked++];
        });
        EXPECT_EQ(count, c.count) << c.name;
        EXPECT_EQ(places, c.places) << c.name;
        EXPECT_NE(list.Moves(), moves) << c.name;
        EXPECT_EQ(Contents(list), c.expected) << c.name;
        // Each part finds its own nodes.
        EXPECT_EQ(list.lower_bound(c.expected.back().first)->first, c.expected.back().first) << c.name;
        // The nodes that left are empty storage for the next ones made.
        const auto [at, made] = list.try_emplace(20.0);
        EXPECT_TRUE(made && at->second.values.empty()) << c.name;
    }
}

TEST(ClipScanNodesTest, AppendedNodesTakeOverTheContentsOfOthers)
{
    ScanNodeList<Node> source, list;
    const double xs[] = {-3.5, 0.75, 2.25};
    for (int i = 0; i < 3; ++i)
        source.try_emplace(xs[i]).first->second.values = {i, 10 * i + 4};
    list.try_emplace(-9.0).first->second.values = {99};
    // Each node goes over at its new x, right of the others, and the node it
    // came from is left empty.
    const double moved[] = {-2.0, 4.5, 6.25};
    for (int i = 0; i < 3; ++i) {
        const auto at = list.AppendTaken(moved[i], std::next(source.begin(), i)->second);
        EXPECT_EQ(at->first, moved[i]);
        EXPECT_EQ(at->second.values, (std::vector<int>{i, 10 * i + 4}));
    }
    for (const auto& [x, node] : source)
        EXPECT_TRUE(node.values.empty()) << x;
    const std::map<double, std::vector<int>> expected = {{-9.0, {99}}, {-2.0, {0, 4}}, {4.5, {1, 14}}, {6.25, {2, 24}}};
    EXPECT_EQ(Contents(list), Contents(expected));
    EXPECT_EQ(list.lower_bound(5.0)->first, 6.25);
    EXPECT_EQ(list.lower_bound(-5.0)->first, -2.0);

    // The spans of runs and from a place on, kept before, take in the nodes
    // appended.
    ScanNodeList<SpanNode> spans, from;
    for (int i = 0; i < 20; ++i) {
        spans.try_emplace(i * 1.5).first->second.span = {i - 3.0, i + 2.5, 40.0 - i};
        from.try_emplace(i).first->second.span = {-7.0 - i, 50.0 + i, 60.0 + 2 * i};
    }
    ASSERT_EQ(spans.RunSpan(1).minX, 13.0);
    ASSERT_NE(spans.SpanFrom(0), nullptr);
    for (int i = 0; i < 20; ++i)
        spans.AppendTaken(30.0 + i, std::next(from.begin(), i)->second);
    EXPECT_EQ(from.begin()->second.span.minX, std::numeric_limits<double>::infinity());
    ExpectRunsHoldTheirNodes(spans, true, 0);
    const EdgeSpan* all = spans.SpanFrom(0);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->minX, -26.0);
    EXPECT_EQ(all->maxX, 69.0);
    EXPECT_EQ(all->topY, 98.0);
}

// A place found stays the node's while the move count stays: making nodes
// at the right end or meeting existing ones moves none, a node made left of
// others, a clear and a swap do.
TEST(ClipScanNodesTest, MoveCountTellsWhenPlacesMayHaveChanged)
{
    ScanNodeList<Node> list, spare;
    std::size_t moves = list.Moves();
    auto expectMoved = [&](bool moved, const char* what) {
        EXPECT_EQ(list.Moves() != moves, moved) << what;
        moves = list.Moves();
    };
    list.try_emplace(-1.5);
    list.try_emplace(2.25);
    list.try_emplace(7.0);
    expectMoved(false, "made at the right end");
    list.try_emplace(2.25);
    list.try_emplace(-1.5);
    list.lower_bound(3.0);
    expectMoved(false, "met");
    list.try_emplace(0.5);
    expectMoved(true, "made between others");
    list.swap(spare);
    expectMoved(true, "swapped");
    list.try_emplace(4.0);
    list.clear();
    expectMoved(true, "cleared");
}

// A node stays where it was made while nodes are made left of it (past the
// first block of storage), nodes left of it leave and the rest move to new
// xs: a reference to it stays good, with its contents.
TEST(ClipScanNodesTest, NodesStayWhereTheyWereMade)
{
    ScanNodeList<Node> list;
    std::map<double, const Node*> made;
    // From right to left, so that every node is made left of the others.
    for (int i = 150; i > 0; --i) {
        const double x = i * 0.5 - 20.25;
        Node& node = list.try_emplace(x).first->second;
        node.values = {i, 3 * i + 1};
        made[x] = &node;
    }
    for (const auto& [x, node] : made)
        EXPECT_EQ(&list.lower_bound(x)->second, node) << x;

    // Every third node leaves; the others move right by 0.125 and keep
    // their order.
    std::size_t walked = 0;
    std::map<double, std::pair<double, const Node*>> moved;
    list.RepositionUntil([&](Node& node, std::size_t) {
        const auto at = std::next(made.begin(), static_cast<std::ptrdiff_t>(walked++));
        EXPECT_EQ(&node, at->second) << at->first;
        if (walked % 3 == 0)
            return std::numeric_limits<double>::quiet_NaN();
        moved[at->first + 0.125] = {at->first, at->second};
        return at->first + 0.125;
    });
    ASSERT_EQ(list.size(), moved.size());
    for (const auto& [x, was] : moved) {
        const auto at = list.lower_bound(x);
        ASSERT_NE(at, list.end()) << x;
        EXPECT_EQ(at->first, x);
        EXPECT_EQ(&at->second, was.second) << x;
        const int i = static_cast<int>(std::lround((was.first + 20.25) * 2.0));
        EXPECT_EQ(at->second.values, (std::vector<int>{i, 3 * i + 1})) << x;
    }
}
