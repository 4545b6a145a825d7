// The panel drawn into displays: what each element hands to which
// operation of the display, reference points in drawing order, the set-up
// of a 2D display, contour lines and failing elements.
#include "LogRecorder.h"
#include "PanelConfiguration.h"
#include "TestElement.h"

#include "Display/Display2D.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/Group.h"
#include "Panel/Model/DrawingSymbol.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/PanelDrawing.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"
#include "Surfaces/SurfaceReading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Halvorn::PWCore;
using PanelTest::MakePanel;
using PanelTest::TestElement;

namespace {

// Records every call with the element's reference point x (millimetres).
class RecordingDisplay : public Halvorn::Display2D {
public:
    // One record per display call. Tests compare these records by index, so their order is the
    // order in which the panel called the display.
    struct Call {
        std::string operation;
        double x;
        bool drawingSymbol;
    };
    std::vector<Call> calls;
    // The drawing of the last symbol that held one.
    Halvorn::Drawing lastDrawing;

    // The material is dropped on purpose of a simple record: a test sees the operation, the place
    // and the kind of symbol, nothing about colours or tools.
    void Put(const MintingObject& o, const PanelMaterialInfo&) override { Record("Put", o); }
    void PutEdge(const MintingObject& o, const PanelMaterialInfo&) override { Record("PutEdge", o); }
    void Create(const MintingObject& o) override { Record("Create", o); }
    // There is no object here, so the entry carries x 0 and no symbol. It still counts: one drawn
    // element gives two calls, not one.
    void Finalize() override { calls.push_back({"Finalize", 0, false}); }

private:
    void Record(const char* operation, const MintingObject& o)
    {
        // The cast gives null both for an object without a symbol and for a symbol of another
        // kind, so either is recorded as false.
        const auto* symbol = dynamic_cast<const DrawingSymbol*>(o.drawInfo.symbol.get());
        calls.push_back({operation, o.drawInfo.deformation.Translation().x, symbol != nullptr});
        if (symbol)
            lastDrawing = symbol->drawing;
    }
};

// A test element whose shape cannot be built.
class FailingElement : public TestElement {
public:
    using TestElement::TestElement;
    // The exception leaves from inside the element, so whatever asks for its surfaces has to deal
    // with it. The text "no shape" returns at the end of the logged message below.
    std::vector<Halvorn::SurfaceUnion> GetSurfaces() const override { throw Halvorn::Error("no shape"); }
};

// GoogleTest builds a new fixture for each test, so elements added in one test never show up in
// another. The panel member is initialised before the constructor body runs, so MakePanel comes
// ahead of UseConfiguration.
struct PanelDrawing : testing::Test {
    PanelDrawing() { PanelTest::UseConfiguration(); }

    // Positions are given in thousandths of a millimetre: 1000 here is read as 1.0 in the recorded
    // calls. The panel takes ownership, so the returned pointer is only for further settings. T
    // needs a constructor taking the panel and the type.
    template <class T = TestElement>
    Element* Add(long x, std::int32_t type = 3)
    {
        Element* e = panel->AppendElement(std::make_unique<T>(panel, type));
        e->SetPosition({static_cast<std::int32_t>(x), 0});
        return e;
    }
    // Builds an element that is not on the panel yet; the caller owns it until a group takes it
    // through SetMembers.
    std::unique_ptr<Element> Member(long x)
    {
        auto e = std::make_unique<TestElement>(panel);
        e->SetPosition({static_cast<std::int32_t>(x), 0});
        return e;
    }

    std::shared_ptr<Platte> panel = MakePanel();
};

} // namespace

TEST_F(PanelDrawing, OutlinesGoToPutAndPutEdgeTheRestToCreate)
{
    Add(1000, 2); // the panel's own outline
    Add(2000);    // a hole on the front
    Add(3000, 2)->SetFlags(ElementFlags::ReverseSide, ElementFlags::ReverseSide);
    Add(4000)->SetFlags(ElementFlags::ReverseSide, ElementFlags::ReverseSide);

    struct Case {
        bool reverseSide;
        std::vector<std::string> operations;
    };
    // The four elements give Put, Create, PutEdge and Create in the order they were added. Without
    // the reverse side only the last one, the hole on the reverse, drops out; the outline on the
    // reverse still goes to PutEdge.
    const Case cases[] = {{true, {"Put", "Create", "PutEdge", "Create", "Finalize"}},
                          {false, {"Put", "Create", "PutEdge", "Finalize"}}};
    for (const Case& c : cases) {
        RecordingDisplay display;
        panel->DrawTo(display, false, c.reverseSide);
        std::vector<std::string> operations;
        for (const auto& call : display.calls)
            operations.push_back(call.operation);
        EXPECT_EQ(operations, c.operations) << c.reverseSide;
        // Four markers in both cases: the hole that is left out of the drawing still keeps its
        // reference point.
        EXPECT_EQ(display.GetMarkers().size(), 4u);
    }
}

