// The model builder: what goes to the paintings and what to the solid, the
// answers of one-shot and progressive builds, restarts and failures.
#include "Model3D/BuilderState.h"
#include "Model3D/Model3dBuilder.h"

#include "BuildRecorder.h"
#include "PanelObjects.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>

#include <cmath>
#include <vector>

using namespace Halvorn::PWCore;
using namespace PanelObjects;
using BuildRecorder::Answered;
using BuildRecorder::Mint;
using BuildRecorder::Recorder;

namespace {

// Each test hands one panel and its elements to a builder, waits until the recorder has received
// what it needs, and then checks the recorded flags, progress, volume and textures. The same
// recorder is passed for both receiver arguments of the builder, so answers and errors end up in
// one place. Answers arrive while the test goes on, so a test has to wait before it reads them.
// Expected volumes are worked out by hand from the outline and the pockets, which shows what was
// really cut from the solid and what was only painted.
class Model3dBuilderTest : public testing::Test {
protected:
    wxInitializer initializer_;
    std::shared_ptr<Recorder> recorder_ = std::make_shared<Recorder>();
};

// The area of a w x h pocket with corners of radius r.
double PocketArea(double w, double h, double r)
{
    // Each corner loses a square of side r less its quarter circle, together 4r² - πr². A 6 x 6
    // pocket with r = 1 gives 36 - 0.858 = 35.142.
    return w * h - (4 - M_PI) * r * r;
}

// The red byte in the middle of the texture of the plate's face at the
// height z.
int RedInTextureAt(const ShapeScene& scene, double z)
{
    for (const ShapeScene::Presentation& presentation : scene.presentations) {
        Bnd_Box box;
        BRepBndLib::Add(presentation->Shape(), box);
        double x0, y0, z0, x1, y1, z1;
        box.Get(x0, y0, z0, x1, y1, z1);
        // Only a flat, level face at z that carries a texture counts: a wall has a z extent well
        // above 1e-3, and a face on the other side fails the second test.
        if (std::abs(z1 - z0) > 1e-3 || std::abs(z0 - z) > 1e-3 || presentation->TexturePixMap().IsNull())
            continue;
        const Image_PixMap& pixmap = *presentation->TexturePixMap();
        if (pixmap.IsEmpty())
            continue;
        // The division comes before the factor of 3 bytes per pixel, so the index falls on the
        // first byte of a pixel: a width of 101 gives 50 * 3 = 150.
        return pixmap.Row(pixmap.SizeY() / 2)[pixmap.SizeX() / 2 * 3];
    }
    // No byte can be -1, so callers can tell a missing texture from a black one.
    return -1;
}

} // namespace

TEST_F(Model3dBuilderTest, AnOutlineAloneGivesOneCompleteAnswer)
{
    Model3dBuilder builder(PanelTest::TestSettings(), recorder_, recorder_, false);
    Mint(builder, Outline(100, 50, 2000), {});
    ASSERT_TRUE(recorder_->WaitForComplete());
    const std::vector<Answered> answers = recorder_->Answers();
    ASSERT_EQ(answers.size(), 1u);
    // 7 joins the bits that a progressive build spreads over its answers: 1 in the first, 2 in
    // each, 4 in the last.
    EXPECT_EQ(answers[0].flags, 7u);
    EXPECT_EQ(answers[0].progress.done, 0u);
    EXPECT_EQ(answers[0].progress.total, 0u);
    // 100 * 50 * 2: the thickness of 2000 counts in thousandths of the unit used for width and
    // height.
    EXPECT_NEAR(answers[0].volume, 10000, 1e-6);
}

TEST_F(Model3dBuilderTest, PrintsArePaintedOnTheirSideAndNotBuilt)
{
    Model3dBuilder builder(PanelTest::TestSettings(), recorder_, recorder_, false);
    MintingObject help = Hole({50, 25}, 5);
    help.drawInfo.displayFlags.bits = DisplayFlagBits::HelpElement;
    MintingObject engraving = Pocket({10, 10}, 6, 6, 1, 200);
    engraving.drawInfo.displayFlags.layer = 3;
    // A red print on the rear side; the front stays the panel's grey.
    MintingObject outline = Outline(100, 50, 2000);
    outline.drawInfo.decoration = std::vector<std::uint64_t>{0xFF808080u};
    Mint(builder, outline, {Print(0, 0, 100, 50, 0xFFFF0000u, 1), help, engraving});
    ASSERT_TRUE(recorder_->WaitForComplete());
    const Answered answer = recorder_->Answers().back();
    // Neither the print, the help element nor the engraving on layer 3 counts as a step, and the
    // volume below stays that of the whole panel.
    EXPECT_EQ(answer.progress.total, 0u);
    EXPECT_NEAR(answer.volume, 10000, 1e-6);
    // The panel reaches from z = 0 at the front down to z = -2 at the rear.
    EXPECT_GT(RedInTextureAt(*answer.scene, -2), 200);
    // The grey 0xFF808080 has a red byte of 0x80, which is 128.
    EXPECT_NEAR(RedInTextureAt(*answer.scene, 0), 128, 3);
}

