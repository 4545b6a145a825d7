// The comparison of two contours that checks a recognised shape against the
// chain it was recognised in.
#pragma once

#include <cstdint>
#include <vector>

#include "Figures/AccessPPList.h"
#include "Figures/CurveRecord.h"

namespace Halvorn::Mirel {

// Whether chain 0 of A and chain 0 of B run together: a probe of half-length
// b across every line of A must cross B within a of the line's midpoint
// (farther only on a line of an arc of A, a record of kind 3 in arcs named
// by its points' aux1), and a probe across every line of B that no probe of
// A reached must cross A. 1; -1 otherwise or when a contour is empty.
std::int32_t CompareContours(AccessPPList& A, AccessPPList& B, std::int32_t a, std::int32_t b,
                             const std::vector<CurveRecord>& arcs);

} // namespace Halvorn::Mirel
