// A large HPGL engraving on the canvas: drawn once into a kept picture, then
// after a step by the arrow key and after a repaint drawn from it where the
// engraving now lies, as a fresh drawing there shows it. The pictures go to
// the build folder's screenshots.
#include "Support/CanvasWindow.h"
#include "ui/UserInput.h"

#include "Display/ElementPictures.h"
#include "Panel/Elements/HPGLGravur.h"
#include "Panel/Objects/HPGLFile.h"
#include "Panel/PanelElementLists.h"
#include "Paths/Path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace CanvasTest;

namespace {

// 60 strokes of 500 points, each a wave, over 40 x 20 mm with its lower left
// corner at (30, 15) mm: more points than a large drawing's least.
Halvorn::PWCore::HPGLGravur& AddWaves(Halvorn::PWCore::Platte& panel)
{
    auto file = std::make_unique<THPGLFile>();
    std::vector<Halvorn::Path> strokes;
    for (int s = 0; s < 60; ++s) {
        const double y = s * 0.33;
        Halvorn::Path path(Halvorn::Point<double, 0u>(0.0, y));
        for (int i = 1; i < 500; ++i)
            path.LineTo({40.0 * i / 499, y + 0.4 * std::sin(i * 0.21 + s)});
        strokes.push_back(path);
    }
    file->AddPenPaths(strokes, 1);
    file->ComputeBounds();
    file->Name = "waves.plt";
    THPGLFile* raw = file.get();
    panel.GetHPGLFiles().Add(std::move(file));
    auto engraving = std::make_unique<Halvorn::PWCore::HPGLGravur>(Halvorn::PWCore::PanelOf(*panel.GetFirstElement()));
    engraving->SetPropertyInt("File", panel.GetHPGLFiles().IndexOf(raw));
    engraving->Update();
    auto& added = static_cast<Halvorn::PWCore::HPGLGravur&>(*panel.AppendElement(std::move(engraving)));
    const Halvorn::Point<long, 3u> size = added.GetSize();
    added.SetPosition({30000 + size.x / 2, 15000 + size.y / 2});
    added.Update();
    return added;
}

// Where the panel point (um) shows in the canvas's client area.
wxPoint ClientPixel(hvnCanvasPlatte& canvas, const Halvorn::Point<long, 3u>& point)
{
    const Halvorn::Point<long, 3u> pixel = canvas.GetPanel()->ToScreen(point);
    return canvas.CalcScrolledPosition(wxPoint(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
}

// The leftmost column of the row band that holds a pixel darker than the
// panel's, -1 for none.
int FirstInkedColumn(const wxImage& image, int top, int bottom)
{
    for (int x = 0; x < image.GetWidth(); ++x)
        for (int y = top; y < bottom; ++y)
            if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 300)
                return x;
    return -1;
}

TEST(CanvasEngraving, AStepAndARepaintDrawTheEngravingFromItsKeptPicture)
{
    CanvasWindow window(MakePanel({}));
    Halvorn::PWCore::Platte& panel = window.Panel();
    hvnCanvasPlatte& canvas = window.Canvas();
    panel.GetSettings().GridSize = {2000, 1000};
    AddWaves(panel);
    canvas.SetZoomFactor(100.0);
    canvas.RecalcAndRefresh();
    const wxImage before = window.Paint();
    SavePicture(before, "canvas-engraving-before.png");
    ASSERT_EQ(canvas.GetElementPictures().MadeCount(), 1);
    const int band = ClientPixel(canvas, {30000, 15000}).y - 100;
    const int left = FirstInkedColumn(before, band, band + 50);
    ASSERT_GE(left, 0);

    panel.SelectAll(false);
    TestSupport::PressKey(&canvas, GDK_KEY_Right);
    SavePicture(window.Paint(), "canvas-engraving-stepped.png");
    EXPECT_EQ(canvas.GetElementPictures().MadeCount(), 1);
    panel.ClearSelection(0);
    canvas.RecalcAndRefresh();
    const wxImage moved = window.Paint();
    SavePicture(moved, "canvas-engraving-moved.png");
    // 2 mm at 100 um a pixel, from the picture kept.
    EXPECT_EQ(FirstInkedColumn(moved, band, band + 50), left + 20);
    EXPECT_EQ(canvas.GetElementPictures().MadeCount(), 1);
    const wxPoint movedCorner = ClientPixel(canvas, {32000, 15000});

    // Drawn anew where it lies now (another zoom drops the kept picture), it
    // looks the same.
    canvas.SetZoomFactor(50.0);
    window.Paint();
    canvas.SetZoomFactor(100.0);
    canvas.RecalcAndRefresh();
    const wxImage fresh = window.Paint();
    SavePicture(fresh, "canvas-engraving-fresh.png");
    EXPECT_EQ(canvas.GetElementPictures().MadeCount(), 3);
    const wxPoint freshCorner = ClientPixel(canvas, {32000, 15000});
    const int dx = freshCorner.x - movedCorner.x;
    const int dy = freshCorner.y - movedCorner.y;
    // Inside the engraving's box (40 x 20 mm, 400 x 200 pixels): only the
    // edges' anti-aliasing of a fraction of a pixel may differ.
    int inked = 0;
    int far = 0;
    for (int y = movedCorner.y - 205; y <= movedCorner.y + 5; ++y)
        for (int x = movedCorner.x - 5; x <= movedCorner.x + 405; ++x) {
            if (x < 0 || y < 0 || x >= moved.GetWidth() || y >= moved.GetHeight() || x + dx < 0 || y + dy < 0 ||
                x + dx >= fresh.GetWidth() || y + dy >= fresh.GetHeight())
                continue;
            const wxColour a = PixelAt(moved, x, y);
            const wxColour b = PixelAt(fresh, x + dx, y + dy);
            if (a.Red() + a.Green() + a.Blue() < 300)
                ++inked;
            if (std::max(
                    {std::abs(a.Red() - b.Red()), std::abs(a.Green() - b.Green()), std::abs(a.Blue() - b.Blue())}) > 64)
                ++far;
        }
    EXPECT_GT(inked, 5000);
    EXPECT_EQ(far, 0);
}

// The pixels of the second picture that differ from the first, inside the
// rectangle and outside it.
std::pair<int, int> ChangedInAndOut(const wxImage& before, const wxImage& after, const wxRect& inside)
{
    int in = 0;
    int out = 0;
    for (const auto& [x, y] : Differences(before, after))
        (inside.Contains(x, y) ? in : out) += 1;
    return {in, out};
}

TEST(CanvasEngraving, EachDragShowsTheOutlinesWhereTheEngravingGoes)
{
    CanvasWindow window(MakePanel({}));
    Halvorn::PWCore::Platte& panel = window.Panel();
    hvnCanvasPlatte& canvas = window.Canvas();
    Halvorn::PWCore::HPGLGravur& engraving = AddWaves(panel);
    canvas.SetZoomFactor(100.0);
    panel.SelectElement(&engraving, false, true, false);
    canvas.UpdateSelectionFrame(false);
    Halvorn::Point<long, 3u> at = engraving.GetPosition();
    // Two drags, the second from where the first dropped the engraving.
    for (const auto& [dx, dy] : {std::pair{6000L, -3000L}, std::pair{-4000L, 2000L}}) {
        const wxImage selected = window.Paint();
        canvas.BeginMoveDrag(at);
        canvas.UpdateDragFeedback({at.x + dx / 2, at.y + dy / 2});
        canvas.UpdateDragFeedback({at.x + dx, at.y + dy});
        ASSERT_TRUE(canvas.IsDragFeedbackDrawn());
        const wxImage moving = window.Paint();
        SavePicture(moving, "canvas-engraving-drag.png");
        // The engraving's box (40 x 20 mm) where it goes, with a margin for
        // the dotted box and the strokes' width.
        const wxPoint corner = ClientPixel(canvas, {at.x + dx - 20000, at.y + dy + 10000});
        const auto [in, out] = ChangedInAndOut(selected, moving, wxRect(corner.x - 8, corner.y - 8, 417, 217));
        EXPECT_GT(in, 5000) << dx;
        // Outside it only the old selection frame's gaps may differ.
        EXPECT_LT(out, in / 20) << dx;
        canvas.DropMacro();
        at = {at.x + dx, at.y + dy};
        EXPECT_EQ(engraving.GetPosition(), at);
        canvas.UpdateSelectionFrame(false);
    }
}

} // namespace
