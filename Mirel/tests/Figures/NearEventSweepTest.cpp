// The sweep through the box tree meets what the plain sweep meets of lines
// with a point in common, in the same order, and consumes the same events:
// on combs (whose lines all overlap in y), crossing stars, zigzags at large
// coordinates, and lists with a line of one event or of three; with the
// lines in groups, what the plain sweep meets of lines of other groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "Figures/EventSweep.h"
#include "Figures/FigureLine.h"
#include "Figures/IntegerGeometry.h"
#include "Figures/NearEventSweep.h"

using namespace Halvorn::Mirel;

namespace {

using Points = std::vector<std::pair<std::int32_t, std::int32_t>>;

// A comb of `teeth` teeth, w wide and w apart, h high, from (x0, y0).
Points Comb(int teeth, std::int32_t w, std::int32_t h, std::int32_t x0, std::int32_t y0)
{
    Points points;
    for (int t = 0; t < teeth; ++t) {
        const std::int32_t x = x0 + 2 * w * t;
        points.insert(points.end(), {{x, y0}, {x, y0 + h}, {x + w, y0 + h}, {x + w, y0}});
    }
    points.push_back({x0 + 2 * w * teeth, y0 - h / 3});
    points.push_back({x0, y0 - h / 3});
    return points;
}

// A star whose n points (n odd) join every k-th: lines crossing many others.
Points Star(int n, int k, std::int32_t r, std::int32_t cx, std::int32_t cy)
{
    Points points;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * 3.141592653589793 * ((i * k) % n) / n;
        points.push_back(
            {cx + static_cast<std::int32_t>(r * std::cos(a)), cy + static_cast<std::int32_t>(r * std::sin(a))});
    }
    return points;
}

// A zigzag of n points, tall steps, that folds back over itself.
Points Zigzag(int n, std::int32_t step, std::int32_t height, std::int32_t x0, std::int32_t y0)
{
    Points points;
    for (int i = 0; i < n; ++i) {
        const std::int32_t x = x0 + step * (i % 40) - (i / 40) * step / 3;
        points.push_back({x, y0 + (i % 2 == 0 ? 0 : height) + 7 * (i % 5)});
    }
    return points;
}

struct Chain {
    Points points;
    std::vector<FigureLine> lines;
};

Chain ClosedChain(const Points& points)
{
    Chain chain{points, {}};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& [ax, ay] = points[i];
        const auto& [bx, by] = points[(i + 1) % points.size()];
        FigurePoint a;
        a.x = ax;
        a.y = ay;
        FigurePoint b;
        b.x = bx;
        b.y = by;
        chain.lines.emplace_back(a, b);
    }
    return chain;
}

// The events of the chain's lines as the chain searches make them, sorted.
std::vector<SweepEvent> EventsOf(const Chain& chain)
{
    std::vector<SweepEvent> events;
    for (std::size_t i = 0; i < chain.lines.size(); ++i) {
        const FigureLine& line = chain.lines[i];
        events.push_back(PointSweepEvent(line.start.x, line.start.y, static_cast<std::int32_t>(i), 0));
        events.push_back(PointSweepEvent(line.end.x, line.end.y, static_cast<std::int32_t>(i), 0));
    }
    return events;
}

using Meeting = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>;

struct Sweep {
    std::vector<Meeting> met;
    std::vector<std::int32_t> states;
};