TEST_F(PanelDrawing, GroupsGiveWayToTheirMembersAndFollowThemWithTheirOwnPoint)
{
    // The nesting is built from the inside out, because SetMembers is given the finished vector by
    // move.
    auto inner = std::make_unique<Group>(panel);
    std::vector<std::unique_ptr<Element>> innerMembers;
    innerMembers.push_back(Member(3000));
    inner->SetMembers(std::move(innerMembers));
    std::vector<std::unique_ptr<Element>> members;
    members.push_back(Member(1000));
    members.push_back(Member(2000));
    members.push_back(std::move(inner));
    auto group = std::make_unique<Group>(panel);
    group->SetMembers(std::move(members));
    panel->AppendElement(std::move(group));

    const DrawList list = CollectDrawList(*panel);
    ASSERT_EQ(list.elements.size(), 3u);
    // The groups themselves are not among the elements, and the nested member at 3000 takes its
    // place after 1000 and 2000.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(list.elements[i]->GetPosition().x, 1000 * static_cast<long>(i + 1));
    std::vector<std::int32_t> depths;
    for (const auto& entry : list.referencePoints)
        depths.push_back(entry.depth);
    // The members at 1000 and 2000 have depth 1, the one at 3000 has depth 2, then comes the inner
    // group with 1 and the outer group with 0. A group's point thus stands behind all points of
    // its members.
    EXPECT_EQ(depths, (std::vector<std::int32_t>{1, 1, 2, 1, 0}));
    EXPECT_DOUBLE_EQ(list.referencePoints[0].point.x, 1.0);

    // A nested outline is a further outline.
    auto outlineGroup = std::make_unique<Group>(panel);
    std::vector<std::unique_ptr<Element>> outline;
    outline.push_back(std::make_unique<TestElement>(panel, 2));
    outlineGroup->SetMembers(std::move(outline));
    auto second = MakePanel();
    second->AppendElement(std::move(outlineGroup));
    RecordingDisplay display;
    second->DrawTo(display, false, true);
    ASSERT_FALSE(display.calls.empty());
    // The outline is the first one drawn on this panel, yet it goes to PutEdge because it sits in
    // a group. Only an outline placed directly on the panel went to Put in the test above.
    EXPECT_EQ(display.calls[0].operation, "PutEdge");
}

TEST_F(PanelDrawing, ContourLinesOnlyInOutlineDrawings)
{
    Add(1000, 13); // a DXF contour
    for (std::int32_t type : {0, 2}) {
        RecordingDisplay display;
        // The type must be set before DrawTo, since it decides whether contour lines are drawn.
        display.SetDrawingType(type);
        panel->DrawTo(display, false, true);
        if (type == 2) {
            // Three calls: the contour lines, the contour itself and Finalize. With type 0 the
            // first of them is missing, which leaves two.
            ASSERT_EQ(display.calls.size(), 3u);
            EXPECT_TRUE(display.calls[0].drawingSymbol);
            EXPECT_DOUBLE_EQ(display.calls[0].x, 1.0);
            EXPECT_FALSE(display.calls[1].drawingSymbol);
        } else {
            EXPECT_EQ(display.calls.size(), 2u);
        }
    }
    // The lines: dashed light grey, one pixel, one path per outline.
    RecordingDisplay display;
    display.SetDrawingType(2);
    MintingObject object;
    // Called directly rather than through DrawTo, so no Finalize follows and a single call is
    // expected.
    AddContourLines(display, *panel->GetFirstElement(), object);
    ASSERT_EQ(display.calls.size(), 1u);
    ASSERT_EQ(display.lastDrawing.items.size(), 1u);
    const auto& lines = std::get<Halvorn::FancyPath>(display.lastDrawing.items[0]);
    EXPECT_EQ(lines.style, (Halvorn::FancyPath::Style{1, 0, 0xFFC0C0C0u, 0x00FFFFFFu, -1.0}));
    // The length is the perimeter, 2 * (4 + 6) = 20 mm.
    EXPECT_NEAR(lines.paths.at(0).Length(), 20.0, 1e-9); // the test element's 4 x 6 mm rectangle
}

