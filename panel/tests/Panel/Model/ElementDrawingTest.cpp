// Element descriptions, drawing items and export attributes, and snap points.
#include "TestElement.h"

#include "Curves/Circle.h"
#include "Panel/Model/ElementDrawInfo.h"
#include "Panel/PanelVisitors.h"
#include "Panel/Platte.h"
#include "Paths/Path.h"
#include "Surfaces/BoundedSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numbers>

using namespace Halvorn::PWCore;
using PanelTest::MakePanel;
using PanelTest::TestElement;
namespace Kind = PropertyKind;
using P = Halvorn::Point<long, 3u>;

namespace {

// An element that answers the texts and switches it is given as properties.
class DescribedElement : public TestElement {
public:
    // The panel comes last and defaults to an expired pointer, so the text cases need only a type
    // number; the base takes the two in the opposite order.
    explicit DescribedElement(std::int32_t type, std::weak_ptr<Platte> panel = {}) : TestElement(std::move(panel), type)
    {
    }
    // Texts are looked up first, then numbers, and any other key falls through to the base. A key
    // present in both maps therefore answers with its text. The flag for read-only properties
    // matters only to the base.
    std::optional<PropertyInfo> GetProperty(const wxString& key, bool includeReadOnly) const override
    {
        if (auto text = texts.find(key); text != texts.end())
            return PropertyInfo(key, Kind::TextValue, text->second, wxString());
        if (auto number = numbers.find(key); number != numbers.end())
            return PropertyInfo(key, Kind::IntegerValue, number->second, wxString(), wxString());
        return TestElement::GetProperty(key, includeReadOnly);
    }
    // A positive depth by default, so an element counts as going through the panel only after a
    // test sets -1.
    std::int32_t GetDepth() const override { return depth; }

