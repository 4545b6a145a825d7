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
    double u = 0.0;              // offset radius at the start
    double v = 0.0;              // and at the end
    double S = 0.0;              // start angle, degrees
    double E = 0.0;              // end angle
    double w = 0.0;              // sweep in the arc's sense
    std::int32_t b = 0;          // the offset; below 0 the arc grows
    std::int32_t pointCount = 0; // points of the chain the indices run in
    bool corner = false;         // corner arcs: one step fewer, the end rounded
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

// A radius of 5 units or less counts as none.
void DropTinyRadii(double& u, double& v);

// Records the offset radii and angles in
// `work`, then steps the arc into `lines` and appends `work` to `records`;
// the number of lines, or 0 when the radius is 0 or one short line stands
// for the arc (no template then). startPoint becomes the arc's first point.
std::int32_t StepArc(CurveRecord work, ArcSteps arc, FigurePoint& startPoint, const FigurePoint& endPoint,
                     AccessLineList& lines, std::vector<CurveRecord>& records);

} // namespace Halvorn::Mirel
