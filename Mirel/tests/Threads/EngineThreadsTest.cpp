// Two engine computations at once, each on a thread of its own with the
// milling helpers of its own: a pocket's tool paths through the engine
// (also with its log on, and with helpers shared by both), the preview's
// sharp corners, an engraving text (also with fonts from the engine's
// folders) and a contour development of the contour developer alone; and
// identifiers drawn from two random sources at once. Built with
// ThreadSanitizer, which fails the program on a data race between them;
// each computation must give what it gives alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <latch>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "Development/ContourDeveloper.h"
#include "Engine/Engraving/EngravingGlyph.h"
#include "Engine/Engraving/EngravingTextLine.h"
#include "Engine/Milling/PassLine.h"
#include "Engine/MirelEngine.h"
#include "Figures/AccessMillPointList.h"
#include "Figures/AccessPPList.h"
#include "Figures/DLine.h"
#include "Figures/EngineContext.h"
#include "Figures/EngineLog.h"
#include "Figures/PathFigureConversion.h"
#include "FontFiles.h"
#include "Paths/Path.h"
#include "Repair/MillingHelpers.h"
#include "Support/RandomNumbers.h"
#include "Surfaces/BoundedSurface.h"
#include "Surfaces/CompositeSurface.h"

using namespace Halvorn;
using namespace Halvorn::Mirel;

