// A panel's quantity rebate through the basket page, its sums and the order
// file, for the counts a customer types at and around each step of the
// panel's rebate table: each row costs the count times the unit price that
// the panel's price sheet gives for that count (worked out by hand below),
// the sums add those rows, the order file carries the unit price with the
// rebate of the count, and from the quantity the sheet prices on request
// the row says so and counts nothing.
#include "MainWinHarness.h"

#include "ZipEntries.h"

#include "ui/ActionWidgets.h"
#include "ui/ArticlesView.h"
#include "ui/UpdatableTextLabel.h"
#include "ui/mainwin/CheckResult.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>

namespace {

using MainWinTest::Installation;
using MainWinTest::WidgetsOf;
using TestSupport::ChildOutput;
using TestSupport::Report;

// The panel of 17,30 € with the price base's steps 5 pieces 5 %, 10 pieces
// 10 %, 25 pieces 15 % and prices on request from 100 pieces.
PanelFacts RebatedPanel(const wxString& path)
{
    PanelFacts facts = MainWinTest::SmallPanelFacts(path);
    facts.priceTotal = 17.3;
    facts.rebateTable = "1=0\n5=5000\n10=10000\n25=15000\n100=*";
    return facts;
}

// What the basket page shows of its one row and its sums.
std::string BasketPage(MainWin* window)
{
    std::string text;
    for (Updatable_TextLabel* price : WidgetsOf<Updatable_TextLabel>(window->GetBasketView()))
        text += price->GetLabel().utf8_string();
    const auto& labels = window->Views().GetSummaryLabels();
    return text + " | " + labels[2]->GetLabel().utf8_string() + " | " + labels[6]->GetLabel().utf8_string();
}

// The attribute's value in the order file's item.
std::string Attribute(const std::string& xml, const std::string& name)
{
    const std::size_t at = xml.find("\n    " + name + "=\"");
    if (at == std::string::npos)
        return "none";
    const std::size_t start = at + name.size() + 7;
    return xml.substr(start, xml.find('"', start) - start);
}

// The item of the order file written of the basket now.
std::string OrderItem()
{
    wxString path = wxGetCwd() + "/order.plx2";
    if (!wxGetApp().SaveOrder(path, false, false, true))
        return "not written";
    std::ifstream in(path.utf8_string(), std::ios::binary);
    const std::string archive((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const auto& [name, contents] : TestSupport::ZipEntries(archive.substr(41)))
        if (name == "order.xml")
            return Attribute(contents, "Price") + " " + Attribute(contents, "Discount") + " " +
                   Attribute(contents, "Quantity");
    return "no order.xml";
}

const int kCounts[] = {1, 4, 5, 9, 10, 24, 25, 99, 100, 101};

void QuantityRebate()
{
    wxSetWorkingDirectory(wxGetenv("HOME"));
    wxGetApp().UsePanelReader(RebatedPanel);
    MainWin* window = MainWinTest::StartWindow();
    if (window == nullptr)
        return;
    window->GetNotebook()->ChangeSelection(1);
    window->Intake().AddPLWFile(wxGetCwd() + "/front.plw");
    for (const int count : kCounts) {
        // The count typed into the row, as the customer does.
        MainWinTest::Spin(WidgetsOf<Action_SpinCtrl>(window->GetBasketView())[0], count);
        Report("page" + std::to_string(count), BasketPage(window));
        Report("order" + std::to_string(count), OrderItem());
    }
    // Ready to send at 101 pieces: no order at a price the sheet does not
    // give, a quotation all the same.
    MainWinTest::FillCompleteProfile(window);
    window->GetNotebook()->ChangeSelection(5);
    MainWinTest::Tick(window->Overview().GetTermsBox(), true);
    const CheckResult& check = window->Check().GetCheckResult();
    Report("report", check.report.AfterFirst('*'));
    Report("buttons", std::string(window->Overview().GetSendButton(0)->IsEnabled() ? "order" : "no order") + ", " +
                          (window->Overview().GetSendButton(2)->IsEnabled() ? "quotation" : "no quotation"));
}
const bool kQuantityRebate = TestSupport::RegisterChild("QuantityRebate", QuantityRebate);

TEST(QuantityRebateTest, BasketSumsAndOrderFileTakeTheRebateOfTheCount)
{
    Installation installation;
    installation.program.Write("home/front.plw", "panel\n");
    const ChildOutput out = installation.Run("QuantityRebate");
    ASSERT_EQ(out.exitCode, 0) << out.raw;
    // By hand: 17,30 € less 5 %, 10 %, 15 % is 16,435, 15,57 and 14,705 €,
    // in whole cents 16,44, 15,57 and 14,71 € (as the price sheet gives
    // them); a row is its count times that; the total adds 19 % VAT.
    const struct {
        int count;
        const char* page;
        const char* discount;
    } cases[] = {
        {1, "17,30 € | 17,30 € | 20,59 €", "0"},
        {4, "69,20 € | 69,20 € | 82,35 €", "0"},
        {5, "82,20 € (je 16,44 €, 5 % Rabatt) | 82,20 € | 97,82 €", "5000"},
        {9, "147,96 € (je 16,44 €, 5 % Rabatt) | 147,96 € | 176,07 €", "5000"},
        {10, "155,70 € (je 15,57 €, 10 % Rabatt) | 155,70 € | 185,28 €", "10000"},
        {24, "373,68 € (je 15,57 €, 10 % Rabatt) | 373,68 € | 444,68 €", "10000"},
        {25, "367,75 € (je 14,71 €, 15 % Rabatt) | 367,75 € | 437,62 €", "15000"},
        {99, "1.456,29 € (je 14,71 €, 15 % Rabatt) | 1.456,29 € | 1.732,99 €", "15000"},
        // The price sheet gives no price from 100 pieces.
        {100, "auf Anfrage | 0,00 € | 0,00 €", "15000"},
        {101, "auf Anfrage | 0,00 € | 0,00 €", "15000"},
    };
    for (const auto& c : cases) {
        const std::string count = std::to_string(c.count);
        EXPECT_EQ(out["page" + count], c.page) << c.count << " pieces";
        // The order file: the price of one piece, the rebate of the count.
        EXPECT_EQ(out["order" + count], std::string("1730 ") + c.discount + " " + count) << c.count << " pieces";
    }
    EXPECT_EQ(out["report"], " Nur auf Anfrage, bitte fordern Sie ein Angebot an: Zeile 1: 101 x front.plw\\n");
    EXPECT_EQ(out["buttons"], "no order, quotation");
}

} // namespace
