// Pass lines run backwards, the chord length of a folded curve, and the
// path times of working figures and tool-path lists.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Work/ChainArc.h"
#include "Engine/Work/MachiningTimeEstimator.h"
#include "Figures/AccessMillPointList.h"
#include "Figures/AccessPPList.h"
#include "Figures/DLine.h"

namespace Halvorn::Mirel {

// The lines in the opposite order, each with its start and end exchanged
// (x, y, turn, index and typ; the marks stay) and its direction negated.
// 0; -1 when empty.
std::int32_t ReverseDLines(std::vector<DLine>& lines);

// The pass lines of a closed chain run backwards: in the opposite order,
// ends exchanged as in ReverseDLines, each line keeping its marks, its
// direction and its last int (a placeholder's its arc index) while the
// corner data after its direction comes from the line before it, so that
// it stays at its corner. A placeholder's chords are reversed, its arc's
// (kind 3) start and end angle exchanged and sweep negated, its direction
// negated. Twice gives the lines back. 0; -1 when empty.
std::int32_t ReversePassLines(std::vector<ChainArc>& arcs, std::vector<DLine>& lines);

// The summed chord length of the ChainArc the line's last int names; 0.0
// without chords, -1.0 for an index outside arcs.
double PassLineArcLength(const std::vector<ChainArc>& arcs, const DLine& line);

// The time of every chain of list at feed, 1/10000 s: each point's
// outgoing line (its stored aux2, computed and stored when negative) with
// the point's turn as corner on both sides, timed by estimator. 0 with skip.
std::int32_t FigurePathTime(MachiningTimeEstimator& estimator, bool skip, double feed, AccessPPList& list);

// The time of every path of list at feed, 1/10000 s, each from its first
// point entered at a 90-degree corner, timed by estimator. 0 with skip.
std::int32_t MillPathTime(MachiningTimeEstimator& estimator, bool skip, double feed, AccessMillPointList& list);

} // namespace Halvorn::Mirel
