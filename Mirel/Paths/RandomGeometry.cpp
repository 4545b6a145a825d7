/*
 * Turns one engine per thread into 15-bit draws and derives integers, fractions, signs and points
 * from them. Every generator goes through RandomGeometryDraw, so each call advances the same
 * sequence and the results depend on all earlier draws of the thread. Adding, dropping or
 * reordering a draw therefore changes everything generated after it.
 */
#include "Paths/RandomGeometry.h"

#include <random>

namespace Halvorn {

namespace {

// MT19937 is defined exactly by the C++ standard, so the draws are the same on every platform;
// its top 15 bits make one draw.
std::mt19937& Source()
{
    thread_local std::mt19937 engine;
    return engine;
}

double Fraction(int draw)
{
    // Dividing by the largest draw, not by the number of draws, lets the fraction reach 1 exactly.
    return static_cast<double>(draw % (RandomGeometryDrawMax + 1)) / RandomGeometryDrawMax;
}

bool Odd(int draw)
{
    return (draw & 1) != 0;
}

} // namespace

void SeedRandomGeometry(std::uint32_t seed)
{
    Source().seed(seed);
}

int RandomGeometryDraw()
{
    // The engine yields 32 bits; shifting by 17 leaves the upper 15, a value that always fits an
    // int.
    return static_cast<int>(Source()() >> 17);
}

int RandomIntInRange(int a, int b)
{
    return a + RandomGeometryDraw() % (b - a + 1);
}

int RandomIntUpTo(int a)
{
    return RandomGeometryDraw() % (a + 1);
}

double RandomDouble(double a, double b)
{
    return a + Fraction(RandomGeometryDraw()) * (b - a);
}

int RandomSignedInt(int a, int b, bool isSigned)
{
    const int d = RandomGeometryDraw() % (b - a + 1);
    if (!isSigned)
        return a + d;
    // The sign applies to the whole value: a = 2 and d = 3 give 5 or -5.
    return Odd(RandomGeometryDraw()) ? -a - d : a + d;
}

double RandomSignedDouble(double a, double b, bool isSigned)
{
    const double v = RandomDouble(a, b);
    if (isSigned && Odd(RandomGeometryDraw()))
        return -v;
    return v;
}

bool RandomBool()
{
    return Odd(RandomGeometryDraw());
}

Point<double, 0u> RandomPoint(double a, double b)
{
    // The first pair of draws serves y and the second pair x, so the locals must stay in this
    // order.
    const int r1 = RandomGeometryDraw();
    const int r2 = RandomGeometryDraw();
    const int r3 = RandomGeometryDraw();
    const int r4 = RandomGeometryDraw();
    const double x = a + Fraction(r3) * (b - a);
    const double y = a + Fraction(r1) * (b - a);
    return {Odd(r4) ? -x : x, Odd(r2) ? -y : y};
}

Point<long, 3u> RandomIntPoint(int a, int b, int ya, int yb, bool isSigned)
{
    if (ya == -1)
        ya = a;
    if (yb == -1)
        yb = b;
    // The y offset is drawn before any x draw, in both the signed and the unsigned case.
    const int offset = RandomGeometryDraw() % (yb - ya + 1);
    if (!isSigned) {
        const int x = a + RandomGeometryDraw() % (b - a + 1);
        return {x, ya + offset};
    }
    const int h = RandomGeometryDraw();
    const int l = RandomGeometryDraw();
    const int m = RandomGeometryDraw();
    const int x = a + l % (b - a + 1);
    return {Odd(m) ? -x : x, Odd(h) ? -ya - offset : ya + offset};
}

Point<double, 0u> RandomPointInBox(double a, double b, double ya, double yb, bool isSigned)
{
    if (ya == -1)
        ya = a;
    if (yb == -1)
        yb = b;
    const double y = ya + Fraction(RandomGeometryDraw()) * (yb - ya);
    if (!isSigned) {
        const double x = a + Fraction(RandomGeometryDraw()) * (b - a);
        return {x, y};
    }
    const int h = RandomGeometryDraw();
    const int l = RandomGeometryDraw();
    const int m = RandomGeometryDraw();
    const double x = a + Fraction(l) * (b - a);
    return {Odd(m) ? -x : x, Odd(h) ? -y : y};
}

} // namespace Halvorn
