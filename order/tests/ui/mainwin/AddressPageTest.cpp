// The page "Adressen" on the shipped scripts: the country lists, the
// regions that follow each country, the copy boxes and the way the
// interpreter turns to an inner page.
#include "MainWinHarness.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>

namespace {

using MainWinTest::ChoiceEntries;
using MainWinTest::Choose;
using MainWinTest::Eval;
using MainWinTest::Installation;
using MainWinTest::Tick;
using TestSupport::ChildOutput;
using TestSupport::Report;

// The region list of the block: "disabled" (by its own state, whatever its
// block's) or its size, selection and the
// selected id.
std::string Regions(MainWin* window, int block)
{
    wxChoice* region = window->Addresses().GetAddressBlock(block).region;
    if (!region->IsThisEnabled())
        return "disabled " + std::to_string(region->GetCount());
    return std::to_string(region->GetCount()) + " " + std::to_string(region->GetSelection()) + " " +
           window->Addresses().RegionIdOf(block).utf8_string();
}

void Addresses()
{
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    window->Addresses().FillCountryChoices();
    for (int block = 0; block < MainWin::kAddressBlockCount; ++block)
        Report("countries-" + std::to_string(block), ChoiceEntries(window->Addresses().GetAddressBlock(block).country));

    Choose(window->Addresses().GetAddressBlock(0).country, 2);
    Report("billing-us", window->Addresses().CountryIdOf(0).utf8_string() + " " + Regions(window, 0));
    Choose(window->Addresses().GetAddressBlock(1).country, 2);
    window->Addresses().GetAddressBlock(1).region->SetSelection(3);
    Choose(window->Addresses().GetAddressBlock(1).country, 0);
    Report("shipping-de", Regions(window, 1) + " | " + Regions(window, 0));
    Choose(window->Addresses().GetAddressBlock(1).country, 2);
    Report("shipping-us-again", Regions(window, 1));

    Tick(window->Addresses().GetShipToBillingBox(), false);
    Tick(window->Addresses().GetTechToShippingBox(), true);
    Report("boxes", std::string(window->Addresses().GetShippingFields()->IsEnabled() ? "editable" : "copied") + " " +
                        (window->Addresses().GetTechFields()->IsEnabled() ? "editable" : "copied"));

    Report("to-page", Eval("(change-to-page 2 1)"));
    wxNotebook* inner = window->GetAddressNotebook();
    Report("page", window->GetNotebook()->GetPageText(window->GetNotebook()->GetSelection()).utf8_string() + " " +
                       inner->GetPageText(inner->GetSelection()).utf8_string());
    Eval("(change-to-page 2 0)");
    MainWinTest::SavePicture(window, "picture", "addresses");
}
const bool kAddresses = TestSupport::RegisterChild("AddressPage", Addresses);

TEST(AddressPageTest, CountriesRegionsCopyBoxesAndInnerPages)
{
    Installation installation;
    const ChildOutput out = installation.Run("AddressPage");
    // Filled at start-up and again: each country once in every block.
    ASSERT_EQ(out["countries-0"], "Deutschland,\xC3\x96sterreich,USA") << out.raw;
    EXPECT_EQ(out["countries-1"], out["countries-0"]);
    EXPECT_EQ(out["countries-2"], out["countries-0"]);
    EXPECT_EQ(out["billing-us"], "US 12 0 AL");
    // A country without regions empties and disables the list of its own
    // block only.
    EXPECT_EQ(out["shipping-de"], "disabled 0 | 12 0 AL");
    EXPECT_EQ(out["shipping-us-again"], "12 0 AL");
    EXPECT_EQ(out["boxes"], "editable copied");
    EXPECT_EQ(out["to-page"], "NIL");
    EXPECT_EQ(out["page"], "Adressen Lieferadresse");
    EXPECT_TRUE(std::filesystem::exists(out["picture"])) << out["picture"];
    std::printf("addresses page: %s\n", out["picture"].c_str());
}

} // namespace
