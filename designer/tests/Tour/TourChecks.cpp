// Step 3: the panel as placed has no messages (the error pane is empty and
// hidden); "Preis berechnen" shows the price window with a price in the
// currency; "3D-Ansicht" opens the 3D view, whose model is the 2 mm panel
// with its five drilled holes.
#include "Tour.h"
#include "TourCommands.h"

#include "MainWin/MainWin.h"
#include "Price/PriceFrame.h"
#include "View3D/Display3DWin.h"
#include "View3D/OCC3DFrame.h"

#include "Support/ElementDialogSteps.h"
#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Panes/ErrorListCtrl.h"
#include "dlgOther/View3D/OciCanvas.h"

#include <gtest/gtest.h>

#include <AIS_Shape.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <chrono>
#include <cmath>
#include <map>
#include <regex>
#include <string>

#include <wx/html/htmlwin.h>
#include <wx/statusbr.h>

namespace {

// The shapes the 3D view shows: the number of cylindrical faces by their
// radius (in hundredths of a millimetre), and the bounds of all.
struct ShownModel {
    std::map<long, int> cylinders;
    Bnd_Box bounds;
};

ShownModel ModelOf(const Halvorn::OciCanvas& canvas)
{
    ShownModel model;
    for (const auto& object : canvas.Shown()) {
        const auto shape = opencascade::handle<AIS_Shape>::DownCast(object);
        if (shape.IsNull())
            continue;
        BRepBndLib::Add(shape->Shape(), model.bounds);
        for (TopExp_Explorer it(shape->Shape(), TopAbs_FACE); it.More(); it.Next()) {
            const BRepAdaptor_Surface surface(TopoDS::Face(it.Current()));
            if (surface.GetType() == GeomAbs_Cylinder)
                ++model.cylinders[std::lround(surface.Cylinder().Radius() * 100)];
        }
    }
    return model;
}

std::string Radii(const ShownModel& model)
{
    std::string text;
    for (const auto& [radius, count] : model.cylinders)
        text += " r" + std::to_string(radius / 100.0) + " x" + std::to_string(count);
    return text;
}

} // namespace

void Tour::CheckPriceAndView(Road& road)
{
    ASSERT_NE(road.canvas, nullptr) << "no panel to price";
    // Nothing to report: the error pane is empty and hidden.
    EXPECT_EQ(road.frame->GetErrorList()->GetItemCount(), 0);
    EXPECT_FALSE(road.frame->GetAuiManager().GetPane("ErrorListCtrl").IsShown());

    // The price window, read from its sheet as a person reads it.
    std::string sheet;
    DialogSteps runs([&](wxDialog& dialog) {
        auto* prices = dynamic_cast<hvnPriceFrame*>(&dialog);
        ASSERT_NE(prices, nullptr) << "the price command opened " << dialog.GetTitle().utf8_string();
        sheet = prices->GetHtmlView()->ToText().utf8_string();
        Picture(road, 3, "price", &dialog);
        PressButton(dialog, wxID_CANCEL);
    });
    MenuCommand(*road.frame, Cmd::CalculatePrice);
    ASSERT_EQ(runs.dialogs.size(), 1u) << "no price window";
    std::smatch price;
    EXPECT_TRUE(std::regex_search(sheet, price, std::regex("Ermittelter netto Preis:\\s*([0-9.]+,[0-9]{2}) (EUR|€)")))
        << sheet;
    if (!price.empty()) {
        EXPECT_NE(price[1].str(), "0,00") << sheet;
    }

    // The 3D view of the panel, once its model is complete.
    const std::size_t before = road.frame->OpenViews3D()->size();
    MenuCommand(*road.frame, Cmd::View3D);
    ASSERT_EQ(road.frame->OpenViews3D()->size(), before + 1) << "\"3D-Ansicht\" opened no view";
    Halvorn::PWCore::OCC3DFrame* view = road.frame->OpenViews3D()->back().view->Frame();
    ASSERT_TRUE(
        WaitFor([view] { return !view->Canvas()->Shown().empty() && view->GetStatusBar()->GetStatusText(0).empty(); },
                std::chrono::seconds(60)))
        << "the 3D model was not built";
    const ShownModel model = ModelOf(*view->Canvas());
    // Four holes of 3.2 mm and one of 6.5 mm through the panel.
    EXPECT_EQ(model.cylinders.count(160) ? model.cylinders.at(160) : 0, 4) << Radii(model);
    EXPECT_EQ(model.cylinders.count(325) ? model.cylinders.at(325) : 0, 1) << Radii(model);
    // 160 x 100 x 2 mm.
    ASSERT_FALSE(model.bounds.IsVoid());
    double x0, y0, z0, x1, y1, z1;
    model.bounds.Get(x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR(x1 - x0, 160, 0.5);
    EXPECT_NEAR(y1 - y0, 100, 0.5);
    EXPECT_NEAR(z1 - z0, 2, 0.5);
    Picture(road, 3, "3d-view", view);
    // The person closes the view again.
    view->Close();
    EXPECT_TRUE(
        WaitFor([&road, before] { return road.frame->OpenViews3D()->size() == before; }, std::chrono::seconds(10)));
}
