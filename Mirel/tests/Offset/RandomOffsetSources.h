// The random sources of the offset property checks: closed chains of every
// segment kind, convex outlines and gentle cubics, drawn from a seeded
// generator so that a seed always gives the same paths.
#pragma once

#include "Curves/Arc.h"
#include "Curves/Bezier3.h"
#include "Paths/Path.h"

#include "OffsetTestSupport.h"

#include <cmath>
#include <random>
#include <vector>

namespace OffsetTestSupport {

using Halvorn::ArcCenterFromChord;
using Halvorn::Bezier3;
using Halvorn::Cross;
using Halvorn::Dot;

class Generator {
public:
    explicit Generator(unsigned seed) : random_(seed) {}

    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    static P Heading(double angle) { return {std::cos(angle), std::sin(angle)}; }

    // A chain of 3 to 6 segments of every kind, each beginning where the
    // one before ends, closed with a line back to the start.
    Path ClosedPath()
    {
        Path path(P(Uniform(-5, 5), Uniform(-5, 5)));
        double heading = Uniform(0, 2 * pi);
        const int count = 3 + Pick(4);
        for (int i = 0; i < count; ++i) {
            const P s = path.EndPoint();
            heading += Uniform(-1.5, 1.5);
            const double length = Uniform(4, 15);
            const P e = s + length * Heading(heading);
            switch (Pick(7)) {
            case 0:
                path.LineTo(e);
                break;
            case 1:
                path.AppendArc(Path::SeqArc(e, (Pick(2) ? 1 : -1) * Uniform(0.3, 2.8)));
                break;
            case 2:
                path.AppendSegment(
                    Path::SeqBezier2(s + length * Uniform(0.3, 0.7) * Heading(heading + Uniform(-0.6, 0.6)), e));
                break;
            case 3:
                path.AppendSegment(
                    Path::SeqBezier3(s + length * Uniform(0.2, 0.4) * Heading(heading + Uniform(-0.6, 0.6)),
                                     e - length * Uniform(0.2, 0.4) * Heading(heading + Uniform(-0.6, 0.6)), e));
                break;
            case 4: {
                // An elliptical arc from s, circular now and then.
                const double rx = Uniform(3, 8);
                const double ry = Pick(3) == 0 ? rx : Uniform(2, 8);
                const double rotation = Uniform(0, pi);
                const double a0 = Uniform(0, 2 * pi);
                const double a1 = a0 + (Pick(2) ? 1 : -1) * Uniform(0.5, 2.5);
                const P onUnit(rx * std::cos(a0), ry * std::sin(a0));
                const P rotated(onUnit.x * std::cos(rotation) - onUnit.y * std::sin(rotation),
                                onUnit.x * std::sin(rotation) + onUnit.y * std::cos(rotation));
                path.AppendEllipse(Path::SeqEllipse(rotation, a0, a1, rx, ry, s - rotated));
                break;
            }
            case 5:
                path.AppendNurbs(Path::SeqNurbs(
                    {{s, 1}, {s + length * 0.5 * Heading(heading + Uniform(-0.5, 0.5)), Uniform(0.5, 2)}, {e, 1}},
                    {0, 0, 0, 1, 1, 1}));
                break;
            default:
                path.AppendAsIs(Path::SeqCircle(s + Uniform(2, 6) * Heading(heading), s,
                                                Pick(2) ? Direction::Positive : Direction::Negative));
                break;
            }
            heading = std::atan2(path.EndPoint().y - s.y, path.EndPoint().x - s.x);
        }
        path.LineTo(path.Start());
        return path;
    }

    // A counter-clockwise convex outline: a polygon on an ellipse whose edges
    // bulge outwards as arcs, circular elliptical arcs or quadratic Beziers,
    // no more than keeps every corner convex.
    Path ConvexPath()
    {
        const int n = 3 + Pick(6);
        std::vector<double> angles;
        for (int i = 0; i < n; ++i)
            angles.push_back(2 * pi * (i + Uniform(0.1, 0.9)) / n);
        const double rx = Uniform(5, 20);
        const double ry = Uniform(5, 20);
        std::vector<P> corners;
        for (double a : angles)
            corners.push_back({rx * std::cos(a), ry * std::sin(a)});

        // The exterior turn at each corner; an edge may bend its ends by at
        // most 0.45 of the smaller turn at either end.
        std::vector<double> turns(n);
        for (int i = 0; i < n; ++i) {
            const P in = corners[i] - corners[(i + n - 1) % n];
            const P out = corners[(i + 1) % n] - corners[i];
            turns[i] = std::atan2(Cross(in, out), Dot(in, out));
        }
        Path path(corners[0]);
        for (int i = 0; i < n; ++i) {
            const P& s = corners[i];
            const P& e = corners[(i + 1) % n];
            const double bend = 0.45 * std::min(turns[i], turns[(i + 1) % n]) * Uniform(0, 1);
            switch (Pick(4)) {
            case 0:
                path.LineTo(e);
                break;
            case 1:
                // An arc's end tangents turn by half its sweep.
                path.AppendArc(Path::SeqArc(e, 2 * bend));
                break;
            case 2: {
                // The same arc as an elliptical arc of equal radii.
                const double sweep = std::max(2 * bend, 0.01);
                const P c = ArcCenterFromChord(s, e, sweep);
                const double a0 = std::atan2(s.y - c.y, s.x - c.x);
                const double r = c.DistanceTo(s);
                path.AppendEllipse(Path::SeqEllipse(0, a0, a0 + sweep, r, r, c));
                break;
            }
            default: {
                const P chord = e - s;
                const P outward(chord.y, -chord.x);
                path.AppendSegment(Path::SeqBezier2((s + e) * 0.5 + outward * (0.5 * std::tan(bend)), e));
                break;
            }
            }
        }
        return path;
    }

    // A gentle cubic: end tangents within 0.6 of the chord, handles a fifth
    // to two fifths of it.
    Bezier3 GentleCubic()
    {
        const P s(Uniform(-5, 5), Uniform(-5, 5));
        const double heading = Uniform(0, 2 * pi);
        const double length = Uniform(5, 20);
        const P e = s + length * Heading(heading);
        return Bezier3(s, s + length * Uniform(0.2, 0.4) * Heading(heading + Uniform(-0.6, 0.6)),
                       e - length * Uniform(0.2, 0.4) * Heading(heading + Uniform(-0.6, 0.6)), e);
    }

private:
    std::mt19937 random_;
};

} // namespace OffsetTestSupport
