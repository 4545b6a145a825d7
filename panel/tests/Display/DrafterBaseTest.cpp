// The drafter base: layers and their fixed order, repeated results and
// Clear, the sorting rules, surface colours, printables, symbols, style
// overrides and the base errors.
#include "DraftInfos.h"

#include "Display/Drafter2dNatural.h"
#include "Display/Drafter2dParametric.h"
#include "Display/Drafter2dTechnical.h"
#include "Panel/Model/DrawingSymbol.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace DraftTest;
using namespace Halvorn::PWCore::DisplayFlagBits;

namespace {

// A printed element whose graphic holds a page picture of 10 × 10. The picture has to be there:
// without it GetResult throws, as the last test in this suite shows. The graphic is also what
// sends the element to the PDF prints instead of the plain ones.
PWCore::ElementDrawInfo PdfPrint()
{
    PWCore::ElementDrawInfo info = Info(0, Printed);
    PWCore::DecorationGraphic graphic;
    graphic.image.emplace(PdfBuffers::PdfDocument{}, 1, Rect<double, 0u>({0, 0}, {10, 10}), Transformation());
    info.decoration = graphic;
    return info;
}

// One element of every layer, named after it.
struct Layered {
    // Becomes the attribute text, through which Names reports the element's place in the result.
    const char* name;
    PWCore::ElementDrawInfo info;
};

// The list is not in drawing order: the through element comes first but is drawn last of the nine,
// and milled500 arrives before milled100. A result in order of arrival would therefore fail the
// layer test.
std::vector<Layered> OneOfEachLayer()
{
    std::vector<Layered> elements;
    elements.push_back({"through", Info(-1)});
    elements.push_back({"milled500", Info(500)});
    elements.push_back({"reverse", Info(200, 0, 1)});
    elements.push_back({"engraving", Info(100, Engraved)});
    elements.push_back({"print", Info(0, Printed)});
    elements.push_back({"pdf", PdfPrint()});
    elements.push_back({"after", Info(300, MilledAfterwards)});
    elements.push_back({"help", Info(0, HelpElement)});
    elements.push_back({"milled100", Info(100)});
    return elements;
}

// Counts the reference crosses, one item per cross, in the pair that closes the result. That pair
// is known by its "layer" value; an empty result, or one that ends with another pair, counts as 0.
// The check for an empty result has to come first, as back() needs an element.
std::size_t CrossCount(const DraftedDrawings& result)
{
    if (result.empty() || !result.back().second.values.count("layer"))
        return 0;
    return result.back().first.items.size();
}

TEST(DrafterBaseTest, LayersComeInTheirFixedOrder)
{
    Drafter2dNatural drafter;
    // The infos can be moved out because the list is a temporary of this loop and lives until the
    // loop ends.
    for (Layered& element : OneOfEachLayer())
        drafter.Put(std::move(element.info), Named(element.name));
    // Put after all the elements and still first in the result, so the place of the outline does
    // not depend on when it arrives.
    drafter.PutBorder(OutlineInfo(), Named("outline"));

    const DraftedDrawings result = Result(drafter);
    // Twelve pairs: the nine elements between two entries of the outline, then the crosses. Milled
    // elements go by depth, 100 before 500.
    const std::vector<std::string> expected{"outline",   "help",    "pdf",   "print",   "engraving", "milled100",
                                            "milled500", "reverse", "after", "through", "outline",   "crosses"};
    EXPECT_EQ(Names(result), expected);
    EXPECT_EQ(CrossCount(result), 9u) << "every element put gets a cross, the outline none";
    ASSERT_EQ(result.back().second.values.size(), 1u);
    EXPECT_EQ(result.back().second.values.at("layer"), "reference_cross");
    EXPECT_TRUE(result.back().second.text.empty());

    // The outline on top: the body again as a dashed hairline without fill.
    const FancyPath& body = Get<FancyPath>(result.front().first.items.front());
    // Index 10 is the outline's second entry, after its first one and the nine elements.
    const FancyPath& top = Get<FancyPath>(result[10].first.items.front());
    EXPECT_EQ(body.style, (FancyPath::Style{0, 0, StyleColour(0, 0, 0, 255), StyleColour(235, 235, 235, 255), -2.0}));
    EXPECT_EQ(top.style, (FancyPath::Style{1, 1, body.style.LineColor, body.style.FillColor, -1.0}));
    // The PDF print: its picture on the panel colour, placed by the element.
    const auto& picture = Get<Printable<PdfImage>>(result[2].first.items.front());
    // The outline was given no decoration, and the print then carries white, not the 235 grey that
    // fills the outline itself.
    EXPECT_EQ(picture.color, (std::array<std::uint8_t, 3>{255, 255, 255}));
}

TEST(DrafterBaseTest, ResultRepeatsUntilClearEmptiesIt)
{
    // The outline, a through hole and a printed graphic.
    Drafter2dNatural drafter;
    drafter.PutBorder(OutlineInfo(), Named("outline"));
    drafter.Put(Info(-1, 0, 0, {Disc(3)}, {20, 20}), Named("hole"));
    drafter.Put(PdfPrint(), Named("graphic"));

    const DraftedDrawings first = Result(drafter);
    EXPECT_EQ(Names(first), (std::vector<std::string>{"outline", "graphic", "hole", "outline", "crosses"}));
    // Asking again must give the same drawings, so building a result may not use up what was put.
    // Summary holds the texts, item kinds and styles but no positions, which is why the
    // translation is checked separately.
    EXPECT_EQ(Summary(Result(drafter)), Summary(first));
    EXPECT_EQ(first[2].first.transformation.Translation(), P(20, 20));
    EXPECT_EQ(drafter.GetDrawings().size(), first.size());

    // Clear drops the outline along with the elements: one new element afterwards gives its own
    // pair and the crosses, with no outline around it. The drafter itself stays usable.
    drafter.Clear();
    EXPECT_TRUE(Result(drafter).empty());
    drafter.Put(Info(-1), Named("again"));
    EXPECT_EQ(Names(Result(drafter)), (std::vector<std::string>{"again", "crosses"}));
}

TEST(DrafterBaseTest, SortingRulesTakeTheFirstThatApplies)
{
    // Every layer gets one marker; the element put last lands right after
    // the marker of its layer.
    struct Case {
        const char* what;
        PWCore::ElementDrawInfo info;
        const char* layer;
    };
    // The rows show which rule wins when several fit. Help goes before printed and before the
    // side, and printed before the side. Engraving goes before milled afterwards but holds for the
    // front alone: on the back an engraving falls to the reverse layer, while an element milled
    // afterwards stays in its own.
    std::vector<Case> cases;
    cases.push_back({"engraved, milled afterwards", Info(100, Engraved | MilledAfterwards), "engraving"});
    cases.push_back({"engraved on the back", Info(100, Engraved, 1), "reverse"});
    cases.push_back({"milled afterwards on the back", Info(100, MilledAfterwards, 1), "after"});
    cases.push_back({"printed on the back", Info(0, Printed, 1), "print"});
    cases.push_back({"help on the back", Info(0, HelpElement | Printed, 1), "help"});
    // A depth of -5 sorts as through, just like -1.
    cases.push_back({"through", Info(-5), "through"});
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drafter2dNatural drafter;
        for (Layered& element : OneOfEachLayer())
            drafter.Put(std::move(element.info), Named(element.name));
        drafter.Put(std::move(c.info), Named("case"));
        const std::vector<std::string> names = Names(Result(drafter));
        const auto found = std::find(names.begin(), names.end(), "case");
        ASSERT_NE(found, names.end());
        // Needed before stepping back by one, since the marker is read from the entry in front of
        // the case.
        ASSERT_NE(found, names.begin());
        EXPECT_EQ(*(found - 1), c.layer);
    }
}

