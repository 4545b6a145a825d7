// What the import makes of drawings of loose lines, of squares and of
// shapes inside shapes, in each import mode: the contours the search closes
// and leaves open, the problems, the derived elements (their kind and
// place) and the groups of the element tree, as they were before the search
// and the derivation were given their indexes.
#include "TestSettings.h"

#include "Import/DxfImportModel.h"
#include "Panel/Model/Element.h"
#include "Panel/Platte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using namespace Halvorn;

namespace {

struct ResultCase {
    const char* drawing;
    std::int32_t mode;
    // "closed open problems", then each element's "type@x,y" (micrometres)
    // in their order in the panel; for more than 16 elements, per kind in
    // the order of its first element "type*count" with the least and the
    // greatest place and the sum of the places.
    const char* found;
    // The element tree below its root: "category:children" of each category
    // group, the sizes of its description groups in brackets; "outline" for
    // the outline, which is no group.
    const char* tree;
};

std::string Found(const DxfImportModel& model)
{
    std::ostringstream out;
    out << model.ClosedContours.size() << " " << model.OpenPaths.size() << " " << model.Problems.size();
    std::vector<const PWCore::Element*> elements;
    for (const PWCore::Element* e = model.PreviewPanel->GetFirstElement(); e != nullptr; e = e->GetNext())
        elements.push_back(e);
    if (elements.size() <= 16) {
        for (const PWCore::Element* e : elements)
            out << " " << e->GetType() << "@" << e->GetPosition().x << "," << e->GetPosition().y;
        return out.str();
    }
    std::vector<std::uint32_t> kinds;
    for (const PWCore::Element* e : elements)
        if (std::find(kinds.begin(), kinds.end(), e->GetType()) == kinds.end())
            kinds.push_back(e->GetType());
    for (const std::uint32_t kind : kinds) {
        long count = 0, minX = 0, minY = 0, maxX = 0, maxY = 0, sumX = 0, sumY = 0;
        for (const PWCore::Element* e : elements) {
            if (e->GetType() != kind)
                continue;
            const long x = e->GetPosition().x;
            const long y = e->GetPosition().y;
            minX = count == 0 ? x : std::min(minX, x);
            minY = count == 0 ? y : std::min(minY, y);
            maxX = count == 0 ? x : std::max(maxX, x);
            maxY = count == 0 ? y : std::max(maxY, y);
            sumX += x;
            sumY += y;
            ++count;
        }
        out << " " << kind << "*" << count << " " << minX << "," << minY << ".." << maxX << "," << maxY << " sum "
            << sumX << "," << sumY;
    }
    return out.str();
}

std::string Tree(const ElementTree& tree)
{
    std::ostringstream out;
    for (const ElementTree::Node* group : tree.Root()->children) {
        if (group->value.kind != CategoryGroupKind) {
            out << "outline ";
            continue;
        }
        out << group->value.category << ":" << group->children.size();
        std::vector<std::size_t> sizes;
        for (const ElementTree::Node* child : group->children)
            if (child->value.kind == DescriptionGroupKind)
                sizes.push_back(child->children.size());
        if (!sizes.empty()) {
            out << "[";
            for (std::size_t i = 0; i < sizes.size(); ++i)
                out << (i ? " " : "") << sizes[i];
            out << "]";
        }
        out << " ";
    }
    return out.str();
}

class ImportResultsTest : public testing::TestWithParam<ResultCase> {};

TEST_P(ImportResultsTest, TheImportFindsWhatItFoundBefore)
{
    const ResultCase& c = GetParam();
    DxfImportModel model(PanelTest::TestSettings(), DefaultImportOptions(), ImportPanelOptions{}, false);
    model.Options.ImportMode = c.mode;
    model.LoadFile(wxString::FromUTF8(std::string(PW_TEST_DATA_DIR) + "/" + c.drawing));
    model.Run();
    model.Elements.GroupByDescription();
    EXPECT_EQ(Found(model), c.found);
    EXPECT_EQ(Tree(model.Elements), c.tree);
}

// The drawings (panel/tests/Import/data/results-*.dxf):
// - loose lines: 12 x 7 lone lines 3.25 mm by 2.5 mm apart, a zig-zag chain
//   of five, a 6 x 4 mm rectangle of four loose sides whose corners miss by
//   up to 0.04 mm, and a centre cross, shuffled;
// - squares: 9 x 5 closed 4 mm squares 7 mm by 6 mm apart, two of them
//   drawn twice, and one of loose sides;
// - nested: a 120 x 80 mm outline of loose sides holding five 3.2 mm
//   holes, a 12 mm square with a circle (a pocket), a 30 x 20 mm rectangle
//   holding a circle and a small rectangle, two overlapping circles, a
//   triangle, an open arc and a centre cross.
INSTANTIATE_TEST_SUITE_P(
    Drawings, ImportResultsTest,
    testing::Values(
        ResultCase{"results-loose-lines.dxf", 0,
                   "1 85 0 2*1 0,0..0,0 sum 0,0 8*87 -49250,-9875..23000,5125 sum -2585000,-217550",
                   "outline 7:4[84] "},
        ResultCase{"results-loose-lines.dxf", 2,
                   "1 85 0 13*1 53000,12015..53000,12015 sum 53000,12015 8*87 750,125..73000,15125 sum 1765000,652450",
                   "5:1 7:4[84] "},
        ResultCase{"results-squares.dxf", 0, "48 0 0 2@0,0", "outline "},
        ResultCase{"results-squares.dxf", 2, "48 0 0 4*46 2000,2000..71000,26000 sum 1421000,632000", "3:1[46] "},
        ResultCase{"results-nested.dxf", 0,
                   "14 1 0 2@0,0 5@26000,26000 13@55000,50000 13@90000,58000 3@5000,5000 3@115000,5000 3@5000,75000 "
                   "3@115000,75000 3@60000,7500 3@90000,20000 3@95000,20000 8@13000,40000 8@13000,40250 "
                   "8@99977,70987",
                   "outline 4:1 5:2 1:2[5 2] 7:3 "},
        ResultCase{"results-nested.dxf", 1, "14 1 0 2@0,0 8@13000,40000 8@13000,40250 8@99977,70987", "outline 7:3 "},
        ResultCase{"results-nested.dxf", 2,
                   "14 1 1 13@60000,40000 3@26000,26000 4@46000,45500 3@55000,50000 8@13000,40000 8@13000,40250 "
                   "8@99977,70987 8@90000,20000 8@95000,20000",
                   "5:1 1:2 3:1 7:3 9:1[2] "}));

} // namespace
