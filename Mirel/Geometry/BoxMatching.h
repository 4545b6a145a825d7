// Matching two lists of boxes by enclosure: which boxes of a first list hold
// which boxes of a second one, with a margin of 2 mm all round. Boxes are
// rectangles of two corners in either order.
#pragma once

#include "Geometry/Rect.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Halvorn {

// A box with its number in its list, counted from 1.
struct NumberedBox {
    std::int32_t number = 0;
    Rect<double, 0u> box;
};

// One box of the first list and the numbered boxes of the second list that
// lie inside it, in the order they were found.
struct BoxMatchEntry {
    Rect<double, 0u> box;
    std::vector<NumberedBox> inside;
};

// The entries by the number of their box in the first list.
using BoxMatchTable = std::map<std::int32_t, BoxMatchEntry>;

// A box of the first list with the boxes of the second list inside it.
struct MatchedBoxes {
    Rect<double, 0u> outer;
    std::vector<Rect<double, 0u>> inner;
};

// True when the inner box, widened by 2 on every side, lies inside the
// outer box, boundaries included.
bool BoxContainsWithMargin(const Rect<double, 0u>& outer, const Rect<double, 0u>& inner);

// The boxes with the numbers 1, 2, ... in list order.
std::vector<NumberedBox> NumberBoxes(const std::vector<Rect<double, 0u>>& boxes);

// By key: true when number is a key of the table (a first-list box that holds
// at least one box). Otherwise: true when some entry holds a box of that
// number (a second-list box that lies in at least one box).
bool BoxIndexMatched(std::int32_t number, const BoxMatchTable& table, bool byKey);

// Empties the three result lists, then fills them in list order: every box of
// the first list that holds boxes of the second (BoxContainsWithMargin), with
// those boxes; every box of the first list that holds none; every box of the
// second list that lies in none. A second-list box inside several first-list
// boxes belongs to each of them.
void MatchBoxLists(const std::vector<Rect<double, 0u>>& first, const std::vector<Rect<double, 0u>>& second,
                   std::vector<MatchedBoxes>& matched, std::vector<Rect<double, 0u>>& emptyOuter,
                   std::vector<Rect<double, 0u>>& looseInner);

} // namespace Halvorn