TEST_F(Model3dBuilderTest, WithoutPaintingsTheSolidAndHintsAreThoseWithPaintingsAndNothingIsPainted)
{
    MintingObject engraving = Pocket({10, 10}, 6, 6, 1, 200);
    engraving.drawInfo.displayFlags.layer = 3;
    MintingObject outline = Outline(100, 50, 2000);
    outline.drawInfo.decoration = std::vector<std::uint64_t>{0xFF808080u};
    const std::vector<MintingObject> elements{Print(0, 0, 100, 50, 0xFFFF0000u, 1), engraving,
                                              Pocket({60, 20}, 8, 5, 1, 700), Pocket({30, 30}, 4, 4, 1, 0)};
    // Declared outside the block, so its answers can still be read after the first builder is
    // gone.
    auto painted = std::make_shared<Recorder>();
    {
        Model3dBuilder builder(PanelTest::TestSettings(), painted, painted, false);
        Mint(builder, outline, elements);
        ASSERT_TRUE(painted->WaitForComplete());
    }
    Model3dBuilder builder(PanelTest::TestSettings(), recorder_, recorder_, false, 200, BuiltParts::SolidOnly);
    Mint(builder, outline, elements);
    ASSERT_TRUE(recorder_->WaitForComplete());
    const Answered expected = painted->Answers().back();
    const Answered answer = recorder_->Answers().back();
    EXPECT_NEAR(answer.volume, expected.volume, 1e-9);
    // Only the 8 x 5 pocket, 0.7 deep, takes material away: 10000 - 39.142 * 0.7 = 9972.601. The
    // engraving and the pocket of depth 0 leave the volume alone.
    EXPECT_NEAR(answer.volume, 10000 - PocketArea(8, 5, 1) * 0.7, 1e-3);
    EXPECT_EQ(answer.hints, expected.hints);
    EXPECT_EQ(answer.hints.count(10015), 1u);
    EXPECT_EQ(answer.progress.total, expected.progress.total);
    EXPECT_GT(RedInTextureAt(*expected.scene, -2), 200);
    // -1 shows that no texture exists at all, not merely one of another colour.
    EXPECT_EQ(RedInTextureAt(*answer.scene, -2), -1);
    EXPECT_EQ(RedInTextureAt(*answer.scene, 0), -1);
    EXPECT_TRUE(recorder_->Errors().empty());
}

TEST_F(Model3dBuilderTest, ProgressiveBatchesAnswerStepByStepInReverseCreateOrder)
{
    // A budget of 1 ms: every element is a batch of its own.
    Model3dBuilder builder(PanelTest::TestSettings(), recorder_, recorder_, true, 1);
    Mint(builder, Outline(100, 50, 2000),
         {Pocket({15, 25}, 6, 6, 1, 1000), Pocket({50, 25}, 10, 10, 1, 1000), Pocket({80, 25}, 16, 16, 1, 1000)});
    ASSERT_TRUE(recorder_->WaitForComplete());
    const std::vector<Answered> answers = recorder_->Answers();
    ASSERT_EQ(answers.size(), 3u);
    // The first answer carries 1 and 2, the middle one only 2, the last 2 and 4.
    EXPECT_EQ(answers[0].flags, 3u);
    EXPECT_EQ(answers[1].flags, 2u);
    EXPECT_EQ(answers[2].flags, 6u);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i].progress.done, i + 1);
        EXPECT_EQ(answers[i].progress.total, 3u);
    }
    // The last one created is cut first.
    EXPECT_NEAR(answers[0].volume, 10000 - PocketArea(16, 16, 1), 1e-3);
    // The pockets are 1 deep, so area equals volume: 10000 - 255.142 - 99.142 - 35.142 = 9610.575.
    EXPECT_NEAR(answers[2].volume, 10000 - PocketArea(16, 16, 1) - PocketArea(10, 10, 1) - PocketArea(6, 6, 1), 1e-3);
}

