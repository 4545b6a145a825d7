// "DXF Vorschaucache leeren" in the administrator's "Ansicht" menu: the
// preview a free contour showed from its panel file is milled anew from its
// drawing, the canvas shows the new one and the status bar says it ran.
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"
#include "TestElement.h"

#include "Canvas/CanvasPlatte.h"
#include "MainWin/StatusBar.h"
#include "dlgOther/Common/CommandIds.h"

#include "Panel/Elements/DXFContour.h"
#include "Panel/Objects/Contour.h"
#include "Panel/Platte.h"
#include "Surfaces/SurfaceVar.h"

#include <gtest/gtest.h>

#include <memory>

#include <wx/menu.h>
#include <wx/stattext.h>

namespace {

using Halvorn::PWCore::DXFContour;

// The width of the surfaces in millimetres.
double Width(const std::vector<Halvorn::SurfaceUnion>& surfaces)
{
    double left = 1e9;
    double right = -1e9;
    for (const Halvorn::SurfaceUnion& surface : surfaces) {
        const auto box = Halvorn::AsSurfaceBase(surface).BoundingBox();
        left = std::min(left, box.Left());
        right = std::max(right, box.Right());
    }
    return right - left;
}

TEST(DxfPreviewCache, TheMenuCommandMillsThePreviewAnewAndKeepsTheDocumentUnchanged)
{
    const TestSupport::TestSettingsStore store;
    const TestSupport::AdminLevel admin(1);
    TestSupport::ShownMainFrame frame(store);
    std::shared_ptr<Halvorn::PWCore::Platte> panel = TestSupport::PanelWithHoles({});
    // A drawing of 20 x 10 mm whose kept preview is 4 x 2 mm, as a panel
    // file of an older version may bring it.
    auto file = std::make_unique<hvnContour>();
    file->Contours = {{PanelTest::RectangleSurface(10, 20, 30, 30)}};
    file->ComputeBounds();
    file->FileId = 1;
    hvnContour& drawing = *file;
    panel->GetContourFiles().Add(std::move(file));
    drawing.SetDerivedContour({1000, 3000, 1, -1}, {PanelTest::RectangleSurface(10, 20, 14, 22)});
    auto contour = std::make_unique<DXFContour>(panel);
    contour->SetPropertyInt("DXFFile", panel->GetContourFiles().IndexOf(&drawing));
    contour->SetPosition({50000, 25000});
    contour->Update();
    auto* shown = static_cast<DXFContour*>(panel->AppendElement(std::move(contour)));
    panel->UpdateExtents(Halvorn::Box());
    hvnCanvasPlatte* canvas = frame->AddCanvasPage("contour.plw", false, panel);
    TestSupport::Settle();
    ASSERT_NEAR(Width(shown->GetSurfaces()), 4.0, 0.5);

    ASSERT_NE(frame->GetMenuBar()->FindItem(Cmd::ClearDxfPreviewCache), nullptr) << "an administrator's command";
    wxCommandEvent clear(wxEVT_MENU, Cmd::ClearDxfPreviewCache);
    frame->ProcessWindowEvent(clear);
    TestSupport::Settle();
    EXPECT_NEAR(Width(shown->GetSurfaces()), 20.0, 0.5);
    EXPECT_FALSE(panel->IsModified());
    EXPECT_EQ(canvas->GetDisplayName(), "contour.plw");
    ASSERT_NE(frame->GetStatusBarOfFrame(), nullptr);
    EXPECT_EQ(frame->GetStatusBarOfFrame()->GetHintLabel()->GetLabel(),
              "DXF-Vorschaucache geleert, DXF-Dateien neu eingelesen: 1");
}

} // namespace
