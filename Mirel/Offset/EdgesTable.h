// The base of the sweep tables: bounds waiting by their lowest y, and the
// levels (scanbeams) the sweep stops at.
#pragma once

#include "Offset/EdgesTableLevels.h"

#include <limits>
#include <map>
#include <memory>

namespace Halvorn {

template <class E>
class EdgesTable {
public:
    virtual ~EdgesTable() = default;

    // Enters a bound by its lowest edge: into the local-minima table under
    // the edge's bottom y (after bounds already there under the same y), and
    // the bottom y and the top y of every edge up the successor chain into
    // the scanbeam set.
    void AddBound(const std::shared_ptr<E>& lowest)
    {
        localMinima.emplace(lowest->bottom.y, lowest);
        scanbeams.insert(lowest->bottom.y);
        for (const E* edge = lowest.get(); edge; edge = edge->successor.get())
            scanbeams.insert(edge->top.y);
    }

    // The lowest edge of every bound not yet swept, by its bottom y; equal
    // keys keep their order of entry.
    std::multimap<double, std::shared_ptr<E>> localMinima;
    // The levels still to visit.
    EdgesTableLevels scanbeams;
    // The level of the sweep.
    double currentY = std::numeric_limits<double>::lowest();
};

} // namespace Halvorn