TEST_F(Model3dBuilderTest, ANewPutRestartsTheBuild)
{
    Model3dBuilder builder(PanelTest::TestSettings(), recorder_, recorder_, true, 1);
    std::vector<MintingObject> pockets;
    // Centres from 6 to 94 in steps of 8 keep the 4 wide pockets apart and inside the outline, and
    // give the build enough steps to be interrupted.
    for (int i = 0; i < 12; ++i)
        pockets.push_back(Pocket({6.0 + 8 * i, 25}, 4, 4, 1, 1000));
    Mint(builder, Outline(100, 50, 2000), pockets);
    // The second panel must come while the first is under way, so the test waits for one answer
    // only. This also makes before at least 1, which the index before - 1 below relies on.
    ASSERT_TRUE(recorder_->WaitFor([](const std::vector<Answered>& answers, const auto&) { return !answers.empty(); }));
    const std::size_t before = recorder_->Answers().size();

    Mint(builder, Outline(80, 40, 2000), {Pocket({40, 20}, 10, 10, 1, 1000)});
    // The total tells the builds apart, 12 for the old and 1 for the new, and bit 4 marks the new
    // one as finished.
    ASSERT_TRUE(recorder_->WaitFor([](const std::vector<Answered>& answers, const auto&) {
        return !answers.empty() && answers.back().progress.total == 1 && (answers.back().flags & 4);
    }));
    const std::vector<Answered> answers = recorder_->Answers();
    // At most the step under way when the outline came finishes the old build.
    std::size_t first = before;
    while (first < answers.size() && answers[first].progress.total == 12)
        ++first;
    EXPECT_LE(first, before + 1);
    ASSERT_EQ(answers.size(), first + 1);
    EXPECT_EQ(answers[first].flags, 7u);
    EXPECT_NEAR(answers[first].volume, 6400 - PocketArea(10, 10, 1), 1e-3);
    // The old build still had steps left at the last answer counted before the new outline, so the
    // restart did cut it short.
    EXPECT_LT(answers[before - 1].progress.done, 12u);
}

TEST_F(Model3dBuilderTest, AFailedBuildIsReportedOnceAndEndsTheWorker)
{
    Model3dBuilder builder(PanelTest::TestSettings(), recorder_, recorder_, false);
    MintingObject outline = Outline(100, 50, 2000);
    // An outline without surfaces gives the builder nothing to make a solid from.
    outline.drawInfo.shape.surfaces.clear();
    Mint(builder, outline, {});
    ASSERT_TRUE(recorder_->WaitFor([](const auto&, const std::vector<wxString>& errors) { return !errors.empty(); }));
    EXPECT_EQ(recorder_->Errors().front(),
              wxString::FromUTF8("Während der Berechnung der 3D-Darstellung ist ein Fehler aufgetreten!"));
    EXPECT_TRUE(recorder_->Answers().empty());
    // The builder still takes input; its worker has ended.
    Mint(builder, Outline(100, 50, 2000), {});
}

TEST_F(Model3dBuilderTest, AnElementThatCannotBeCutLeavesTheOthersInTheModel)
{
    Model3dBuilder builder(PanelTest::TestSettings(), recorder_, recorder_, true);
    int seen = 0;
    builder.SetCutCheck([&](const Image&) {
        // The calls are counted over the whole build, whatever image is passed, so the check
        // throws at fixed calls and not for a chosen pocket.
        if (++seen == 2 || seen == 5)
            throw Halvorn::Error("failing cutter");
    });
    Mint(builder, Outline(100, 50, 2000),
         {Pocket({20, 25}, 10, 10, 1, 1000), Pocket({50, 25}, 10, 10, 1, 1000), Pocket({80, 25}, 10, 10, 1, 1000)});
    ASSERT_TRUE(recorder_->WaitForComplete());
    const Answered answer = recorder_->Answers().back();
    EXPECT_EQ(answer.uncut, 1u);
    // Cut and uncut elements add up to the total, 2 + 1 = 3, and the build still completes.
    EXPECT_EQ(answer.progress.done, 2u);
    EXPECT_EQ(answer.progress.total, 3u);
    // The three pockets are of equal size, so the volume is 9801.717 whichever of them is left
    // out.
    EXPECT_NEAR(answer.volume, 10000 - 2 * PocketArea(10, 10, 1), 1e-3);
}
