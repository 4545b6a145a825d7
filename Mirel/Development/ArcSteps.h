// The stepping of an offset arc that the arc offsets and the corner arcs
// share: from its first point along the offset radius to its end, each
// step a line of lineListA-like lists, the whole recorded as one template.
#pragma once

#include <cstdint>
#include <vector>

#include "Figures/AccessLineList.h"
#include "Figures/CurveRecord.h"

namespace Halvorn::Mirel {

struct ArcSteps {
    CurveRecord work;           // the template being made, ownIndex already set
    double u = 0.0;             // offset radius
    double S = 0.0;             // start angle, degrees
    double E = 0.0;             // end angle
    double w = 0.0;             // sweep in the arc's sense
    std::int32_t b = 0;         // the offset; below 0 the arc grows
    std::int32_t indexSpan = 0; // chain points from the start to the end index
    bool corner = false;        // corner arcs: one step fewer, the end rounded
};

// Whether, past the first two levels (t = levelCount), an arc of offset
// radius u, chord length g and signed sweep is so short or flat that its
// shifted chord stands for it.
bool ArcWantsChord(const CurveRecord& work, double u, double g, double sweep, std::int32_t t, std::int32_t toolDiameter,
                   std::int32_t levelOffset, const FigurePoint& startPoint, const FigurePoint& endPoint);

// The chord from startPoint to endPoint moved levelOffset to the left (or
// the right with `right`), with the run's indices, appended to `lines`; 0,
// or -1 when it cannot be shifted.
std::int32_t ShiftedChord(const CurveRecord& work, std::int32_t levelOffset, bool right, const FigurePoint& startPoint,
                          const FigurePoint& endPoint, AccessLineList& lines);

// Steps the arc into `lines` and appends the template to `records`; the
// number of lines, or 0 when one short line stands for the arc (no
// template then). startPoint becomes the arc's first point.
std::int32_t StepArc(ArcSteps arc, FigurePoint& startPoint, const FigurePoint& endPoint, AccessLineList& lines,
                     std::vector<CurveRecord>& records);

} // namespace Halvorn::Mirel
