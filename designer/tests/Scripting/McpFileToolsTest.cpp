// The element tools that load a file, run through the program's runner on
// panels made in the test: the page of a PDF or TIFF of several, the pixels
// of the page a call loads, a drawing in another unit than the panel's, and
// the copies of a drawing, counted by its points before a batch runs. The
// files are written by the test.
#include "McpCurrentPanel.h"
#include "McpTestServer.h"
#include "McpToolRuns.h"
#include "PdfOfObjects.h"

#include "Scripting/Facade/Frontpanel.h"
#include "Scripting/Facade/ScriptSession.h"
#include "Scripting/Tools/BatchOperations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace McpTest;
using Scripting::MCP::CallResult;

void Put16(std::string& bytes, std::uint16_t value)
{
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>(value >> 8);
}

void Put32(std::string& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((value >> shift) & 0xFF);
}

// A TIFF (little-endian, 8-bit grey, no resolution: 300 dpi to the program)
// of one image per size. An image of more than a million pixels only
// announces its size: its strip lies beyond the file, so it can be counted
// but not loaded.
std::string Tiff(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& sizes)
{
    std::string bytes = "II*";
    bytes += '\0';
    std::size_t next = bytes.size();
    Put32(bytes, 0);
    for (const auto& [width, height] : sizes) {
        const std::uint32_t pixels = width * height;
        const bool announced = pixels > 1000000;
        const auto strip = static_cast<std::uint32_t>(bytes.size());
        if (!announced)
            bytes.append(pixels, '\x60');
        if (bytes.size() % 2 != 0)
            bytes += '\0';
        const auto directory = static_cast<std::uint32_t>(bytes.size());
        for (int i = 0; i < 4; ++i)
            bytes[next + i] = static_cast<char>((directory >> (8 * i)) & 0xFF);
        const std::vector<std::pair<std::uint16_t, std::uint32_t>> tags{
            {256, width}, {257, height}, {258, 8},     {259, 1}, {262, 1}, {273, announced ? 1u << 30 : strip},
            {277, 1},     {278, height}, {279, pixels}};
        Put16(bytes, static_cast<std::uint16_t>(tags.size()));
        for (const auto& [tag, value] : tags) {
            Put16(bytes, tag);
            const bool shortValue = tag != 273 && tag != 279 && tag != 256 && tag != 257 && tag != 278;
            Put16(bytes, shortValue ? 3 : 4);
            Put32(bytes, 1);
            Put32(bytes, value);
        }
        next = bytes.size();
        Put32(bytes, 0);
    }
    return bytes;
}

// A PDF of one empty page per size in points, with its cross-reference
// table.
std::string Pdf(const std::vector<std::pair<int, int>>& pages)
{
    std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>"};
    std::string kids;
    for (std::size_t i = 0; i < pages.size(); ++i)
        kids += std::to_string(3 + i) + " 0 R ";
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>");
    for (const auto& [width, height] : pages)
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(width) + " " +
                          std::to_string(height) + "] >>");
    return PdfOfObjects(objects);
}

