#include "Figures/NearEventSweep.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "Figures/LineBoxTree.h"

namespace Halvorn::Mirel {

namespace {

using Line = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

Line LineOf(const SweepEvent& e)
{
    return {e.line, e.chain, e.kind};
}

} // namespace

struct NearEventCandidates::Index {
    // The places of the events line by line, each line's in list order;
    // for each event the end of its line's places there and its own
    // position among them.
    std::vector<std::size_t> placesOf;
    std::vector<std::pair<std::size_t, std::size_t>> own;
    // The last place of the run of equal keys each event is in.
    std::vector<std::size_t> runEnd;
    // Each event by its place in the list (first axis) and its line's x
    // span (second), in one tree for each group (one in all without
    // groups), with the group, made when a line first reaches over more
    // than scannedPlaces; each event's group.
    std::vector<std::pair<std::int32_t, LineBoxTree>> trees;
    bool treesMade = false;
    std::vector<std::int32_t> groups;
    std::vector<EventSpan> spans;
    std::int64_t margin = 0;

    void MakeTrees();
};

namespace {
// The places a line's events reach over that are looked at one by one: a
// search of the trees costs more.
constexpr std::size_t scannedPlaces = 64;
} // namespace

void NearEventCandidates::Index::MakeTrees()
{
    treesMade = true;
    const std::size_t n = spans.size();
    std::vector<std::int32_t> kinds(groups);
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    if (kinds.empty())
        kinds.push_back(0);
    trees.reserve(kinds.size());
    std::vector<LineBoxEntry> entries;
    entries.reserve(n);
    for (const std::int32_t group : kinds) {
        entries.clear();
        for (std::size_t k = 0; k < n; ++k) {
            if (!groups.empty() && groups[k] != group)
                continue;
            const auto place = static_cast<std::int64_t>(k);
            entries.emplace_back(LineBox(BoxCorner(place, spans[k].low), BoxCorner(place, spans[k].high)),
                                 static_cast<std::int32_t>(k));
        }
        trees.emplace_back(group, LineBoxTree(entries.begin(), entries.end()));
    }
}

NearEventCandidates::NearEventCandidates(const std::vector<SweepEvent>& events, const std::vector<EventSpan>& spans,
                                         std::int64_t margin, const std::vector<std::int32_t>& groups)
    : index_(std::make_unique<Index>()), count_(std::min(events.size(), spans.size()))
{
    if (!groups.empty())
        count_ = std::min(count_, groups.size());
    const std::size_t n = count_;
    Index& index = *index_;
    index.margin = margin;
    index.spans.assign(spans.begin(), spans.begin() + static_cast<std::ptrdiff_t>(n));
    index.own.resize(n);
    std::vector<std::pair<Line, std::size_t>> byLine(n);
    for (std::size_t k = 0; k < n; ++k)
        byLine[k] = {LineOf(events[k]), k};
    std::sort(byLine.begin(), byLine.end());
    index.placesOf.resize(n);
    for (std::size_t from = 0; from < n;) {
        std::size_t to = from + 1;
        while (to < n && byLine[to].first == byLine[from].first)
            ++to;
        for (std::size_t q = from; q < to; ++q) {
            index.placesOf[q] = byLine[q].second;
            index.own[byLine[q].second] = {to, q};
        }
        from = to;
    }

    index.runEnd.resize(n);
    for (std::size_t k = n; k-- > 0;)
        index.runEnd[k] = k + 1 < n && events[k + 1].key == events[k].key ? index.runEnd[k + 1] : k;

    index.groups.assign(groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(groups.empty() ? 0 : n));
}

NearEventCandidates::~NearEventCandidates() = default;

std::size_t NearEventCandidates::Candidates(const std::vector<SweepEvent>& events, std::size_t i,
                                            std::vector<std::int32_t>& met) const
{
    Index& index = *index_;
    const std::size_t n = count_;
    // The line's next live event closes it; the scan then runs on over the
    // events at the closing key, and to the end without one.
    const auto& [end, p] = index.own[i];
    std::size_t closing = n;
    for (std::size_t q = p + 1; q < end && closing == n; ++q)
        if (events[index.placesOf[q]].state >= 0)
            closing = index.placesOf[q];
    const std::size_t last = closing < n ? index.runEnd[closing] : n - 1;
    met.clear();
    const EventSpan& span = index.spans[i];
    if (i + 1 <= last && last - i <= scannedPlaces) {
        for (std::size_t k = i + 1; k <= last; ++k) {
            if (!index.groups.empty() && index.groups[k] == index.groups[i])
                continue;
            const EventSpan& other = index.spans[k];
            if (other.low <= span.high + index.margin && other.high >= span.low - index.margin)
                met.push_back(static_cast<std::int32_t>(k));
        }
    } else if (i + 1 <= last) {
        if (!index.treesMade)
            index.MakeTrees();
        const LineBox box(BoxCorner(static_cast<std::int64_t>(i + 1), span.low - index.margin),
                          BoxCorner(static_cast<std::int64_t>(last), span.high + index.margin));
        if (index.groups.empty()) {
            BoxesMeeting(index.trees.front().second, box, met);
        } else {
            std::vector<std::int32_t> found;
            for (const auto& [group, tree] : index.trees) {
                if (group == index.groups[i])
                    continue;
                BoxesMeeting(tree, box, found);
                met.insert(met.end(), found.begin(), found.end());
            }
        }
        std::sort(met.begin(), met.end());
    }
    return closing;
}

std::int64_t CrossingSpanMargin(std::int64_t reach)
{
    return 2 + (std::max<std::int64_t>(reach, 0) >> 20);
}

} // namespace Halvorn::Mirel