    std::map<wxString, wxString> texts;
    std::map<wxString, std::int32_t> numbers;
    std::int32_t depth = 500;
};

TEST(ElementDescription, LongAndShortFormsByType)
{
    // Type 3 is listed three times to fix the precedence: with both Thread and Countersunk set,
    // the thread decides the name. Type 13 changes its name by AsCavity. Types 6 and 14 have no
    // separate dimension, so both forms are equal.
    struct Case {
        std::int32_t type;
        std::map<wxString, std::int32_t> numbers;
        const wchar_t* longForm;
        const wchar_t* shortForm;
    } cases[] = {
        {3, {}, L"Bohrung d=D", L"Bohrung"},
        {3, {{"Thread", 1}, {"Countersunk", 1}}, L"Gewindebohrung T", L"Gewindebohrung"},
        {3, {{"Countersunk", 1}}, L"Bohrung S (mit Senkung)", L"Bohrung mit Senkung"},
        {4, {}, L"Rechteck-Durchbruch B", L"Rechteck-Durchbruch"},
        {5, {}, L"Planfläche B", L"Planfläche"},
        {6, {}, L"Text Gravur", L"Text Gravur"},
        {9, {}, L"D-Bohrung d=D", L"D-Bohrung"},
        {11, {}, L"Schlitzkreis r=R", L"Schlitzkreis"},
        {13, {{"AsCavity", 1}}, L"Freiform-Planfläche B", L"Freiform-Planfläche"},
        {13, {}, L"Freiform-Durchbruch B", L"Freiform-Durchbruch"},
        {14, {}, L"M M3 (metric)", L"M M3 (metric)"},
        {15, {}, L"Grafikelement B", L"Grafikelement"},
        {12, {}, L"Sonstiges Element B", L"Sonstiges Element"},
    };
    for (const Case& c : cases) {
        DescribedElement element(c.type);
        // Each element gets all the texts, so a case passes only if its type picks the right key:
        // type 3 must show D from Diameter, but T from ThreadSize once Thread is set.
        element.texts = {{"BoxSize", "B"}, {"Diameter", "D"}, {"ThreadSize", "T"},  {"SunkSize", "S"},
                         {"InnerR", "R"},  {"BoltType", "M"}, {"BoltThread", "M3"}, {"BoltSystem", "metric"}};
        element.numbers = c.numbers;
        EXPECT_EQ(element.GetDescription(0), c.longForm) << c.type;
        EXPECT_EQ(element.GetDescription(1), c.shortForm) << c.type;
    }
}

TEST(ElementDescription, HelpElementsAndMissingProperties)
{
    DescribedElement hole(3);
    // The thread switch is set on purpose: the help flag below outranks it, and the long form then
    // shows the box size instead of the thread size.
    hole.numbers = {{"Thread", 1}};
    hole.texts = {{"BoxSize", "4 x 6"}};
    hole.SetFlags(ElementFlags::HelpElement, ElementFlags::HelpElement);
    EXPECT_EQ(hole.GetDescription(0), "Hilfselement 4 x 6");
    EXPECT_EQ(hole.GetDescription(2), "Hilfselement");
    // A key the element does not answer leaves the dimension empty.
    DescribedElement slot(11);
    EXPECT_EQ(slot.GetDescription(0), "Schlitzkreis r=");
}

TEST(ElementAttributes, EntriesOfEachKind)
{
    DescribedElement element(3);
    element.SetId(4711);
    // The text holds one of each character in question. In the attribute the ampersand, the quote
    // and the opening angle bracket are escaped, while the closing bracket stays as it is.
    element.texts = {{"Diameter", "a&\"<>"}};
    const auto identification = element.GetAttributes(AttributeKind::Identification).values;
    EXPECT_EQ(identification.at("plw.desc"), "Bohrung d=a&amp;&quot;&lt;>");
    EXPECT_EQ(identification.at("plw.short_desc"), "Bohrung");
    EXPECT_EQ(identification.at("plw.id"), "4711");
    EXPECT_EQ(identification.at("plw.scalable"), "none");
    // The element belongs to no group, so the key is left out altogether rather than written with
    // an empty value.
    EXPECT_EQ(identification.count("plw.group"), 0u);

    element.SetFlags(ElementFlags::ReverseSide, ElementFlags::ReverseSide);
    EXPECT_EQ(element.GetAttributes(AttributeKind::Visibility).values.at("plw:visible"), "back");
    // The reverse side flag from above is still set here. Depth -1 outranks it, and the element
    // becomes visible from both sides.
    element.depth = -1;
    const auto visibility = element.GetAttributes(AttributeKind::Visibility).values;
    EXPECT_EQ(visibility.at("plw:visible"), "front back");
    EXPECT_EQ(visibility.at("plw:print_element"), "0");

    EXPECT_TRUE(element.GetAttributes(AttributeKind::None).values.empty());
    EXPECT_EQ(element.GetAttributes(AttributeKind::Layer).values.at("layer"), "contour");
    DescribedElement printedItem(10);
    printedItem.SetEngraveType(EngravePrint, true);
    // The whole map is compared, not just one key, so an additional entry for this kind would fail
    // the test.
    EXPECT_EQ(printedItem.GetAttributes(AttributeKind::Layer).values,
              (std::map<wxString, wxString>{{"layer", "engraving"}}));
}

class Marker : public ElementSymbol {
public:
    // A marker has no state, so a fresh one is a complete clone. Copies of a draw info need this
    // to own a symbol apart from the original's.
    std::unique_ptr<ElementSymbol> Clone() const override { return std::make_unique<Marker>(); }
};

// Places itself by a translation only and attaches a symbol.
class PlacedElement : public TestElement {
public:
    // The offset of 9 differs from the position the test sets, so the result shows which of the
    // two placements was used.
    Halvorn::Placement GetDeformation() const override { return Halvorn::Placement(Halvorn::Vector(9, 9)); }
    // The drawing type is recorded to show that the caller's value arrives here unchanged; the
    // member is mutable because this method is const.
    std::unique_ptr<ElementSymbol> GetSymbol(std::int32_t drawingType) const override
    {
        lastDrawingType = drawingType;
        return std::make_unique<Marker>();
    }
    mutable std::int32_t lastDrawingType = -1;
};

TEST(ElementDrawInfo, ClassPlacementInDrawingsAndPositionInTechnicalDrawings)
{
    PlacedElement element;
    // Positions are given in thousandths of the drawing's unit and angles in thousandths of a
    // degree: this is (2, 3) turned by 90 degrees.
    element.SetPosition({2000, 3000});
    element.SetAngle(90000);
    const ElementDrawInfo info = element.GetDrawInfo(0, 3);
    // The 9 comes from the overridden GetDeformation(); the element's own position would have
    // given 2.
    EXPECT_EQ(info.deformation.Translation().x, 9);
    EXPECT_EQ(info.groupDepth, 0);
    EXPECT_NE(info.symbol, nullptr);
    EXPECT_EQ(element.lastDrawingType, 3);
    EXPECT_EQ(info.shape.surfaces.size(), 1u);

    const ElementDrawInfo technical = element.GetTechnicalDrawInfo(0, 5);
    // Depth -1 marks the technical drawing's info, whereas the ordinary one above has 0 for the
    // same element outside a group.
    EXPECT_EQ(technical.groupDepth, -1);
    // The technical drawing ignores GetDeformation() and uses position and angle. Turned by 90
    // degrees, (1, 0) becomes (0, 1), and moving it by (2, 3) gives (2, 4).
    const Halvorn::Vector moved = technical.deformation.Apply({1, 0});
    EXPECT_NEAR(moved.x, 2, 1e-9);
    EXPECT_NEAR(moved.y, 4, 1e-9);

    // Minting joins the draw info and the attributes of the requested kind in one entry, and a
    // single element gives exactly one.
    const MintingList minted = element.Mint(0, 3, AttributeKind::Identification);
    ASSERT_EQ(minted.size(), 1u);
    EXPECT_NE(minted[0].drawInfo.symbol, nullptr);
    EXPECT_EQ(minted[0].attributes.values.at("plw.short_desc"), "Bohrung");
    // Copies carry a symbol of their own.
    const ElementDrawInfo copy = info;
    EXPECT_NE(copy.symbol, nullptr);
    EXPECT_NE(copy.symbol.get(), info.symbol.get());
}

// The snap points of a kind, in list order.
std::vector<P> OfKind(const Element& element, std::int32_t kind)
{
    // Offsets are relative to the element's position but already include its angle, as the
    // rectangle test below shows.
    std::vector<P> points;
    for (const SnapPoint& snap : element.GetSnapPoints())
        if (snap.kind == kind)
            points.push_back(snap.offset);
    return points;
}

TEST(SnapPoints, RectangleVerticesTurnWithTheElementAndTheBoxIsAxisParallel)
{
    TestElement element;
    element.Update();
    // The path's start comes again as its last vertex; box corners follow.
    const std::vector<P> vertices = OfKind(element, SnapKind::Vertex);
    // Four vertices from the path and four corners from the box. The later checks rely on this
    // split when they take the last four as the corners.
    ASSERT_EQ(vertices.size(), 8u);
    EXPECT_EQ(vertices[0], P(3000, -2000));
    EXPECT_EQ(element.GetSnapPoints().back(), (SnapPoint{SnapKind::ReferencePoint, {0, 0}, SnapSide::Right}));
    EXPECT_EQ(std::vector<P>(vertices.end() - 4, vertices.end()),
              (std::vector<P>{{-1000, -2000}, {3000, 4000}, {-1000, 4000}, {3000, -2000}}));
    // The middles follow from the box limits: x runs from -1000 to 3000 with its middle at 1000, y
    // from -2000 to 4000 with its middle also at 1000.
    EXPECT_EQ(OfKind(element, SnapKind::SideMiddle),
              (std::vector<P>{{-1000, 1000}, {1000, -2000}, {1000, 4000}, {3000, 1000}}));

    element.SetAngle(90000);
    element.Update();
    const std::vector<P> turned = OfKind(element, SnapKind::Vertex);
    // A turn by 90 degrees maps (x, y) to (-y, x), so the first vertex (3000, -2000) becomes
    // (2000, 3000). The box is then taken anew around the turned shape, x from -4000 to 2000 and y
    // from -1000 to 3000.
    EXPECT_EQ(turned[0], P(2000, 3000));
    EXPECT_EQ(std::vector<P>(turned.end() - 4, turned.end()),
              (std::vector<P>{{-4000, -1000}, {2000, 3000}, {-4000, 3000}, {2000, -1000}}));
}

TEST(SnapPoints, ArcsAndCirclesOfferMiddleEndAndQuadrantPoints)
{
    using Halvorn::Path;
    // A quarter arc from (5, 0) to (0, 5) around the origin, back by a line.
    Path quarter(Halvorn::Vector(5, 0));
    quarter.Segments().emplace_back(Path::SeqArc({0, 5}, std::numbers::pi / 2));
    quarter.Segments().emplace_back(Path::SeqPolyline({{5, 0}}));
    TestElement arc;
    arc.surfaces = {Halvorn::BoundedSurface(quarter)};
    arc.Update();
    // The middle lies at 45 degrees on radius 5: 5 times 0.70711 is 3.53553, which is rounded to
    // 3536 thousandths.
    EXPECT_EQ(OfKind(arc, SnapKind::ArcMiddle), (std::vector<P>{{3536, 3536}}));
    // The arc covers 0 to 90 degrees with both ends included, so it offers the right and the top
    // point but neither the left nor the bottom one.
    EXPECT_EQ(OfKind(arc, SnapKind::Right), (std::vector<P>{{5000, 0}}));
    EXPECT_EQ(OfKind(arc, SnapKind::Top), (std::vector<P>{{0, 5000}}));
    EXPECT_TRUE(OfKind(arc, SnapKind::Left).empty());
    EXPECT_TRUE(OfKind(arc, SnapKind::Bottom).empty());

    TestElement circle;
    circle.surfaces = {Halvorn::BoundedSurface(Path(Halvorn::Circle({0, 0}, {2, 0}, Halvorn::Direction::Positive)))};
    circle.Update();
    EXPECT_EQ(OfKind(circle, SnapKind::Right), (std::vector<P>{{2000, 0}}));
    EXPECT_EQ(OfKind(circle, SnapKind::Left), (std::vector<P>{{-2000, 0}}));
    EXPECT_EQ(OfKind(circle, SnapKind::Top), (std::vector<P>{{0, 2000}}));
    EXPECT_EQ(OfKind(circle, SnapKind::Bottom), (std::vector<P>{{0, -2000}}));
    // A full circle is an arc that starts and ends at (2, 0), so its middle lies half a turn
    // further on, at the same place as the left point.
    EXPECT_EQ(OfKind(circle, SnapKind::ArcMiddle), (std::vector<P>{{-2000, 0}}));
}

TEST(SnapPoints, WithoutBoundedSurfacesOnlyTheBoxAndTheReferencePoint)
{
    const auto panel = MakePanel();
    panel->SetOrigin({700, 800});
    struct Case {
        std::int32_t type;
        bool withPanel;
        std::size_t count;
    } cases[] = {{3, true, 9}, {2, true, 11}, {2, false, 10}};
    // The box gives four corners and four side middles, and the reference point makes nine. Type 2
    // has one more point of its own, and another at the panel's origin if there is a panel.
    for (const Case& c : cases) {
        TestElement element(c.withPanel ? std::weak_ptr<Platte>(panel) : std::weak_ptr<Platte>(), c.type);
        // The box points remain although the surfaces are gone.
        element.surfaces.clear();
        element.Update();
        EXPECT_EQ(element.GetSnapPoints().size(), c.count) << c.type;
        if (c.count == 11) {
            EXPECT_EQ(element.GetSnapPoints()[9], (SnapPoint{SnapKind::ReferencePoint, {700, 800}, SnapSide::Right}));
        }
    }
}

TEST(SnapPoints, SearchFindsThePointOfTheElementAtItsPosition)
{
    TestElement element;
    element.SetPosition({10000, 10000});
    element.Update();
    SnapSearch search;
    // The query lies 100 to the right of the vertex with offset (3000, 4000), which the position
    // moves to (13000, 14000).
    search.Init({13100, 14000}, 500);
    VisitSnapPoints(search, element);
    EXPECT_EQ(search.bestPoint, P(13000, 14000));
    EXPECT_EQ(search.bestKind, SnapKind::Vertex);
    // The two references are opposite corners of the box at the element's position: 10000 plus
    // (-1000, -2000), and 10000 plus (3000, 4000).
    EXPECT_EQ(search.firstReference, P(9000, 8000));
    EXPECT_EQ(search.secondReference, P(13000, 14000));
    // The reference point is favoured.
    search.Init({10300, 10000}, 500);
    VisitSnapPoints(search, element);
    // The hit is the element's own position, 300 away from the query; Init() has discarded the
    // vertex found before.
    EXPECT_EQ(search.bestKind, SnapKind::ReferencePoint);
}

} // namespace
