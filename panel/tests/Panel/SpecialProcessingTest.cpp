// The special processings: the catalogue from the configuration, a
// catalogue that cannot be read, the price on a panel and the panel's list.
#include "PanelConfiguration.h"
#include "ProcessFolder.h"
#include "TestElement.h"
#include "TestSettings.h"

#include "Other/GlobalSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/SpecialProcessingList.h"
#include "Panel/Platte.h"
#include "Panel/Prices/SpecialProcessing.h"
#include "Support/Expression.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

using namespace Halvorn::PWCore;

namespace {

// Follows a special processing from its catalogue to the price on a panel. Catalogues are loaded
// from a folder and searched by code; an entry's price formula is evaluated with the outline's
// size in millimetres and multiplied by the price factor of the program the panel was made with.
// The list of codes and its modified flag are tested apart from that. Tests that use the test
// settings call UseConfiguration first.
TEST(SpecialProcessingCatalog, SectionsWithShortNamesAreTheEntries)
{
    PanelTest::UseConfiguration();
    // The catalogue of a configuration folder is read once per process:
    // the entries are checked on a copy of the test configuration's file.
    EXPECT_EQ(&SpecialProcessing::GetCatalog(PanelTest::TestSettings()),
              &SpecialProcessing::GetCatalog(PanelTest::TestSettings()));
    const PanelTest::ProcessFolder folder("pw-special-entries-");
    ASSERT_FALSE(folder.path().empty());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before Load reads it.
    std::ofstream(folder.path() / "SpecialProcessing.ini", std::ios::binary) << PanelTest::SpecialProcessingFile;
    const SpecialProcessingCatalog catalog = SpecialProcessingCatalog::Load(wxString::FromUTF8(folder.path().string()));
    ASSERT_EQ(catalog.GetEntries().size(), 2u);
    EXPECT_EQ(catalog.Find("LONGER"), nullptr);
    // EDGR is in the catalogue, yet its first three letters find nothing: a code has to match as a
    // whole.
    EXPECT_EQ(catalog.Find("EDG"), nullptr);
    const SpecialProcessing* plain = catalog.Find("NONM");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Name.get(), "NONM");
    EXPECT_EQ(plain->Price, "0");
    EXPECT_TRUE(plain->IsSetup);
    EXPECT_FALSE(plain->PerOrder);
    EXPECT_EQ(catalog.Find("EDGR")->Name.get(), "Kanten schleifen");
}

TEST(SpecialProcessingCatalog, ShippedCatalogueHasTheEdgeGrinding)
{
    const SpecialProcessingCatalog catalog = SpecialProcessingCatalog::Load(PW_SHIPPED_CONFIG_DIR);
    const SpecialProcessing* grinding = catalog.Find("EDGR");
    ASSERT_NE(grinding, nullptr);
    const std::map<wxString, double> panel = {{"PW", 100}, {"PH", 50}, {"PT", 2}};
    // Only the sign is checked, so the shipped price can change without breaking this test, as
    // long as the formula still evaluates from these three variables.
    EXPECT_GT(Halvorn::EvaluateExpression(grinding->Price, &panel), 0);
}

TEST(SpecialProcessingCatalog, AnUnreadableCatalogueIsRaised)
{
    const PanelTest::ProcessFolder folder("pw-special-bad-");
    ASSERT_FALSE(folder.path().empty());
    // The key stands before any section header. Load has to throw on such a file rather than
    // return an empty catalogue.
    std::ofstream(folder.path() / "SpecialProcessing.ini") << "Price=1\n";
    EXPECT_THROW(SpecialProcessingCatalog::Load(wxString::FromUTF8(folder.path().string())), Halvorn::Error);
}

