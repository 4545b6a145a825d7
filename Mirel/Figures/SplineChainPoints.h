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
// The id is the caller's: each spline of one figure an even id of its own
// (10, 12, ... as SplineIds gives them), its control points id + 1 and id.
void ToChainPoints(const PenSplineData& spline, std::int32_t id, std::vector<Mirel::ChainPoint>& knots,
                   std::vector<Mirel::ChainPoint>& controls);

// The ids of the splines of one figure: 10, 12, 14, ...
class SplineIds {
public:
    // The next id.
    std::int32_t Next()
    {
        const std::int32_t id = next_;
        next_ += 2;
        return id;
    }

private:
    std::int32_t next_ = 10;
};

} // namespace Halvorn