// Both sweeps over the events; meet records the pairs with a point in
// common (opening line, its event's x, other line, its event's x). With
// groups (a line's group its index modulo groups) the near sweep meets only
// lines of other groups, and the plain one records only those.
std::pair<Sweep, Sweep> BothSweeps(std::vector<SweepEvent> events, const std::vector<FigureLine>& lines,
                                   std::int32_t groups = 0)
{
    std::stable_sort(events.begin(), events.end(), SweepEvent::Less);
    std::vector<EventSpan> spans;
    std::int64_t reach = 0;
    for (const SweepEvent& e : events) {
        const FigureLine& line = lines[static_cast<std::size_t>(e.line)];
        spans.push_back({std::min(line.start.x, line.end.x), std::max(line.start.x, line.end.x)});
        for (const std::int32_t v : {line.start.x, line.start.y, line.end.x, line.end.y})
            reach = std::max<std::int64_t>(reach, std::llabs(v));
    }
    std::vector<std::int32_t> groupOf;
    for (const SweepEvent& e : events)
        if (groups > 0)
            groupOf.push_back(e.line % groups);
    const auto record = [&lines, groups](Sweep& sweep) {
        return [&sweep, &lines, groups](const SweepEvent& e, const SweepEvent& f) {
            if (groups > 0 && e.line % groups == f.line % groups)
                return;
            if (SegmentsCross(lines[static_cast<std::size_t>(e.line)], lines[static_cast<std::size_t>(f.line)]))
                sweep.met.emplace_back(e.line, e.x, f.line, f.x);
        };
    };
    std::pair<Sweep, Sweep> both;
    std::vector<SweepEvent> plain = events;
    SweepEventList(plain, EventKey, record(both.first));
    SweepNearEventList(events, spans, CrossingSpanMargin(reach), record(both.second), groupOf);
    for (const SweepEvent& e : plain)
        both.first.states.push_back(e.state);
    for (const SweepEvent& e : events)
        both.second.states.push_back(e.state);
    return both;
}

TEST(NearEventSweepTest, MeetsWhatThePlainSweepMeetsOfTouchingLines)
{
    const struct {
        const char* name;
        Points points;
        std::size_t atLeast; // meetings of touching lines
    } cases[] = {
        {"comb", Comb(60, 600, 8000, 1300, -2100), 240},
        {"star", Star(31, 13, 50000, 7000, -3000), 700},
        {"zigzag", Zigzag(400, 900, 25000, -4100, 3300), 400},
        {"far zigzag", Zigzag(300, 90000, 2500000, 300000000, -200000000), 300},
        {"comb with repeated points",
         [] {
             Points p = Comb(20, 500, 3000, 100, 200);
             p.insert(p.begin() + 9, p[8]);
             p.insert(p.begin() + 30, p[29]);
             return p;
         }(),
         80},
    };
    for (const auto& c : cases) {
        const Chain chain = ClosedChain(c.points);
        const auto [plain, near] = BothSweeps(EventsOf(chain), chain.lines);
        EXPECT_GE(plain.met.size(), c.atLeast) << c.name;
        EXPECT_EQ(near.met, plain.met) << c.name;
        EXPECT_EQ(near.states, plain.states) << c.name;
        // Lines in three groups, as two chains or lists are swept together.
        const auto [plainApart, nearApart] = BothSweeps(EventsOf(chain), chain.lines, 3);
        EXPECT_FALSE(plainApart.met.empty()) << c.name;
        EXPECT_EQ(nearApart.met, plainApart.met) << c.name;
        EXPECT_EQ(nearApart.states, plainApart.states) << c.name;
    }
}

// A line with a single event is never closed: it meets every later event;
// one with three events meets those after its third as another line would.
TEST(NearEventSweepTest, LinesOfOneOrThreeEventsAreSweptAlike)
{
    const Chain chain = ClosedChain(Comb(30, 700, 5000, -900, 400));
    std::vector<SweepEvent> events = EventsOf(chain);
    events.erase(events.begin() + 17);                   // line 8 keeps one event
    events.push_back(events[40]);                        // line 20 has three
    events.push_back(PointSweepEvent(-900, 2600, 5, 0)); // and line 5
    const auto [plain, near] = BothSweeps(events, chain.lines);
    EXPECT_FALSE(plain.met.empty());
    EXPECT_EQ(near.met, plain.met);
    EXPECT_EQ(near.states, plain.states);
}

} // namespace