// A panel of 100 x 50 x 2 mm on the program whose settings are handed in.
std::shared_ptr<Platte> OutlinedPanel(const GlobalSettingsRecord& program)
{
    // The panel follows later changes to the record it is given, so the record has to outlive the
    // panel.
    const auto panel = std::make_shared<Platte>(program);
    auto* outline = static_cast<Border*>(panel->AppendElement(std::make_unique<Border>(panel)));
    // Sizes are set in micrometres, while the price formula sees millimetres: PW = 100, PH = 50
    // and, from the thickness, PT = 2.
    outline->SetSize(100000, 50000);
    outline->SetThickness(2000);
    return panel;
}

TEST(SpecialProcessingPrice, OutlineSizeTimesThePriceFactor)
{
    PanelTest::UseConfiguration();
    GlobalSettingsRecord program = PanelTest::TestSettings();
    program.PriceFactor = 1.5;
    SpecialProcessing edges;
    edges.Price = "PW * 2 + PH * 2 + PT";
    EXPECT_EQ(SpecialProcessing::ComputePrice(edges, Platte(program)), 0); // no outline
    // 100 × 2 + 50 × 2 + 2 = 302, and the factor 1.5 makes it 453.
    EXPECT_DOUBLE_EQ(SpecialProcessing::ComputePrice(edges, *OutlinedPanel(program)), 302 * 1.5);
}

TEST(SpecialProcessingPrice, EachPanelTakesTheFactorOfItsOwnProgramAsItIsNow)
{
    PanelTest::UseConfiguration();
    GlobalSettingsRecord first = PanelTest::TestSettings();
    first.PriceFactor = 1.5;
    GlobalSettingsRecord second = PanelTest::TestSettings();
    second.PriceFactor = 2.25;
    // Both panels have the same outline, so only the factors of their programs can make the prices
    // differ: 453 against 679.5.
    const auto firstPanel = OutlinedPanel(first);
    const auto secondPanel = OutlinedPanel(second);
    SpecialProcessing edges;
    edges.Price = "PW * 2 + PH * 2 + PT";
    EXPECT_DOUBLE_EQ(SpecialProcessing::ComputePrice(edges, *firstPanel), 302 * 1.5);
    EXPECT_DOUBLE_EQ(SpecialProcessing::ComputePrice(edges, *secondPanel), 302 * 2.25);
    // The options dialog changes the program's record: the open panel
    // prices with the new factor.
    first.PriceFactor = 3.0;
    EXPECT_DOUBLE_EQ(SpecialProcessing::ComputePrice(edges, *firstPanel), 302 * 3.0);
    // The change to the first record must not reach a panel made on the second one.
    EXPECT_DOUBLE_EQ(SpecialProcessing::ComputePrice(edges, *secondPanel), 302 * 2.25);
}

TEST(SpecialProcessingList, EditsSetTheModifiedFlag)
{
    SpecialProcessingList list;
    // Reading outside the list, below or above, yields an entry with an empty code and 1000
    // instead of failing.
    EXPECT_EQ(list.GetAt(-1), (SpecialProcessingEntry{"", 1000}));
    EXPECT_EQ(list.GetAt(0), (SpecialProcessingEntry{"", 1000}));
    // The list is still empty, so there is no entry to replace: nothing is stored and the flag
    // stays off.
    list.SetAt(0, {"X", 1});
    EXPECT_FALSE(list.IsModified());
    for (const char* code : {"A", "B", "C"})
        list.Append({code, 1000});
    EXPECT_TRUE(list.IsModified());
    // Clears the flag set by the appends, so that the next check sees the effect of the removal
    // alone.
    list.SetModified(false);
    // The result is the number of entries left, 3 − 1 = 2, and later entries move down by one
    // index.
    EXPECT_EQ(list.RemoveAt(0), 2);
    EXPECT_TRUE(list.IsModified());
    EXPECT_EQ(list.GetAt(0).Code, "B");
    EXPECT_EQ(list.GetAt(1).Code, "C");
    // An index past the end removes nothing and still returns the count.
    EXPECT_EQ(list.RemoveAt(5), 2);
}

} // namespace
