/*
 * Sorts two lists of boxes into outer boxes with the inner boxes they enclose, outer boxes that
 * enclose none, and inner boxes that lie in none. MatchBoxLists numbers both lists, tests every
 * pair and collects the hits in a table keyed by the outer box's number. Two further passes over
 * the numbered lists fill the outputs, which therefore keep the input order.
 */
#include "Geometry/BoxMatching.h"

#include <algorithm>
#include <set>
#include <utility>

namespace Halvorn {

namespace {

// How far every side of an inner box is pushed out before the enclosure test.
constexpr double margin = 2.0;

} // namespace

bool BoxContainsWithMargin(const Rect<double, 0u>& outer, const Rect<double, 0u>& inner)
{
    // An inner box from 10 to 20 in x needs an outer box that reaches from 8 or less to 22 or
    // more.
    return outer.Left() <= inner.Left() - margin && outer.Right() >= inner.Right() + margin &&
           outer.Bottom() <= inner.Bottom() - margin && outer.Top() >= inner.Top() + margin;
}

std::vector<NumberedBox> NumberBoxes(const std::vector<Rect<double, 0u>>& boxes)
{
    std::vector<NumberedBox> numbered;
    numbered.reserve(boxes.size());
    std::int32_t number = 0;
    // Numbers start at 1, so a box's number is its list position plus one.
    for (const Rect<double, 0u>& box : boxes)
        numbered.push_back({++number, box});
    return numbered;
}

bool BoxIndexMatched(std::int32_t number, const BoxMatchTable& table, bool byKey)
{
    if (byKey)
        return table.contains(number);
    return std::any_of(table.begin(), table.end(), [number](const auto& entry) {
        const std::vector<NumberedBox>& inside = entry.second.inside;
        return std::any_of(inside.begin(), inside.end(), [number](const NumberedBox& b) { return b.number == number; });
    });
}

void MatchBoxLists(const std::vector<Rect<double, 0u>>& first, const std::vector<Rect<double, 0u>>& second,
                   std::vector<MatchedBoxes>& matched, std::vector<Rect<double, 0u>>& emptyOuter,
                   std::vector<Rect<double, 0u>>& looseInner)
{
    // The outputs are cleared before the inputs are read, so an input list must not also be passed
    // as an output.
    matched.clear();
    emptyOuter.clear();
    looseInner.clear();
    const std::vector<NumberedBox> outers = NumberBoxes(first);
    const std::vector<NumberedBox> inners = NumberBoxes(second);

    BoxMatchTable table;
    // The second-list numbers that some entry holds, so that the last pass
    // need not search the whole table for each box.
    std::set<std::int32_t> placed;
    for (const NumberedBox& a : outers) {
        for (const NumberedBox& b : inners) {
            if (!BoxContainsWithMargin(a.box, b.box))
                continue;
            // The entry is created at the first hit, so an outer box has an entry exactly when it
            // encloses something. An inner box enclosed by several outer boxes is added to each of
            // their entries.
            BoxMatchEntry& entry = table[a.number];
            entry.box = a.box;
            entry.inside.push_back(b);
            placed.insert(b.number);
        }
    }

    for (const NumberedBox& a : outers) {
        if (BoxIndexMatched(a.number, table, true)) {
            MatchedBoxes record{a.box, {}};
            for (const NumberedBox& b : table.at(a.number).inside)
                record.inner.push_back(b.box);
            matched.push_back(std::move(record));
        } else {
            emptyOuter.push_back(a.box);
        }
    }
    for (const NumberedBox& b : inners) {
        if (!placed.contains(b.number))
            looseInner.push_back(b.box);
    }
}

} // namespace Halvorn
