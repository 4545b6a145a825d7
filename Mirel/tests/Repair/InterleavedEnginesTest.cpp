// Two engines on one thread, each with a cutter table and a mode of its own,
// their steps interleaved: each gives what it gives alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Development/DevelopmentHelpers.h"
#include "Engine/MirelEngine.h"
#include "Figures/EngineContext.h"
#include "Repair/InstallDevelopmentHelpers.h"

using namespace Halvorn::Mirel;

namespace {

using Result = std::vector<std::int64_t>;

// One engine's settings: its cutter table, its mode word and the size of
// the square it works on, x offset from the origin.
struct Settings {
    std::vector<std::int32_t> cutters;
    std::int32_t mode;
    std::int32_t size;
    std::int32_t x;
};

void AddSquare(AccessPointVector& figure, std::int32_t x, std::int32_t size, std::int32_t type)
{
    figure.type[static_cast<std::size_t>(figure.Count())] = type;
    for (const auto& [px, py] : {std::pair{x, 0}, {x + size, 0}, {x + size, size}, {x, size + 1000}})
        figure.AddPoint(BlankInputPointAt(px, py));
    figure.CloseChain();
}

// The steps of one computation: the settings given to the engine's context,
// the tool choice over the square, a line subdivision (which the mode can
// forbid) and the milling of the square, each step appending what it gives.
std::vector<std::function<void(MirelEngine&, Result&)>> Steps(const Settings& s)
{
    return {
        [s](MirelEngine& engine, Result&) {
            engine.toolDiameter = 1000;
            engine.stepOver = 0.5;
            engine.context.cutterTable = s.cutters;
            engine.context.mode = s.mode;
            AddSquare(engine.inputFigure, s.x, s.size, 2);
        },
        [](MirelEngine& engine, Result& out) {
            out.push_back(engine.SelectTool(nullptr, 1000));
            out.push_back(engine.maxFullCutterDiameter);
            out.push_back(engine.maxCutterDiameter);
            out.insert(out.end(), engine.context.cutterTable.begin(), engine.context.cutterTable.end());
        },
        [s](MirelEngine& engine, Result& out) {
            AccessPointVector lines;
            AddSquare(lines, s.x, s.size, 2);
            out.push_back(engine.SubdivideLines(lines, 2000));
            out.push_back(engine.context.mode);
        },
        [s](MirelEngine& engine, Result& out) {
            AccessPointVector figure;
            AddSquare(figure, s.x, s.size, 2);
            engine.toolDiameter = 3000;
            out.push_back(engine.MillFigure(&figure, true, true, false));
            out.push_back(engine.chosenAllowance);
            out.push_back(engine.context.mode);
            for (std::int32_t c = 0; c < engine.preview.Count(); ++c) {
                const ChainBounds& box = engine.preview.bounds[static_cast<std::size_t>(c)];
                out.insert(out.end(), {box.xmin, box.ymin, box.xmax, box.ymax});
            }
        },
    };
}

Result Alone(const Settings& s)
{
    MirelEngine engine;
    Result out;
    for (const auto& step : Steps(s))
        step(engine, out);
    return out;
}

class InterleavedEngines : public ::testing::Test {
protected:
    InterleavedEngines() { InstallDevelopmentHelpers(); }
    ~InterleavedEngines() override { InstalledDevelopmentHelpers() = {}; }
};

} // namespace

TEST_F(InterleavedEngines, EachEngineGivesWhatItGivesAlone)
{
    const Settings first{{1000, 2000}, 18, 9000, 0};
    const Settings second{{1000, 2000, 3000, 6000}, 0, 14000, 20000};
    const Result firstAlone = Alone(first);
    const Result secondAlone = Alone(second);
    // The settings matter: the two computations differ.
    ASSERT_NE(firstAlone, secondAlone);

    // The second engine is made after the first has its settings, and every
    // step of one runs between two steps of the other.
    auto a = std::make_unique<MirelEngine>();
    const auto stepsA = Steps(first);
    Result outA;
    stepsA[0](*a, outA);
    auto b = std::make_unique<MirelEngine>();
    const auto stepsB = Steps(second);
    Result outB;
    for (std::size_t i = 0; i < stepsA.size(); ++i) {
        if (i > 0)
            stepsA[i](*a, outA);
        stepsB[i](*b, outB);
    }
    EXPECT_EQ(outA, firstAlone);
    EXPECT_EQ(outB, secondAlone);

    // Nor does the end of one engine change the other.
    const std::vector<std::int32_t> kept = a->context.cutterTable;
    ASSERT_FALSE(kept.empty());
    b.reset();
    EXPECT_EQ(a->context.cutterTable, kept);
}
