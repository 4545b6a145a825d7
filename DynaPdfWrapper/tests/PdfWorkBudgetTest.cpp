// The work budget of a render: every construct spends steps for each thing
// it draws, a render stops where its budget ends and names the limit, and
// pages of constructs that draw far more than their bytes are refused at
// their preview while a page of two million content objects is read.
#include "WorkPdfs.h"

#include "Drawing/PdfDocument.h"
#include "Drawing/PdfInstance.h"
#include "DynaPdfWrapper/PdfPageArea.h"
#include "DynaPdfWrapper/PdfPreview.h"
#include "DynaPdfWrapper/PdfWorkBudget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace Halvorn;

namespace {

PdfDocument Document(const std::vector<std::uint8_t>& bytes)
{
    return PdfDocument::Load(MakePdfBuffer(bytes), bytes.size());
}

// The steps a render of the page at 200 x 200 pixels spends.
std::uint64_t Steps(const std::vector<std::uint8_t>& bytes)
{
    DynaPDFInstance instance;
    OpenPdfDocument(instance, Document(bytes), false);
    PdfWorkBudget budget(UINT64_MAX / 2);
    RenderPdfPageArea(instance, {200, 200}, Rect<long, 0u>({0, 0}, {200, 200}), 1, nullptr, &budget);
    return budget.Spent();
}

const char* const Refusal = "Die PDF-Datei lässt sich nicht darstellen: ihre Seite braucht mehr als %llu "
                            "Zeichenschritte (gelesene Inhaltsbytes, Pfadstücke, Zeichen, Musterzellen, "
                            "Schattierungspunkte, Bildzeilen).";

wxString RefusalNaming(std::uint64_t limit)
{
    return wxString::Format(wxString::FromUTF8(Refusal), static_cast<unsigned long long>(limit));
}

} // namespace

// Four times as much of each construct spends at least a step more for each
// thing it adds; what the raster output draws without reading more of the
// file (shaded pixels, glyphs from its cache) that beyond three steps for
// each byte the larger file has more, so that reading its bytes alone does
// not meet the bar, and a glyph from the cache as much as the state saved
// for it and a glyph drawn (24 of their 32 steps).
TEST(PdfWorkBudget, EveryConstructSpendsForWhatItDraws)
{
    const struct {
        const char* name;
        std::function<std::vector<std::uint8_t>(int)> page;
        int things;
        bool beyondItsBytes = false;
        std::uint64_t perThing = 1;
    } cases[] = {
        {"content objects", [](int n) { return WorkTest::ContentObjects(n); }, 2000},
        {"path segments", [](int n) { return WorkTest::PathSegments(n); }, 500},
        {"Type 3 glyphs", [](int n) { return WorkTest::Type3Glyphs(n, 1); }, 100},
        {"forms drawn", [](int n) { return WorkTest::FormDrawings(n); }, 100},
        {"annotations", [](int n) { return WorkTest::Annotations(n); }, 20},
        {"soft masks", [](int n) { return WorkTest::SoftMasks(n); }, 20},
        // Cells 20 / 10 points square: 100 and 400 of them.
        {"pattern cells", [](int n) { return WorkTest::TilingStep(200.0 / (n == 100 ? 10 : 20)); }, 100},
        // 200 x 200 samples, each evaluating n and 4n operators.
        {"shading samples", [](int n) { return WorkTest::FunctionShading(n); }, 40},
        // Lattices of 11 x 11 and 21 x 21 vertices: 200 and 800 triangles.
        {"mesh triangles", [](int n) { return WorkTest::LatticeMesh(n == 200 ? 11 : 21, n == 200 ? 11 : 21); }, 200},
        {"image rows", [](int n) { return WorkTest::ImageRows(n); }, 300},
        // Squares of 50 and 100 points: 2,500 and 10,000 pixels shaded.
        {"radial shading pixels", [](int n) { return WorkTest::RadialShading(n); }, 2500, true},
        {"axial shading pixels", [](int n) { return WorkTest::AxialShading(n); }, 2500, true},
        {"parameterised mesh pixels", [](int n) { return WorkTest::ParameterisedMesh(n); }, 2500, true},
        {"parameterised patch pixels", [](int n) { return WorkTest::ParameterisedPatches(n); }, 2500, true},
        {"cached Type 3 glyphs", [](int n) { return WorkTest::CachedType3Glyphs(n); }, 200, true, 24},
    };
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> small = c.page(c.things), large = c.page(4 * c.things);
        const std::uint64_t some = Steps(small);
        const std::uint64_t more = Steps(large);
        const std::uint64_t bytes = c.beyondItsBytes ? 3u * (large.size() - small.size()) : 0u;
        EXPECT_GE(more, some + bytes + 3u * static_cast<std::uint64_t>(c.things) * c.perThing) << c.name;
    }
}

// A render stops where its budget ends, at any depth of what draws what
// (forms drawing the next twice 24 levels deep, soft masks whose groups set
// the next twice 24 levels deep), and says so naming the limit.
TEST(PdfWorkBudget, ARenderStopsWhereItsBudgetEnds)
{
    const struct {
        const char* name;
        std::vector<std::uint8_t> page;
    } cases[] = {
        {"nested forms", WorkTest::NestedForms(24)},
        {"soft mask chain", WorkTest::SoftMaskChain(24)},
        {"Type 3 glyphs drawing forms", WorkTest::Type3Glyphs(100, 20)},
    };
    for (const auto& c : cases) {
        DynaPDFInstance instance;
        OpenPdfDocument(instance, Document(c.page), false);
        PdfWorkBudget budget(100000);
        try {
            RenderPdfPageArea(instance, {200, 200}, Rect<long, 0u>({0, 0}, {200, 200}), 1, nullptr, &budget);
            ADD_FAILURE() << c.name << ": rendered";
        } catch (const PdfWorkLimitError& error) {
            EXPECT_EQ(error.Message(), RefusalNaming(100000)) << c.name;
        }
        EXPECT_TRUE(budget.Exhausted()) << c.name;
        EXPECT_LE(budget.Spent(), 100000u) << c.name;
    }
}

// Pages made by the test at the size that held a renderer for seconds or
// minutes are refused at their preview, a page of two million content
// objects is read.
TEST(PdfWorkBudget, PreviewsOfHeavyPagesAreRefused)
{
    const std::vector<std::uint8_t> meshOfAMillionTriangles = WorkTest::LatticeMesh(708, 708);
    try {
        PdfPreviewSteps(Document(meshOfAMillionTriangles));
        ADD_FAILURE() << "read";
    } catch (const PdfWorkLimitError& error) {
        EXPECT_EQ(error.Message(), RefusalNaming(MaxPdfDrawingSteps));
    }
    const std::uint64_t steps = PdfPreviewSteps(Document(WorkTest::ContentObjects(2000000)));
    EXPECT_GT(steps, 2000000u);
    EXPECT_LT(steps, MaxPdfDrawingSteps);
}