std::string Write(const Folder& folder, const std::string& name, const std::string& bytes)
{
    const std::string path = (folder.Path() / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// The width of the created element, rounded to hundredths of a millimetre;
// the error for a call that failed.
std::string CreatedWidth(const CallResult& result)
{
    if (result.isError || result.text.rfind("BUILD: ", 0) == 0)
        return result.text.rfind("BUILD: ", 0) == 0 ? result.text : At(result.text, "/error");
    const rapidjson::Document reply = Parsed(result.text);
    return std::to_string(std::lround(reply["created"]["width"].GetDouble() * 100));
}

// Of a file of several pages the page given is loaded, and without one the
// call fails saying how many there are; the pixels counted are those of
// the page loaded.
TEST(McpFileTools, APageOfAFileOfSeveral)
{
    const CurrentPanel current("files");
    const Folder folder;
    // 300 dots per inch: 30 pixels are 2.54 mm.
    const std::string tiff = Write(folder, "scan.tif", Tiff({{30, 10}, {60, 20}, {90, 30}}));
    const std::string large = Write(folder, "large.tif", Tiff({{30, 10}, {6000, 5000}}));
    const std::string pdf = Write(folder, "plan.pdf", Pdf({{200, 100}, {100, 50}}));
    const std::string single = Write(folder, "one.pdf", Pdf({{72, 72}}));
    const struct {
        std::string arguments;
        std::string width; // hundredths of a millimetre, or the error
    } cases[] = {
        {R"("graphPath":")" + tiff + R"(","page":2)", "508"},
        {R"("graphPath":")" + tiff + R"(","page":3)", "762"},
        {R"("graphPath":")" + tiff + "\"", "\"add_graph_file failed: PrintGraphics: " + tiff +
                                               ": the file holds 3 pages; give the page to take, 1 to 3\""},
        {R"("graphPath":")" + tiff + R"(","page":4)", "\"add_graph_file failed: PrintGraphics: " + tiff +
                                                          ": the file holds 3 pages; give the page to take, 1 to 3\""},
        {R"("graphPath":")" + pdf + R"(","page":2)", "3528"},
        {R"("graphPath":")" + pdf + "\"", "\"add_graph_file failed: PrintGraphics: " + pdf +
                                              ": the file holds 2 pages; give the page to take, 1 to 2\""},
        {R"("graphPath":")" + single + R"(","page":1)", "2540"},
        {R"("graphPath":")" + single + R"(","page":2)",
         "\"add_graph_file failed: PrintGraphics: " + single + ": the file holds one page; its page is 1\""},
        {R"("graphPath":")" + tiff + R"(","page":0)", "BUILD: INVALID_PARAMETER:page must be a whole number from 1"},
        {R"("graphPath":")" + large + R"(","page":1)", "254"},
        {R"("graphPath":")" + large + R"(","page":2)",
         "BUILD: INVALID_PARAMETER:graphPath holds a picture of 6000 x 5000 = 30000000 pixels on page 2; a call loads "
         "at most 25000000 pixels"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CreatedWidth(Tool("add_graph_file", R"({"x":50,"y":25,)" + c.arguments + "}")), c.width)
            << c.arguments;
    // A batch counts the page each of its calls loads.
    const std::string pages = Write(folder, "pages.tif", Tiff({{30, 10}, {4000, 4000}}));
    const Scripting::MCP::BatchContext batch{RunHere, nullptr, Translated, RunHere};
    const std::string operation =
        R"({"tool":"add_graph_file","args":{"x":10,"y":10,"graphPath":")" + pages + R"(","page":2}})";
    const CallResult refused =
        Scripting::MCP::HandleBatchOperations(batch, R"({"operations":[)" + operation + "," + operation + "]}");
    EXPECT_EQ(refused.errorCode, "INVALID_PARAMETER") << refused.text;
    EXPECT_NE(refused.text.find("The operations load pictures of 32000000 pixels; a batch loads at most 25000000"),
              std::string::npos)
        << refused.text;
}

// A DXF drawing is read in the unit it gives: one larger than the panel is
// refused with both sizes, and a drawing that cannot be read says why.
TEST(McpFileTools, ADrawingLargerThanThePanelIsRefusedWithItsSize)
{
    const CurrentPanel current("files");
    const Folder folder;
    // A closed outline of width x 5 metres ($INSUNITS 6).
    const auto drawing = [](int width) {
        const std::string unit = "6", left = "0", right = std::to_string(width);
        return "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n" + unit +
               "\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n" + left +
               "\n20\n0\n10\n" + right + "\n20\n0\n10\n" + right + "\n20\n5\n10\n" + left +
               "\n20\n5\n0\nENDSEC\n0\nEOF\n";
    };
    const std::string metres = Write(folder, "metres.dxf", drawing(10));
    // 3 km, beyond what a drawing's shape may span.
    const std::string far = Write(folder, "far.dxf", drawing(3000));
    const CallResult large = Tool("add_dxf_contour", R"({"x":50,"y":25,"dxfPath":")" + metres + "\"}");
    EXPECT_EQ(large.errorCode, "INVALID_PARAMETER") << large.text;
    EXPECT_EQ(At(large.text, "/error"),
              "\"The contour is 10000 x 5000 mm, larger than the panel of 100 x 50 mm. Its drawing may be in another "
              "unit (metres, inches): give a scale that makes it fit.\"");
    const CallResult scaled = Tool("add_dxf_contour", R"({"x":50,"y":25,"scale":0.001,"dxfPath":")" + metres + "\"}");
    EXPECT_EQ(CreatedWidth(scaled), "1000");
    const std::string unread =
        At(Tool("add_dxf_contour", R"({"x":50,"y":25,"dxfPath":")" + far + "\"}").text, "/error");
    EXPECT_EQ(unread.rfind("\"add_dxf_contour failed: DxfContour: " + far + ": load error: ", 0), 0u) << unread;
    EXPECT_EQ(RunHere("Print(frontpanel.Elements().length);").text, "1");
}

// An engraving's copy makes its points again: a batch of copies of a
// drawing of many points is refused before anything runs, one copy of it
// made.
TEST(McpFileTools, ACopyIsCountedByThePointsOfItsDrawing)
{
    const CurrentPanel current("files");
    const Folder folder;
    std::string plot = "IN;SP1;PU0,0;PD";
    for (int i = 0; i < 20000; ++i)
        plot += std::to_string(i % 2 == 0 ? 0 : 1600) + "," + std::to_string(i / 10) + (i + 1 < 20000 ? "," : ";");
    plot += "PU;";
    const std::string path = Write(folder, "zigzag.plt", plot);
    const CallResult engraving = Tool("add_hpgl_engraving", R"({"x":50,"y":25,"hpglPath":")" + path + "\"}");
    ASSERT_FALSE(engraving.isError) << engraving.text;
    const std::string name = Parsed(engraving.text)["created"]["name"].GetString();
    const std::string copy = R"({"tool":"duplicate_element","args":{"element":")" + name + R"("}})";
    std::string operations;
    for (int i = 0; i < 100; ++i)
        operations += (i > 0 ? "," : "") + copy;
    const Scripting::MCP::BatchContext batch{RunHere, nullptr, Translated, RunHere};
    const CallResult refused = Scripting::MCP::HandleBatchOperations(batch, R"({"operations":[)" + operations + "]}");
    EXPECT_EQ(refused.errorCode, "INVALID_PARAMETER") << refused.text;
    // Each copy: 100 steps and one for every 10 of its 20,000 points.
    EXPECT_NE(refused.text.find("210000 of them in the elements duplicate_element copies"), std::string::npos)
        << refused.text;
    EXPECT_EQ(RunHere("Print(frontpanel.Elements().length);").text, "1");
    EXPECT_FALSE(Tool("duplicate_element", R"({"element":")" + name + "\"}").isError);
    EXPECT_EQ(RunHere("Print(frontpanel.Elements().length);").text, "2");
}

} // namespace
