// Checks shared by the offset tests: tie paths, paths compared segment by
// segment, and the distance of a point from a path.
#pragma once

#include "Curves/AbsCurveVar.h"
#include "Offset/TiePath.h"
#include "Paths/Path.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

namespace OffsetTestSupport {

using P = Halvorn::Point<double, 0u>;
using Halvorn::Direction;
using Halvorn::Path;

constexpr double pi = std::numbers::pi;

inline void ExpectNear(const P& a, const P& b, double eps, const std::string& what = "")
{
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
}

// The same start point and the same segments, kind by kind, within eps.
inline void ExpectPathNear(const Path& actual, const Path& expected, double eps = 1e-9)
{
    ExpectNear(actual.Start(), expected.Start(), eps, "start");
    ASSERT_EQ(actual.SegmentCount(), expected.SegmentCount());
    auto a = actual.Segments().begin();
    int index = 0;
    for (const Path::Segment& e : expected.Segments()) {
        const std::string where = "segment " + std::to_string(index++);
        ASSERT_EQ(a->index(), e.index()) << where;
        if (const auto* arc = std::get_if<Path::SeqArc>(&e)) {
            const auto& got = std::get<Path::SeqArc>(*a);
            ExpectNear(got.end, arc->end, eps, where);
            EXPECT_NEAR(got.sweep, arc->sweep, eps) << where;
        } else if (const auto* circle = std::get_if<Path::SeqCircle>(&e)) {
            const auto& got = std::get<Path::SeqCircle>(*a);
            ExpectNear(got.centre, circle->centre, eps, where);
            ExpectNear(got.point, circle->point, eps, where);
            EXPECT_EQ(got.direction, circle->direction) << where;
        } else if (const auto* run = std::get_if<Path::SeqPolyline>(&e)) {
            const auto& got = std::get<Path::SeqPolyline>(*a);
            ASSERT_EQ(got.points.size(), run->points.size()) << where;
            for (std::size_t i = 0; i < run->points.size(); ++i)
                ExpectNear(got.points[i], run->points[i], eps, where + " point " + std::to_string(i));
        } else if (const auto* ellipse = std::get_if<Path::SeqEllipse>(&e)) {
            const auto& got = std::get<Path::SeqEllipse>(*a);
            EXPECT_NEAR(got.rotation, ellipse->rotation, eps) << where;
            EXPECT_NEAR(got.startAngle, ellipse->startAngle, eps) << where;
            EXPECT_NEAR(got.endAngle, ellipse->endAngle, eps) << where;
            EXPECT_NEAR(got.radius1, ellipse->radius1, eps) << where;
            EXPECT_NEAR(got.radius2, ellipse->radius2, eps) << where;
            ExpectNear(got.centre, ellipse->centre, eps, where);
        } else {
            ADD_FAILURE() << where << ": compare this kind by its own test";
        }
        ++a;
    }
}

// A path from start: each point a straight piece (consecutive ones merge
// into one run), each arc a new segment.
using Step = std::variant<P, Path::SeqArc>;
inline Path Expected(const P& start, std::initializer_list<Step> steps)
{
    Path path(start);
    for (const Step& step : steps) {
        if (const auto* p = std::get_if<P>(&step))
            path.LineTo(*p);
        else
            path.AppendArc(std::get<Path::SeqArc>(step));
    }
    return path;
}

// A path from start through the points, as one straight run.
inline Path Polygon(const P& start, std::initializer_list<P> points)
{
    Path path(start);
    for (const P& p : points)
        path.LineTo(p);
    return path;
}

// The linearisation of a path with a fine chord tolerance.
inline Halvorn::Polyline Fine(const Path& path, double chord = 1e-4)
{
    return path.Linearize({chord, 0.002, 1e-7, 0.05, 0.03, 0.001, 10, 0.4}, 2);
}

// The distance of p from a polyline, in plain arithmetic: the checks call
// it for every pair of points of two linearisations.
inline double DistanceTo(const Halvorn::Polyline& polyline, const P& p)
{
    double ax = polyline.Start().x - p.x;
    double ay = polyline.Start().y - p.y;
    double best = ax * ax + ay * ay;
    for (const P& q : polyline.Points()) {
        const double bx = q.x - p.x;
        const double by = q.y - p.y;
        const double ex = bx - ax;
        const double ey = by - ay;
        const double ee = ex * ex + ey * ey;
        double t = ee > 0 ? -(ax * ex + ay * ey) / ee : 0.0;
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        const double cx = ax + t * ex;
        const double cy = ay + t * ey;
        best = std::min(best, cx * cx + cy * cy);
        ax = bx;
        ay = by;
    }
    return std::sqrt(best);
}

// Runs f and expects it to throw E with exactly this message.
template <class E, class F>
void ExpectThrowsWith(F&& f, const char* message)
{
    try {
        f();
        ADD_FAILURE() << "no exception, expected \"" << message << "\"";
    } catch (const E& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

// A tie path of the points alone (parameters 0, 1, 2, ...), as the
// intersection tables read it.
inline Halvorn::TiePath Ties(std::initializer_list<P> points)
{
    Halvorn::TiePath tied;
    double parameter = 0.0;
    for (const P& p : points)
        tied.ties.push_back({p, parameter++});
    return tied;
}

// The polyline path through the points, one straight segment per piece, so
// that the path parameter counts the points.
inline Halvorn::Path PiecewisePath(std::initializer_list<P> points)
{
    auto it = points.begin();
    Halvorn::Path path(*it);
    for (++it; it != points.end(); ++it)
        path.AppendAsIs(Halvorn::Path::SeqPolyline({*it}));
    return path;
}

} // namespace OffsetTestSupport
