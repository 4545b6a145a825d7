// Offsets compared with those recorded before the offset step learnt to drop
// joint pieces shorter than a nanometre and to hand a path free of loops
// over as it is: data/offset_agreement.txt holds, for the pocket contours of
// the loop benchmark with a part of their distances (the raw offset and the
// contour left once its loops are cut out; the two rings of hundreds of
// pieces are left to the ring of 50), for the random sources of the
// offset property checks and for random paths offset both ways, every
// segment of the result as points along it. Pieces whose points all lie
// within 1e-9 mm of their start are left out on both sides; every other
// point must lie within 1e-9 mm of the recorded one.
//
// With PW_RECORD_OFFSET_AGREEMENT set to a file name the test writes the
// results there instead of comparing them; the record was written so by
// the code before those two changes.
#include "Offset/ContourOffset.h"
#include "Offset/OffsetCurve.h"
#include "Offset/OffsetPath.h"
#include "Paths/RandomGeometry.h"
#include "Paths/RandomPath.h"
#include "Support/Goof.h"

#include "LoopContours.h"
#include "OffsetTestSupport.h"
#include "RandomOffsetSources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace Halvorn;
using namespace OffsetTestSupport;

namespace {

// Pieces shorter than this may be dropped; points may move by this much.
constexpr double agreement = 1e-9;

// One piece of a result: the points along it, its end last.
using Piece = std::vector<P>;

struct Result {
    std::string name;
    bool failed = false; // the offset threw
    P start;
    std::vector<Piece> pieces;
};

// The pieces of the path: each point of a straight run one piece of its
// end; an arc its middle and its end; every other segment its points at a
// quarter, half, three quarters and the end of its parameters. Pieces
// whose points all lie within the agreement of their start are left out.
Result Pieces(std::string name, const Path& path)
{
    Result result{std::move(name), false, path.Start(), {}};
    P at = path.Start();
    auto add = [&](Piece piece) {
        bool tiny = true;
        for (const P& p : piece)
            tiny = tiny && p.DistanceTo(at) <= agreement;
        const P end = piece.back();
        if (!tiny)
            result.pieces.push_back(std::move(piece));
        at = end;
    };
    for (const Path::Segment& segment : path.Segments()) {
        if (const auto* run = std::get_if<Path::SeqPolyline>(&segment)) {
            for (const P& p : run->points)
                add({p});
            continue;
        }
        const AbsCurveVar curve = Path::CurveOf(segment, at);
        const double t0 = curve.Curve().StartParameter(), t1 = curve.Curve().EndParameter();
        Piece piece;
        if (std::holds_alternative<Path::SeqArc>(segment)) {
            piece = {curve.Curve().PointAt((t0 + t1) / 2), Path::EndPointOf(segment)};
        } else {
            for (int k = 1; k <= 4; ++k)
                piece.push_back(curve.Curve().PointAt(t0 + (t1 - t0) * k / 4));
        }
        add(std::move(piece));
    }
    return result;
}

Result Attempt(const std::string& name, const std::function<Path()>& offset)
{
    try {
        return Pieces(name, offset());
    } catch (const Error&) {
        Result failed{name, true, {}, {}};
        return failed;
    }
}

// Every offset of the series, in order.
std::vector<Result> OffsetSeries()
{
    std::vector<Result> series;
    // The pocket contours: raw offset and contour without loops.
    for (const LoopBench::Contour& contour : LoopBench::Contours()) {
        // The long rings repeat one piece hundreds of times; the ring of 50
        // folds stands for them. Of the long series of distances every
        // second or fourth pair is taken, so that the record stays small.
        if (contour.name == "folds_500" || contour.name == "scalloped")
            continue;
        const bool inwards = contour.name == "rounded_rectangle";
        const std::size_t stride = contour.name.starts_with("profile") || contour.name == "folds_50" ? 4 : 2;
        const Path source = contour.make();
        for (std::size_t i = 0; i < contour.distances.size(); ++i) {
            if ((inwards ? i : i / 2) % stride != 0)
                continue;
            const double d = contour.distances[i];
            const std::string name = contour.name + " " + std::to_string(d);
            series.push_back(Attempt(name + " raw", [&] {
                Path path = source;
                return Offset(path, d, OffsetType::Contour, PathByDistanceTolerance);
            }));
            series.push_back(
                Attempt(name + " kept", [&] { return OffsetContourWithoutLoops(source, d, PathByDistanceTolerance); }));
        }
    }
    // The sources of the property checks, drawn as those checks draw them.
    constexpr OffsetTolerance tolerance{0.001, 0.01};
    {
        Generator random(6101);
        for (int i = 0; i < 12; ++i) {
            Path source = random.ClosedPath();
            const double d = (random.Pick(2) ? 1 : -1) * random.Uniform(0.2, 3);
            series.push_back(Attempt("closed contour " + std::to_string(i),
                                     [&] { return Offset(source, d, OffsetType::Contour, tolerance); }));
        }
    }
    {
        Generator random(6102);
        for (int i = 0; i < 12; ++i) {
            const Path source = random.ClosedPath();
            const double d = (random.Pick(2) ? 1 : -1) * random.Uniform(0.2, 3);
            series.push_back(
                Attempt("closed tool path " + std::to_string(i), [&] { return OffsetPathByDistance(source, d); }));
        }
    }
    {
        Generator random(6103);
        for (int i = 0; i < 25; ++i) {
            Path source = random.ConvexPath();
            const double d = random.Uniform(0.2, 5);
            series.push_back(Attempt("convex contour " + std::to_string(i),
                                     [&] { return Offset(source, d, OffsetType::Contour, tolerance); }));
            series.push_back(
                Attempt("convex tool path " + std::to_string(i), [&] { return OffsetPathByDistance(source, d); }));
        }
    }
    {
        Generator random(6104);
        for (int i = 0; i < 12; ++i) {
            const Bezier3 source = random.GentleCubic();
            const double d = (random.Pick(2) ? 1 : -1) * random.Uniform(0.1, 1);
            int k = 0;
            for (const OffsetPiece& piece : OffsetCurveList(source, d, tolerance))
                series.push_back(Pieces("cubic " + std::to_string(i) + " piece " + std::to_string(k++), piece.path));
        }
    }
    // Random paths of every kind, open and as contours, both ways.
    SeedRandomGeometry(2718);
    for (int k = 0; k < 12; ++k) {
        const Path source = RandomPath(1 + k % 4);
        for (double d : {-1.5, 0.75}) {
            const std::string name = "random " + std::to_string(k) + " " + std::to_string(d);
            series.push_back(Attempt(name + " open", [&] {
                Path path = source;
                return Offset(path, d, OffsetType::AsIs, PathByDistanceTolerance);
            }));
            series.push_back(
                Attempt(name + " kept", [&] { return OffsetContourWithoutLoops(source, d, PathByDistanceTolerance); }));
        }
    }
    return series;
}

// The coordinate to eleven decimals, which keep it well within the
// agreement, without trailing zeros.
std::string Coordinate(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.11f", v);
    std::string s = text;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.')
        s.pop_back();
    return s == "-0" ? "0" : s;
}

void Write(std::ostream& out, const std::vector<Result>& series)
{
    for (const Result& r : series) {
        out << r.name << '\t' << r.failed << ' ' << Coordinate(r.start.x) << ' ' << Coordinate(r.start.y) << ' '
            << r.pieces.size();
        for (const Piece& piece : r.pieces) {
            out << ' ' << piece.size();
            for (const P& p : piece)
                out << ' ' << Coordinate(p.x) << ' ' << Coordinate(p.y);
        }
        out << '\n';
    }
}

std::vector<Result> Read(std::istream& in)
{
    std::vector<Result> series;
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        Result r;
        r.name = line.substr(0, tab);
        std::istringstream fields(line.substr(tab + 1));
        std::size_t count = 0;
        fields >> r.failed >> r.start.x >> r.start.y >> count;
        r.pieces.resize(count);
        for (Piece& piece : r.pieces) {
            std::size_t points = 0;
            fields >> points;
            piece.resize(points);
            for (P& p : piece)
                fields >> p.x >> p.y;
        }
        series.push_back(std::move(r));
    }
    return series;
}

