// Random numbers and points for sample geometry, from a private source of
// 15-bit draws (0 to 32767) that the identifier engine of Support/ knows
// nothing of. A fraction u is formed from one draw r as r / 32767, so it runs
// from 0 to 1 inclusive in 32768 steps; a random sign is negative when the
// draw is odd. Each generator documents the order of its draws, so that a
// fixed seed reproduces the same geometry.
//
// The source is per thread: every thread starts from the same default seed
// and SeedRandomGeometry reseeds the calling thread's source only.
#pragma once

#include "Geometry/Point.h"

#include <cstdint>

namespace Halvorn {

// The largest draw.
inline constexpr int RandomGeometryDrawMax = 32767;

// Restarts the calling thread's source; the same seed gives the same draws.
void SeedRandomGeometry(std::uint32_t seed);

// The next draw, from 0 to 32767.
int RandomGeometryDraw();

// a + r mod (b - a + 1), one draw; needs a <= b.
int RandomIntInRange(int a, int b);

// r mod (a + 1), one draw; needs a >= 0.
int RandomIntUpTo(int a);

// a + u (b - a), one draw: reaches both a (r = 0) and b (r = 32767).
double RandomDouble(double a, double b);

// Draws r first. Unsigned: a + r mod (b - a + 1). Signed: with
// d = r mod (b - a + 1) and a second draw s, -a - d when s is odd, else
// a + d. Needs a <= b.
int RandomSignedInt(int a, int b, bool isSigned);

// v = a + u (b - a) from one draw; signed: a second draw negates v when odd.
double RandomSignedDouble(double a, double b, bool isSigned);

// The lowest bit of one draw.
bool RandomBool();

// Four draws r1 to r4: x = a + u(r3) (b - a), negated when r4 is odd;
// y = a + u(r1) (b - a), negated when r2 is odd. So each coordinate has a
// magnitude from a to b (for 0 <= a <= b) and a random sign.
Point<double, 0u> RandomPoint(double a, double b);

// A point in micrometres; ya and yb given as -1 stand for a and b. Draws f
// first: offset = f mod (yb - ya + 1). Signed: draws h, l, m:
// x = a + l mod (b - a + 1), negated when m is odd; y = -ya - offset when h
// is odd, else ya + offset. Unsigned: x = a + (one more draw) mod
// (b - a + 1), y = ya + offset. Needs a <= b and ya <= yb.
Point<long, 3u> RandomIntPoint(int a, int b, int ya = -1, int yb = -1, bool isSigned = false);

// A point in mm; ya and yb given as -1 stand for a and b. Draws f first:
// y = ya + u(f) (yb - ya). Signed: draws h, l, m: x = a + u(l) (b - a),
// negated when m is odd, and y negated when h is odd. Unsigned:
// x = a + u(one more draw) (b - a).
Point<double, 0u> RandomPointInBox(double a, double b, double ya = -1, double yb = -1, bool isSigned = false);

} // namespace Halvorn