namespace {

// What a computation gives, as numbers: coordinates of its chains with a
// separator after each chain, and counts or times.
using Result = std::vector<std::int64_t>;
using Computation = std::function<Result()>;

constexpr std::int64_t chainEnd = -123456789;

// The chains of a working list or a tool-path list.
template <class List>
void AppendChains(Result& out, const List& list)
{
    out.push_back(list.chainCount);
    for (std::int32_t c = 0; c < list.chainCount; ++c) {
        for (const FigurePoint& p : *list.ChainPoints(c)) {
            out.push_back(p.x);
            out.push_back(p.y);
        }
        out.push_back(chainEnd);
    }
}

Path Box(double x0, double y0, double x1, double y1)
{
    return Path(Rect<double, 0u>({x0, y0}, {x1, y1}));
}

// The tool paths and the preview of a w x h mm pocket with two islands,
// milled by an engine with a 3 mm tool and helpers of its own, or shared
// ones when given; logged, the engine's log on at every level with a
// stream of its own and a sink that writes every text to that stream,
// whose text is given too.
Computation Pocket(double w, double h, bool logged = false, std::shared_ptr<MillingHelpers> shared = nullptr)
{
    return [w, h, logged, shared] {
        MillingHelpers own;
        MirelEngine engine(false);
        (shared ? *shared : own).Equip(engine);
        std::ostringstream log;
        if (logged) {
            engine.SetLogLevel(3);
            engine.SetLogStream(&log);
            engine.SetLogSink([](std::string_view text, std::int32_t) { LogToStream(text); });
        }
        engine.SetToolDiameter(3000);
        AccessPointVector figure = SurfaceToPointVector(
            CompositeSurface(BoundedSurface(Box(0, 0, w, h)), {BoundedSurface(Box(5, 5, 10, 9).Reversed()),
                                                               BoundedSurface(Box(w - 12, 6, w - 6, 11).Reversed())}),
            1.0);
        Result out{engine.MillFigure(&figure, true, true, false), engine.ChosenAllowance()};
        for (std::int32_t c = 0; c < engine.Preview().Count(); ++c) {
            for (const ChainPoint& p : *engine.Preview().ChainPoints(c)) {
                out.push_back(p.x);
                out.push_back(p.y);
            }
            out.push_back(chainEnd);
        }
        if (engine.CurrentToolPaths() != nullptr)
            AppendChains(out, *engine.CurrentToolPaths());
        if (logged)
            EXPECT_FALSE(log.str().empty());
        for (const char c : log.str())
            out.push_back(c);
        return out;
    };
}

// The preview corners of the counter-clockwise 20 x 10 mm rectangle with
// corner radius 0, rounded by an engine with a 3 mm tool: each corner is
// tighter than the tool and gets a relief.
Computation SharpCorners()
{
    return [] {
        MillingHelpers helpers;
        MirelEngine engine(false);
        helpers.Equip(engine);
        engine.SetToolDiameter(3000);
        const std::pair<double, double> corners[] = {{0, 0}, {20000, 0}, {20000, 10000}, {0, 10000}};
        std::vector<DLine> lines;
        for (std::size_t i = 0; i < 4; ++i) {
            DPoint s;
            s.x = corners[i].first;
            s.y = corners[i].second;
            DPoint e;
            e.x = corners[(i + 1) % 4].first;
            e.y = corners[(i + 1) % 4].second;
            DLine line(s, e);
            line.Length(true);
            CornerRadius(line) = 0.0;
            ArcMark(line) = 0;
            CornerSense(line) = 0.0;
            ReliefX(line) = noRelief;
            lines.push_back(line);
        }
        Result out{engine.RoundPreviewCorners(lines, false)};
        for (DLine& l : lines)
            for (const double v : {l.start.x, l.start.y, l.end.x, l.end.y, CornerCentreX(l), CornerCentreY(l)})
                out.push_back(std::llround(v));
        for (DLine& l : lines) {
            out.push_back(ReliefX(l));
            out.push_back(ReliefY(l));
        }
        return out;
    };
}

// A single-line font: 'E' a stroke 4 units right, 'I' one 10 units up with
// an advance of 4; the space 8 units.
std::string WriteLineFont()
{
    using namespace FontFiles;
    static const std::string path = [] {
        const std::string p = testing::TempDir() + "engine-threads-" + std::to_string(::getpid()) + ".shx";
        const Bytes data = PlainFile({{0, Record("F", {10, 0})},
                                      {' ', Record("SP", {0x02, 0x80, 0})},
                                      {'E', Record("E", {0x40, 0})},
                                      {'I', Record("I", {0xA4, 0x02, 0x40, 0})}});
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        return p;
    }();
    return path;
}

// The folder of the engraving fonts: "tall.shx" ('E' a stroke 2 units
// right and 4 up), "lines.shx" (the line font above) and the own font
// "own.pwfo".
std::string WriteFontFolder()
{
    using namespace FontFiles;
    static const std::string folder = [] {
        const std::string f = testing::TempDir() + "engine-threads-fonts-" + std::to_string(::getpid());
        std::filesystem::create_directories(f);
        const auto write = [&f](const char* name, const Bytes& data) {
            std::ofstream out(f + "/" + name, std::ios::binary);
            out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        };
        write("tall.shx", PlainFile({{0, Record("F", {10, 0})}, {'E', Record("E", {0x24, 0})}}));
        std::ifstream lines(WriteLineFont(), std::ios::binary);
        write("lines.shx", Bytes(std::istreambuf_iterator<char>(lines), {}));
        write("own.pwfo", OwnFontFile({{65, {'a', 'b'}}}, 0));
        return f;
    }();
    return folder;
}

// Fonts taken by bare name from the engine's folders: the own font, the
// tall font and the line font registered one after the other, the text
// laid out in the line font, and a glyph of the tall font by its number.
Computation EngravingWithFonts(const std::u16string& text, std::int32_t height)
{
    const std::string folder = WriteFontFolder();
    return [folder, text, height] {
        MillingHelpers helpers;
        MirelEngine engine(true);
        helpers.Equip(engine);
        engine.SetFontFolder(folder);
        engine.SetOwnFontFolder(folder);
        Result out{engine.LoadFontFile("own.pwfo", -1, false)};
        out.push_back(engine.LoadFontFile("tall.shx", -1, true));
        const std::int32_t tall = engine.FontNumber();
        out.push_back(engine.LoadFontFile("lines.shx", -1, true));
        out.push_back(engine.FontNumber());
        engine.SetTextParameters(0, height, 0, 0, 0);
        out.push_back(engine.AddEngravingText(text));
        for (const TextPlacement& p : engine.TextLineEntryAt(0)->line->placements)
            out.push_back(p.startX);
        EngravingGlyph glyph;
        out.push_back(glyph.Setup(engine.Engraving(), 'E', tall, 2, height, 0.0, 1.0));
        out.push_back(glyph.advance);
        out.push_back(engine.EngravingTextTime(0, height, 0, 0, text, 200, 0, 1));
        return out;
    };
}

// The glyph starts of a text laid out height high and its engraving time.
Computation Engraving(const std::u16string& text, std::int32_t height)
{
    const std::string font = WriteLineFont();
    return [font, text, height] {
        MillingHelpers helpers;
        MirelEngine engine(true);
        helpers.Equip(engine);
        Result out{engine.LoadFontFile(font, -1, true)};
        engine.SetTextParameters(0, height, 0, 0, 0);
        out.push_back(engine.AddEngravingText(text));
        for (std::int32_t i = 0; i < engine.TextLineCount(); ++i)
            for (const TextPlacement& p : engine.TextLineEntryAt(i)->line->placements)
                out.push_back(p.startX);
        out.push_back(engine.EngravingTextTime(0, height, 0, 0, text, 200, 0, 1));
        out.push_back(MirelEngine::CachedGlyphCount());
        return out;
    };
}

// The contour development of a w x h pocket with a round island of radius
// r: levels, and the tool paths of a 6 mm tool.
Computation Development(int w, int h, int r)
{
    return [w, h, r] {
        ContourDeveloper d;
        MillingHelpers helpers;
        d.SetLineChainJoin(helpers.Development().lineChainJoin);
        d.SetCornerLineSort(helpers.Development().cornerLineSort);
        AccessPPList figure;
        auto ring = [&figure](const std::vector<std::pair<int, int>>& points) {
            for (const auto& [x, y] : points) {
                FigurePoint p = FigurePointXY(x, y);
                p.typ = 0;
                p.var1 = 0;
                figure.AddPoint(p);
            }
            figure.CloseChain(true);
        };
        ring({{0, 0}, {w, 0}, {w, h}, {0, h}});
        std::vector<std::pair<int, int>> island;
        for (int i = 0; i < 48; ++i) {
            const double a = -2 * 3.141592653589793 * i / 48;
            island.emplace_back(w / 3 + static_cast<int>(std::lround(r * std::cos(a))),
                                h / 2 + static_cast<int>(std::lround(r * std::sin(a))));
        }
        ring(island);
        d.Reset();
        d.SetToolDiameter(6000);
        d.SetStepoverRatio(0.6);
        d.BuildOuterContour(figure, 1);
        d.SetMaxLevels(200);
        Result out{d.DevelopBest(0, 0), d.LinkOffsetLevels(), d.SelectSecondLevel(), d.DevelopContours()};
        AppendChains(out, d.MillList());
        return out;
    };
}

// One set of helpers for every pocket that shares it: the helpers keep
// nothing between calls, so engines on several threads may share them.
std::shared_ptr<MillingHelpers> SharedHelpers()
{
    static const auto shared = std::make_shared<MillingHelpers>();
    return shared;
}

// Runs the computations on threads of their own, all started together, and
// gives their results in order.
std::vector<Result> AllAtOnce(const std::vector<Computation>& computations)
{
    std::vector<Result> results(computations.size());
    std::latch start(static_cast<std::ptrdiff_t>(computations.size()));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < computations.size(); ++i)
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            results[i] = computations[i]();
        });
    for (std::thread& t : threads)
        t.join();
    return results;
}