TEST_F(PanelDrawing, AFailingElementIsLoggedAndTheOthersDrawn)
{
    Add(1000);
    Add<FailingElement>(2000);
    Add(3000);
    PanelTest::LogRecorder log;
    RecordingDisplay display;
    panel->DrawTo(display, false, true);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{
                                "Some elements may not show correctly: Error while put/create mintingObject. Error: "
                                "no shape"});
    // The elements at 1000 and 3000 and then Finalize. The failing element leaves no call at all,
    // so index 1 is already the third element.
    ASSERT_EQ(display.calls.size(), 3u);
    EXPECT_DOUBLE_EQ(display.calls[1].x, 3.0);

    // A drawing type without mint types is logged for each element; the
    // drawing goes on to its end without them.
    PanelTest::LogRecorder unknownLog;
    RecordingDisplay unknown;
    unknown.SetDrawingType(7);
    panel->DrawTo(unknown, false, true);
    ASSERT_EQ(unknown.calls.size(), 1u);
    EXPECT_EQ(unknown.calls[0].operation, "Finalize");
    // One message for each of the three elements, so the first failure does not end the loop.
    ASSERT_EQ(unknownLog.Errors().size(), 3u);
    EXPECT_EQ(unknownLog.Errors()[0],
              "Some elements may not show correctly: Error while put/create mintingObject. Error: "
              "Unknown drawing type: 7");
}

TEST_F(PanelDrawing, SetupOfA2dDisplay)
{
    // The two help settings get opposite values, so the checks below would notice if they were
    // swapped.
    panel->SetShowHelpElements(false);
    panel->SetShowOnlyHelpElements(true);
    panel->SetViewScale({800, 600}, 5, 7, 10.0);
    struct Case {
        std::int32_t type;
        bool convert;
        std::int32_t marker;
    };
    // The conversion is on for types 0 and 6 and off for 2 and 3.
    const Case cases[] = {{0, true, 50}, {6, true, 50}, {2, false, 50}, {3, false, 1000}};
    for (const Case& c : cases) {
        RecordingDisplay display;
        display.SetDrawingType(c.type);
        panel->SetupDisplay2D(display, true);
        EXPECT_FALSE(display.GetShowHelp());
        EXPECT_TRUE(display.GetOnlyHelp());
        EXPECT_EQ(display.GetWindowHeight(), 600);
        EXPECT_DOUBLE_EQ(display.GetViewScale(), panel->GetView().GetViewScale());
        EXPECT_EQ(display.GetConvertActive(), c.convert) << c.type;
        // Type 3 has a fixed marker size. For the others it is five times the view scale with the
        // fraction cut off by the cast, so it follows the zoom.
        EXPECT_EQ(display.GetMarkerSize(),
                  c.type == 3 ? 1000 : static_cast<std::int32_t>(5.0 * panel->GetView().GetViewScale()))
            << c.type;
        EXPECT_TRUE(display.GetShowMarkers());
    }
    // Each pair is a view and its expected drawing type. Views 1 and 2 share type 2, view 3 gives
    // 1 and view 6 gives 6; the others, -1 included, give 0.
    const std::int32_t views[][2] = {{0, 0}, {1, 2}, {2, 2}, {3, 1}, {4, 0}, {5, 0}, {6, 6}, {7, 0}, {-1, 0}};
    for (const auto& v : views)
        EXPECT_EQ(DrawingTypeByView(v[0]), v[1]) << v[0];
}

TEST_F(PanelDrawing, ContourLinesOfAFreeContourFollowItsMilledOutline)
{
    // A free contour made from a 40 x 20 mm rectangle: its lines are the
    // paths of its outline shape, placed with the contour.
    Element* contour = panel->CreateDxfContour(PanelTest::RectangleSurface(10, 20, 50, 40), -1, -1, "frame", true);
    // An ASSERT rather than an EXPECT, because the pointer is used further down.
    ASSERT_NE(contour, nullptr);
    RecordingDisplay display;
    display.SetDrawingType(2);
    panel->DrawTo(display, false, true);
    ASSERT_EQ(display.calls.size(), 3u);
    ASSERT_TRUE(display.calls[0].drawingSymbol);
    // The sides lie at 10 and 50, so the centre is (10 + 50) / 2 = 30.
    EXPECT_NEAR(display.calls[0].x, 30.0, 1e-9); // the rectangle's centre
    const std::vector<Halvorn::Path> outline = Halvorn::SurfacesToPaths(contour->GetShape().surfaces);
    ASSERT_FALSE(outline.empty());
    ASSERT_EQ(display.lastDrawing.items.size(), outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const auto& lines = std::get<Halvorn::FancyPath>(display.lastDrawing.items[i]);
        EXPECT_EQ(lines.style, (Halvorn::FancyPath::Style{1, 0, 0xFFC0C0C0u, 0x00FFFFFFu, -1.0}));
        ASSERT_EQ(lines.paths.size(), 1u);
        EXPECT_NEAR(lines.paths[0].Length(), outline[i].Length(), 1e-9) << i;
        // Comparing two lengths would also pass if both were nearly zero. The rectangle's
        // perimeter is 2 * (40 + 20) = 120 mm, so 100 is a loose lower bound for a real outline.
        EXPECT_GT(lines.paths[0].Length(), 100.0) << i;
    }
}