TEST(DrafterBaseTest, ElementPutTwiceIsDrawnTwice)
{
    Drafter2dNatural drafter;
    // The drafter gets the very same info and name both times. Equal elements are not merged, and
    // each has its own cross.
    const PWCore::ElementDrawInfo hole = Info(-1);
    drafter.Put(hole, Named("hole"));
    drafter.Put(hole, Named("hole"));
    const DraftedDrawings result = Result(drafter);
    EXPECT_EQ(Names(result), (std::vector<std::string>{"hole", "hole", "crosses"}));
    EXPECT_EQ(CrossCount(result), 2u);
}

TEST(DrafterBaseTest, PutCopiesTheCallersAttributes)
{
    Drafter2dNatural drafter;
    PWCore::Attributes attributes = Named("hole");
    attributes.values["name"] = "H1";
    drafter.Put(Info(-1), attributes);
    // The changes touch an existing value, the number of values and the text, so each of them
    // would show if the drafter still looked at the caller's object. Comparing the whole map below
    // also catches the added entry.
    attributes.values["name"] = "changed";
    attributes.values["extra"] = "x";
    attributes.text = "changed";
    const DraftedDrawings result = Result(drafter);
    ASSERT_EQ(Names(result), (std::vector<std::string>{"hole", "crosses"}));
    EXPECT_EQ(result.front().second.values, (std::map<wxString, wxString>{{"name", "H1"}}));
}

