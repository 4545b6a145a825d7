// The configuration shipped with the programs: data/Config with the colour
// databases the build made from their SQL text. Each file must load without
// a failure and hold what the program relies on.
#include "IoFixtures.h"
#include "ScopedLocale.h"
#include "TestSettings.h"

#include "IO/ColorDatabases.h"
#include "IO/EngraveColors.h"
#include "IO/MaterialList.h"
#include "IO/SpecialColorPrices.h"
#include "IO/ToolTable.h"

#include <gtest/gtest.h>

using namespace Halvorn::PWCore;

namespace {

// Each test works on a fresh copy of the configuration and ends with a look at the log. A test
// whose own checks pass can therefore still fail because a reader reported a problem on the way.
class ShippedConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto options = std::filesystem::copy_options::recursive;
        std::filesystem::copy(PW_SHIPPED_CONFIG_DIR, folder.Config(), options);
        // The built databases go in second. If the shipped tree already holds a file of the same
        // name, overwrite_existing lets the built one win; a plain recursive copy would throw on
        // it.
        std::filesystem::copy(std::filesystem::path(PW_BUILT_CONFIG_DIR) / "Colors.d", folder.Config() / "Colors.d",
                              options | std::filesystem::copy_options::overwrite_existing);
        folder.Use();
    }
    void TearDown() override
    {
        // Runs after the test body while log still exists, so a load that falls back to defaults
        // and logs the reason is caught here.
        EXPECT_TRUE(log.failures.empty());
        EXPECT_TRUE(log.At(wxLOG_Error).empty());
    }

    IoTest::ConfigFolder folder;
    ScopedLocale locale{"en_US.UTF-8"};
    IoTest::LogRecorder log;
};

TEST_F(ShippedConfigurationTest, EveryAvailableColourIsReadable)
{
    const ColorDatabasePaths paths(PanelTest::TestSettings());
    for (std::int32_t system = 0; system < 3; ++system)
        EXPECT_GE(SpecialColors::loadAvailableColors(paths, system).size(), 12u) << system;
    SpecialColor color;
    // The arguments are RAL number, system and coating, so this asks for RAL 5010 of system 0 in
    // coating 3.
    EXPECT_TRUE(SpecialColors::findColorByNumber(paths, SpecialColors::CheckRalNumber(5010, 0, 3), color));
    // 682907914 is the number ParseNcs makes of S 1050-Y90R in system 2.
    EXPECT_TRUE(SpecialColors::findColorByNumber(paths, 682907914, color));
}

TEST_F(ShippedConfigurationTest, MaterialsWithColoursAndThicknesses)
{
    const MaterialList list(PanelTest::TestSettings());
    // Without this check an empty list would let the loop over all materials pass without testing
    // anything.
    ASSERT_FALSE(list.Materials().empty());
    for (const char* key : {"AluPC", "AluPCchro"}) {
        const auto found = std::find_if(list.Materials().begin(), list.Materials().end(),
                                        [key](const auto& material) { return material->Key == key; });
        // Has to stop the test, because the next line dereferences found.
        ASSERT_NE(found, list.Materials().end()) << key;
        EXPECT_FALSE((*found)->Colors.empty()) << key;
    }
    for (const auto& material : list.Materials()) {
        for (const auto& color : material->Colors) {
            EXPECT_FALSE(color->Dicken.empty()) << material->Key << " " << color->Nummer;
            EXPECT_GT(color->Stoff->Dichte, 0) << material->Key << " " << color->Nummer;
        }
    }
}

TEST_F(ShippedConfigurationTest, OnlyColouredAnodisingAsksForAnUnderprint)
{
    // A new panel's material, the natural anodised aluminium, takes prints
    // as it is; the black one wants white underneath.
    const MaterialList list(PanelTest::TestSettings());
    const struct {
        std::int32_t material, colour;
        bool asks;
    } cases[] = {{1, 1, false}, {1, 2, true}};
    // IsColorPrintable is true for the colour that wants white underneath: 1.2 gives true, 1.1
    // gives false.
    for (const auto& c : cases)
        EXPECT_EQ(list.IsColorPrintable(c.material, c.colour), c.asks) << c.material << "." << c.colour;
}

TEST_F(ShippedConfigurationTest, ToolsForEveryOfferedEdgeAndTheCommonSizes)
{
    const ToolTable tools(PanelTest::TestSettings().IniPath, "Werkzeug");
    // For edge tools the first two arguments are no diameter range. They are matched with
    // SpezialParameter1 and SpezialParameter2, so 1/45000 finds the tool that carries exactly
    // these two values. The result is a list index, or -1 when nothing fits.
    for (const auto& [kind, key] :
         {std::pair{1, 30000}, {1, 45000}, {1, 60000}, {2, 1000}, {2, 1500}, {2, 2000}, {2, 2500}, {2, 3000}})
        EXPECT_GE(tools.FindTool(kind, key, ToolKind::EdgeTool, 0), 0) << kind << "/" << key;
    // Equal bounds ask for exactly this diameter.
    for (std::int32_t diameter = 1000; diameter <= 6000; diameter += 1000)
        EXPECT_GE(tools.FindTool(diameter, diameter, ToolKind::Cutter, 0), 0) << diameter;
    EXPECT_GE(tools.FindSmallestTool(0, ToolKind::Engraver, 0), 0);
    EXPECT_GE(tools.FindTool(3250, 3350, ToolKind::Drill, 0), 0);
    EXPECT_GE(tools.FindThreadTool(3000, 500, 0), 0);
}

TEST_F(ShippedConfigurationTest, EngravingColoursAndPrices)
{
    const EngraveColors colors = EngraveColors::LoadTemplate(PanelTest::TestSettings());
    for (const std::int32_t number : {-1, 0, 5})
        EXPECT_GE(colors.IndexOfNumber(number), 0) << number;
    // The single spaces around EUR show that the currency came from the shipped price base: the
    // built-in default text has two on each side.
    EXPECT_EQ(SpecialColors::getPriceInformation(PanelTest::TestSettings().IniPath).infillPrices.utf8_string(),
              "55.20 EUR netto / 65.69 EUR brutto.");
}

} // namespace