// Where two results lie apart: the first point farther than the agreement,
// or the count of pieces; empty where they agree.
std::string Apart(const Result& now, const Result& then)
{
    if (now.failed != then.failed || now.pieces.size() != then.pieces.size())
        return "failed " + std::to_string(now.failed) + " / " + std::to_string(then.failed) + ", pieces " +
               std::to_string(now.pieces.size()) + " / " + std::to_string(then.pieces.size());
    if (now.start.DistanceTo(then.start) > agreement)
        return "start";
    for (std::size_t k = 0; k < now.pieces.size(); ++k) {
        if (now.pieces[k].size() != then.pieces[k].size())
            return "piece " + std::to_string(k);
        for (std::size_t j = 0; j < now.pieces[k].size(); ++j)
            if (now.pieces[k][j].DistanceTo(then.pieces[k][j]) > agreement)
                return "piece " + std::to_string(k) + " point " + std::to_string(j);
    }
    return "";
}

// The rounded rectangle shrunk within its corner radius was recorded cut
// out of its fine linearisation: a chord stood for the first 0.2 mm or so
// of the first corner arc, about 2.4 um inside it, though the offset has no
// loop.
// Its pieces now meet without joints and the offset is kept as it is: the
// raw offset, itself compared with the recorded one.
const std::set<std::string> keptAsRaw = {"rounded_rectangle -1.000000 kept", "rounded_rectangle -3.000000 kept"};

TEST(OffsetAgreementTest, OffsetsAgreeWithTheRecordedOnesWithinANanometre)
{
    const std::vector<Result> series = OffsetSeries();
    if (const char* record = std::getenv("PW_RECORD_OFFSET_AGREEMENT")) {
        std::ofstream out(record);
        Write(out, series);
        GTEST_SKIP() << "recorded to " << record;
    }
    std::ifstream in(std::string(PW_TEST_DATA_DIR) + "/offset_agreement.txt");
    ASSERT_TRUE(in.good());
    const std::vector<Result> before = Read(in);
    ASSERT_EQ(before.size(), series.size());
    for (std::size_t i = 0; i < series.size(); ++i) {
        const Result& now = series[i];
        const Result& then = before[i];
        ASSERT_EQ(now.name, then.name);
        if (keptAsRaw.contains(now.name)) {
            ASSERT_TRUE(i > 0 && series[i - 1].name.ends_with(" raw"));
            EXPECT_EQ(Apart(now, series[i - 1]), "") << now.name << " against the raw offset";
            EXPECT_NE(Apart(then, before[i - 1]), "") << now.name << " was recorded apart from its raw offset";
            continue;
        }
        EXPECT_EQ(Apart(now, then), "") << now.name;
    }
}

} // namespace