TEST(DrafterBaseTest, HiddenHelpAndPrintsFollowTheirSwitches)
{
    DraftOptions options;
    options.drawHelpElements = false;
    options.drawPrints = false;
    Drafter2dNatural drafter(options);
    drafter.Put(Info(0, HelpElement), Named("help"));
    PWCore::ElementDrawInfo print = Info(-1, Printed);
    // Without an edge the print would have nothing left to draw once its surface is left out.
    print.shape.front = PWCore::LinearEdge(0, PWCore::EdgeContours::Outer, 500, 0, 0.5);
    drafter.Put(std::move(print), Named("print"));

    const DraftedDrawings result = Result(drafter);
    // The help element only keeps its cross; the print is sorted as a
    // through cut, its surface left out and its edge (fill and outline) kept.
    EXPECT_EQ(Names(result), (std::vector<std::string>{"print", "crosses"}));
    EXPECT_EQ(CrossCount(result), 2u);
    ASSERT_EQ(result[0].first.items.size(), 2u);
    for (const DrawingItem& item : result[0].first.items)
        EXPECT_EQ(DrawingItemKind(item), 1);
}

TEST(DrafterBaseTest, ColourListRepeatsOverTheSurfaces)
{
    Drafter2dNatural drafter;
    // Three surfaces share two colours: surface i takes entry i modulo 2, so the third one, with i
    // = 2, is back at the first colour.
    PWCore::ElementDrawInfo info = Info(0, 0, 0, {Disc(1), Disc(2), Disc(3)});
    info.decoration = std::vector<std::uint64_t>{0xFF102030u, 0xFF405060u}; // alpha, red, green, blue
    drafter.Put(std::move(info), Named("pocket"));
    const std::vector<FancyPath> paths = Paths(Result(drafter).front().first);
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[0].style.FillColor, StyleColour(0x10, 0x20, 0x30, 0xFF));
    EXPECT_EQ(paths[1].style.FillColor, StyleColour(0x40, 0x50, 0x60, 0xFF));
    EXPECT_EQ(paths[2].style.FillColor, StyleColour(0x10, 0x20, 0x30, 0xFF));
}