// Runs each computation alone on a fresh thread, one after the other.
std::vector<Result> OneAfterTheOther(const std::vector<Computation>& computations)
{
    std::vector<Result> results;
    for (const Computation& c : computations)
        results.push_back(AllAtOnce({c})[0]);
    return results;
}

struct Case {
    const char* name;
    std::vector<Computation> computations;
};

class EngineThreads : public ::testing::TestWithParam<Case> {};

TEST_P(EngineThreads, SideBySideGiveWhatTheyGiveAlone)
{
    const std::vector<Computation>& computations = GetParam().computations;
    const std::vector<Result> alone = OneAfterTheOther(computations);
    for (const Result& r : alone)
        ASSERT_GT(r.size(), 4u);
    for (int round = 0; round < 3; ++round) {
        const std::vector<Result> together = AllAtOnce(computations);
        for (std::size_t i = 0; i < computations.size(); ++i)
            EXPECT_EQ(together[i], alone[i]) << "computation " << i << ", round " << round;
    }
}

// Identifiers drawn on two threads at once, each from a source of its own
// as each document has one: each thread draws what its seed gives alone.
TEST(RandomNumberThreads, TwoSourcesDrawAtOnce)
{
    constexpr int perThread = 2000;
    const std::uint32_t seeds[2] = {2718u, 31415u};
    std::vector<std::uint32_t> alone[2];
    for (int t = 0; t < 2; ++t) {
        RandomNumbers numbers(seeds[t]);
        for (int i = 0; i < perThread; ++i)
            alone[t].push_back(numbers.Next());
    }
    std::vector<std::uint32_t> drawn[2];
    std::latch start(2);
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t)
        threads.emplace_back([&start, &numbers = drawn[t], seed = seeds[t]] {
            RandomNumbers source(seed);
            start.arrive_and_wait();
            for (int i = 0; i < perThread; ++i)
                numbers.push_back(source.Next());
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(drawn[0], alone[0]);
    EXPECT_EQ(drawn[1], alone[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, EngineThreads,
    ::testing::Values(Case{"TwoPockets", {Pocket(40, 20), Pocket(34, 27)}},
                      Case{"PocketAndEngraving", {Pocket(40, 20), Engraving(u"EIE IE", 10000)}},
                      Case{"TwoEngravings", {Engraving(u"EIE IE", 10000), Engraving(u"IIEE", 8000)}},
                      Case{"EngravingAndDevelopment", {Engraving(u"IEEI", 7000), Development(100000, 60000, 8000)}},
                      Case{"TwoDevelopments", {Development(100000, 60000, 8000), Development(70000, 90000, 11000)}},
                      Case{"AllThree", {Pocket(34, 27), Engraving(u"EI", 12000), Development(90000, 50000, 7000)}},
                      Case{"TwoSharpCornerPockets", {SharpCorners(), SharpCorners()}},
                      Case{"TwoEngravingsWithFonts",
                           {EngravingWithFonts(u"EIE", 10000), EngravingWithFonts(u"IEI E", 8000)}},
                      Case{"TwoLoggedPockets", {Pocket(40, 20, true), Pocket(34, 27, true)}},
                      Case{"TwoPocketsSharingTheirHelpers",
                           {Pocket(40, 20, false, SharedHelpers()), Pocket(34, 27, false, SharedHelpers())}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
