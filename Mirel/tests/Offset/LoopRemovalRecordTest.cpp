// Loop removal on random offsets compared with what it gave before the loop
// detection was made faster: data/loop_removal.txt holds, for each offset
// of a fixed series of random paths, the loops found (size, interval,
// crossing point) and the length, area and ends of the path with the loops
// up to half its length cut out. The same loops must be found, their
// crossings within the fine tolerance, the lengths and areas within 0.01 %.
//
// With PW_RECORD_LOOP_REMOVAL set to a file name the test writes the
// measurements there instead of comparing them.
#include "Offset/LoopDetection.h"
#include "Offset/OffsetPath.h"
#include "Paths/RandomGeometry.h"
#include "Paths/RandomPath.h"
#include "Regions/RegionArea.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Halvorn;

namespace {

struct LoopSeen {
    double size = 0, lower = 0, upper = 0, x = 0, y = 0;
};

struct Measured {
    bool failed = false; // the offset or the detection threw
    bool degenerate = false;
    std::vector<LoopSeen> loops;
    double length = 0, area = 0;
    double sx = 0, sy = 0, ex = 0, ey = 0;
};

constexpr int paths = 12;
const double distances[] = {-2, 1};

// The offsets of the series in order: paths of one to four random curves,
// each offset by every distance as a contour.
std::vector<Measured> MeasureSeries()
{
    SeedRandomGeometry(1313);
    std::vector<Measured> series;
    for (int k = 0; k < paths; ++k) {
        const Path source = RandomPath(1 + k % 3);
        for (double d : distances) {
            Measured m;
            try {
                Path path = source;
                const Path raw = Offset(path, d, OffsetType::Contour, PathByDistanceTolerance);
                const LoopDetection loops(raw, true, FineLinearizeOptions);
                m.degenerate = loops.IsDegenerate();
                for (const LoopRecord& loop : loops.Loops())
                    m.loops.push_back(
                        {loop.size, loop.interval.Lower(), loop.interval.Upper(), loop.crossing.x, loop.crossing.y});
                const Path kept = loops.RemoveLoops(raw.Length() / 2);
                m.length = kept.Length();
                m.area = RegionArea(kept, {EqualAngleMethod, FineLinearizeOptions});
                m.sx = kept.Start().x;
                m.sy = kept.Start().y;
                m.ex = kept.EndPoint().x;
                m.ey = kept.EndPoint().y;
            } catch (const Error&) {
                m = Measured{};
                m.failed = true;
            }
            series.push_back(std::move(m));
        }
    }
    return series;
}

void Write(std::ostream& out, const std::vector<Measured>& series)
{
    out.precision(17);
    for (const Measured& m : series) {
        out << m.failed << ' ' << m.degenerate << ' ' << m.length << ' ' << m.area << ' ' << m.sx << ' ' << m.sy << ' '
            << m.ex << ' ' << m.ey << ' ' << m.loops.size();
        for (const LoopSeen& l : m.loops)
            out << ' ' << l.size << ' ' << l.lower << ' ' << l.upper << ' ' << l.x << ' ' << l.y;
        out << '\n';
    }
}

std::vector<Measured> Read(std::istream& in)
{
    std::vector<Measured> series;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Measured m;
        std::size_t count = 0;
        fields >> m.failed >> m.degenerate >> m.length >> m.area >> m.sx >> m.sy >> m.ex >> m.ey >> count;
        m.loops.resize(count);
        for (LoopSeen& l : m.loops)
            fields >> l.size >> l.lower >> l.upper >> l.x >> l.y;
        series.push_back(std::move(m));
    }
    return series;
}

bool Within(double a, double b, double relative, double absolute)
{
    return std::fabs(a - b) <= absolute + relative * std::max(std::fabs(a), std::fabs(b));
}

TEST(LoopRemovalRecordTest, RandomOffsetsLoseTheSameLoops)
{
    const std::vector<Measured> series = MeasureSeries();
    if (const char* record = std::getenv("PW_RECORD_LOOP_REMOVAL")) {
        std::ofstream out(record);
        Write(out, series);
        GTEST_SKIP() << "recorded to " << record;
    }
    std::ifstream in(std::string(PW_TEST_DATA_DIR) + "/loop_removal.txt");
    ASSERT_TRUE(in.good());
    const std::vector<Measured> before = Read(in);
    ASSERT_EQ(before.size(), series.size());

    const double fine = FineLinearizeOptions.tolerance;
    int withLoops = 0;
    for (std::size_t i = 0; i < series.size(); ++i) {
        const Measured& now = series[i];
        const Measured& then = before[i];
        const std::string where = "path " + std::to_string(i / std::size(distances)) + " d " +
                                  std::to_string(distances[i % std::size(distances)]);
        ASSERT_EQ(now.failed, then.failed) << where;
        EXPECT_EQ(now.degenerate, then.degenerate) << where;
        ASSERT_EQ(now.loops.size(), then.loops.size()) << where;
        withLoops += !now.loops.empty();
        for (std::size_t k = 0; k < now.loops.size(); ++k) {
            const LoopSeen& a = now.loops[k];
            const LoopSeen& b = then.loops[k];
            EXPECT_TRUE(Within(a.size, b.size, 1e-4, fine)) << where << " loop " << k;
            EXPECT_LE(std::hypot(a.x - b.x, a.y - b.y), fine) << where << " loop " << k;
        }
        EXPECT_TRUE(Within(now.length, then.length, 1e-4, 1e-9)) << where;
        EXPECT_TRUE(Within(now.area, then.area, 1e-4, 1e-9)) << where;
        EXPECT_LE(std::hypot(now.sx - then.sx, now.sy - then.sy), fine) << where;
        EXPECT_LE(std::hypot(now.ex - then.ex, now.ey - then.ey), fine) << where;
    }
    // The series is worth its time only when many offsets have loops.
    EXPECT_GT(withLoops, static_cast<int>(series.size()) / 4);
}

} // namespace