TEST(DrafterBaseTest, PrintedSurfacesCarryThePrintValues)
{
    struct Case {
        std::int32_t bits;
        bool copyingBorder;
        std::array<std::uint8_t, 3> colour;
        // White counts as transparent in a print unless PrintWhite is set, and againstWhite goes
        // with WhiteUnderprint.
        bool whiteTransparent, againstWhite;
    };
    const Case cases[] = {
        {Printed, true, {0x12, 0x34, 0x56}, true, false},
        {Printed, false, {255, 255, 255}, true, false},
        {Printed | WhiteUnderprint, true, {255, 255, 255}, true, true},
        {Printed | PrintWhite, true, {0x12, 0x34, 0x56}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        DraftOptions options;
        // The opacity comes from the drafter's options and not from the element, so the same 0.25
        // is expected in each row.
        options.printOpacity = 0.25;
        Drafter2dNatural drafter(options);
        PWCore::ElementDrawInfo outline = OutlineInfo();
        outline.decoration = std::uint32_t{0xFF123456u};
        if (c.copyingBorder)
            drafter.PutBorder(outline, Named("outline"));
        else
            drafter.PutBorder(std::move(outline), Named("outline"));
        drafter.Put(Info(0, c.bits), Named("print"));
        const DraftedDrawings result = Result(drafter);
        // Index 1 lies between the outline's first entry and its second one on top. The name is
        // checked first because the item read next must be a printed path.
        ASSERT_EQ(Names(result)[1], "print");
        const auto& printed = Get<Printable<FancyPath>>(result[1].first.items.front());
        EXPECT_EQ(printed.color, c.colour);
        EXPECT_DOUBLE_EQ(printed.opacity, 0.25);
        EXPECT_EQ(printed.whiteTransparent, c.whiteTransparent);
        EXPECT_EQ(printed.againstWhite, c.againstWhite);
    }
}

TEST(DrafterBaseTest, SymbolsAddTheirStyledPaths)
{
    // Two styled paths with a label between them. The Paths helper passes over labels, so the
    // natural drafter is judged by its paths, while the item count of the technical one takes in
    // all three.
    Drawing symbol;
    symbol.Append(
        FancyPath({Path(Rect<double, 0u>({0, 0}, {1, 1}))}, FancyPath::Style{0, 0, 1, 2, 0.1}, Transformation()));
    symbol.Append(GraphicalLabel{});
    symbol.Append(
        FancyPath({Path(Rect<double, 0u>({0, 0}, {2, 2}))}, FancyPath::Style{2, 1, 1, 2, 0.1}, Transformation()));

    // An unknown symbol kind is passed over.
    struct OtherSymbol : PWCore::ElementSymbol {
        // Returns its own type, so a clone is still a kind of symbol that the drafters do not
        // know.
        std::unique_ptr<PWCore::ElementSymbol> Clone() const override { return std::make_unique<OtherSymbol>(); }
    };
    struct Case {
        std::int32_t side;
        bool known;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> styles; // line and fill style of the added paths
        std::size_t technicalItems;
    };
    // On the front both styles come through as given. On the back the path with {0, 0} becomes {1,
    // 2}, and the one with {2, 1} stays. The technical count is the element's own surface plus the
    // symbol's three items, 1 + 3 = 4, or the surface alone when the symbol is unknown.
    const Case cases[] = {{0, true, {{0, 0}, {2, 1}}, 4}, {1, true, {{1, 2}, {2, 1}}, 4}, {0, false, {}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        PWCore::ElementDrawInfo info = Info(-1, 0, c.side);
        if (c.known)
            info.symbol = std::make_unique<PWCore::DrawingSymbol>(symbol);
        else
            info.symbol = std::make_unique<OtherSymbol>();
        Drafter2dNatural natural;
        // Passed without a move, because the same info goes to the technical drafter below; that
        // second Put may move it as the last use.
        natural.Put(info, Named("hole"));
        const std::vector<FancyPath> paths = Paths(Result(natural).front().first);
        // The first path is the element's own surface, which is why the added ones are read from i
        // + 1.
        ASSERT_EQ(paths.size(), 1 + c.styles.size());
        for (std::size_t i = 0; i < c.styles.size(); ++i) {
            EXPECT_EQ(paths[i + 1].style.LineStyle, c.styles[i].first);
            EXPECT_EQ(paths[i + 1].style.FillStyle, c.styles[i].second);
        }
        // The base copies the whole symbol drawing, labels included.
        Drafter2dTechnical technical;
        technical.Put(std::move(info), Named("hole"));
        EXPECT_EQ(Result(technical).front().first.items.size(), c.technicalItems);
    }
}

TEST(DrafterBaseTest, OverridesReplaceOnlyWhatTheySet)
{
    // The style for areas from a drafter without overrides, used as the expected value for
    // whatever an override leaves unset.
    const FancyPath::Style table = Drafter2dNatural().GetStyle(StyleType::Area);
    struct Case {
        const char* what;
        FancyPath::Style override;
        FancyPath::Style expected;
    };
    // Alpha 0 marks a colour as unset. In the first row the line style 5 and the fill style 3 work
    // the same way: the table's values are expected in their place, and the width 0.7 is all that
    // is taken over.
    const std::uint32_t none = StyleColour(255, 255, 255, 0);
    const Case cases[] = {
        {"only the width",
         {5, 3, none, none, 0.7},
         {table.LineStyle, table.FillStyle, table.LineColor, StyleColour(235, 235, 235, 255), 0.7}},
        {"everything",
         {1, 2, StyleColour(1, 2, 3, 255), StyleColour(4, 5, 6, 255), 0.3},
         {1, 2, StyleColour(1, 2, 3, 255), StyleColour(4, 5, 6, 255), 0.3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drafter2dNatural drafter;
        drafter.SetStyleOverride(StyleType::Area, c.override);
        // The outline is overridden as well, so its width can be checked at index 0, while the
        // crosses at index 3 must keep -1.
        drafter.SetStyleOverride(StyleType::PanelOutline, c.override);
        drafter.PutBorder(OutlineInfo(), Named("outline"));
        drafter.Put(Info(0), Named("pocket"));
        const DraftedDrawings result = Result(drafter);
        ASSERT_EQ(Names(result), (std::vector<std::string>{"outline", "pocket", "outline", "crosses"}));
        EXPECT_EQ(Get<FancyPath>(result[1].first.items.front()).style, c.expected);
        EXPECT_DOUBLE_EQ(Get<FancyPath>(result[0].first.items.front()).style.lineWidth, c.override.lineWidth);
        // Reference crosses keep their own style.
        EXPECT_EQ(Get<FancyPath>(result[3].first.items.front()).style.lineWidth, -1.0);
    }
}

TEST(DrafterBaseTest, BaseErrorsNameWhatIsMissing)
{
    // A graphic without its page picture in the PDF prints layer.
    Drafter2dNatural natural;
    PWCore::ElementDrawInfo graphic = PdfPrint();
    // Empties the picture but leaves the graphic, so the element is still treated as a PDF print.
    std::get<PWCore::DecorationGraphic>(graphic.decoration).image.reset();
    // Put accepts the element as it is; the error comes when the result is built.
    natural.Put(std::move(graphic), Named("graphic"));
    try {
        natural.GetResult();
        FAIL() << "no error";
    } catch (const Bug& e) {
        EXPECT_EQ(e.Message(), "Expected PdfPainting but wasn't.");
    }

    try {
        // The message gives the style type as a number, and EngraveTrack is 5. The parametric
        // engrave drafter has a style for the same type, as the last check shows, so the error
        // depends on which drafter is asked.
        Drafter2dTechnical().GetStyle(StyleType::EngraveTrack);
        FAIL() << "no error";
    } catch (const Bug& e) {
        EXPECT_EQ(e.Message(), "Missing style information for StyleType 5");
    }
    EXPECT_NO_THROW(Drafter2dParametricEngrave().GetStyle(StyleType::EngraveTrack));
}

} // namespace
