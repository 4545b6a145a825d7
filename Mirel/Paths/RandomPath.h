// Random paths for sample geometry: chains of the random curves of
// Paths/RandomCurves.h, each starting where the path ends.
#pragma once

#include "Paths/Path.h"

namespace Halvorn {

// A path from RandomPoint (0, 100) of n random curves (n = 0: 1 + r mod 10
// curves, one draw). For each curve one draw modulo 7 picks the kind:
// 0 a RandomPolyline (E, 0, 20), whose points merge into a trailing
// straight run (one without points adds nothing); 1 RandomBezier2; 2
// RandomCubic; 3 RandomArc; 4 RandomEllipticalArc; 5 RandomCircle; 6
// RandomNurbs. When total is given it receives the sum of the curves'
// lengths (Curve2D::Length, a circle's 2 pi r).
Path RandomPath(int n = 0, double* total = nullptr);

} // namespace Halvorn
