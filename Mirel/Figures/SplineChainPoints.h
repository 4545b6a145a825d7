// A stored spline (Paths/PenSplineData.h) in the form the engine's spline
// reads: chain points of its control points and of its knots.
#pragma once

#include "Figures/FigurePoint.h"
#include "Paths/PenSplineData.h"

#include <vector>

namespace Halvorn {

// Replaces both lists: per control point x and y, Typ 20, Var1 the order,
// Var2 the weight denominator, Var3 the weight numerator and the further
// fields -99999, id + 1 and id; per knot (0, 0), Typ 23, Var1 -99999, Var2
// the denominator, Var3 the numerator and the further fields -99999, 2, 1.
// The id is one process-wide counter from 10 that grows by 2 with every
// call (with or without control points), so successive splines carry 10
// and 11, 12 and 13, ...; calls on two threads at once get distinct ids.
void ToChainPoints(const PenSplineData& spline, std::vector<Mirel::ChainPoint>& knots,
                   std::vector<Mirel::ChainPoint>& controls);

} // namespace Halvorn
