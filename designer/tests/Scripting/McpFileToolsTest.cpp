// The element tools that load a file, run through the program's runner on
// panels made in the test: a drawing in another unit than the panel's. The
// files are written by the test.
#include "McpTestServer.h"
#include "McpToolRuns.h"

#include "Scripting/Facade/CurrentFrontpanel.h"
#include "Scripting/Facade/Frontpanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace McpTest;
using Scripting::MCP::CallResult;

// A panel of 100 x 50 mm, 2 mm thick, as the current script panel for as
// long as it lives.
class CurrentPanel {
public:
    CurrentPanel()
    {
        Scripting::CurrentFrontpanel = std::make_shared<Scripting::Frontpanel>("files", 2, 100, 50, 1, 1);
    }
    ~CurrentPanel() { Scripting::ClearCurrentFrontpanel(); }
    CurrentPanel(const CurrentPanel&) = delete;
    CurrentPanel& operator=(const CurrentPanel&) = delete;
};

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

// A DXF drawing is read in the unit it gives: one larger than the panel is
// refused with both sizes, and a drawing that cannot be read says why.
TEST(McpFileTools, ADrawingLargerThanThePanelIsRefusedWithItsSize)
{
    const CurrentPanel current;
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

} // namespace
