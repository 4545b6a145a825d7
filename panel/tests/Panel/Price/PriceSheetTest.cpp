// The price base, the head and table of the price sheet, the material rows
// and the quantity discounts.
#include "PriceFixture.h"
#include "SheetCells.h"
#include "TestSettings.h"

#include "Other/UserNotices.h"
#include "Panel/Prices/Preis.h"
#include "RecordedNotices.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Halvorn::PWCore;
using PriceTest::Cells;

namespace {

// The calculation and its sheet base get the same html pointer; null gives a calculation that
// keeps its sums and writes no text. Construction alone already writes the head, the preparation
// row and the material row, so tests can read them without a further call.
std::unique_ptr<TPreisFraes> Calculation(Platte& panel, wxString* html, const wxString& fileName = "panel.plw")
{
    return std::make_unique<TPreisFraes>(panel, html, Platte::GetDefaultToolTable(PanelTest::TestSettings()),
                                         PriceTest::Values(), PriceTest::SheetBase(html), fileName);
}

struct RowCase {
    double price;
    // What the row adds to the total after rounding: 0 for a negative price.
    double added;
    const char* priceText;
};

// Halves go up: 12.125 is exact in binary, so it is a true half and gives 12.13. A negative price
// is shown as dashes and adds nothing. The type name keeps its "<" as it is, while in the
// description the special characters are escaped and the line break becomes a break tag.
TEST(PriceSheet, TableRowsRoundToCentsAndEscapeOnlyTheDescription)
{
    const auto panel = PriceTest::OutlinedPanel();
    wxString html;
    const auto calculation = Calculation(*panel, &html);
    // The last price is 3000000013 cents against the 2147483647 that a signed 32-bit integer can
    // hold, so the rounding needs a wider type.
    const RowCase cases[] = {
        {12.125, 12.13, "12.13 EUR"},
        {12.344, 12.34, "12.34 EUR"},
        {0, 0, "0.00 EUR"},
        {-3, 0, "---- EUR"},
        // Beyond the 32-bit range of whole cents.
        {30000000.125, 30000000.13, "30000000.13 EUR"},
    };
    for (const RowCase& c : cases) {
        const double before = calculation->PriceTotal;
        const Halvorn::Point<long, 3u> position(1500, -2000);
        const double added = calculation->AddTableRow("T<1", &position, "a<b&c\nd", c.price);
        EXPECT_NEAR(added, c.added, 1e-9) << c.price;
        // The total is compared more loosely than the returned price: around 30000000 neighbouring
        // doubles lie about 4e-9 apart, more than the 1e-9 used above.
        EXPECT_NEAR(calculation->PriceTotal - before, c.added, 1e-6) << c.price;
        EXPECT_EQ(PriceTest::Rows(calculation->TableText).back(),
                  (Cells{"T<1", "1.50", "-2.00", "a&lt;b&amp;c<BR>d", c.priceText}));
    }
    // Without a position both coordinate cells show a dash.
    calculation->AddTableRow("Sonstiges", nullptr, "x", 1);
    EXPECT_EQ(PriceTest::Rows(calculation->TableText).back(), (Cells{"Sonstiges", "-", "-", "x", "1.00 EUR"}));
}

// Both calculations get the same row, so equal totals and sums show that the prices do not depend
// on a sheet being written.
TEST(PriceSheet, WithoutHtmlTargetNothingIsWrittenAndTheSumsStay)
{
    const auto panel = PriceTest::OutlinedPanel();
    wxString html;
    const auto withSheet = Calculation(*panel, &html);
    const auto pricesOnly = Calculation(*panel, nullptr);
    withSheet->AddTableRow("a", nullptr, "b", 2.5);
    pricesOnly->AddTableRow("a", nullptr, "b", 2.5);
    EXPECT_TRUE(pricesOnly->TableText.empty());
    EXPECT_DOUBLE_EQ(pricesOnly->PriceTotal, withSheet->PriceTotal);
    EXPECT_EQ(pricesOnly->CategorySums, withSheet->CategorySums);
}

// The company name still appears, since it does not depend on the sheet base, which is null here.
// The header and footer lines do, so the table follows directly where the header lines would
// stand.
TEST(PriceSheet, WithoutItsPriceBaseTheSheetHasNoHeaderOrFooterLines)
{
    const auto panel = PriceTest::OutlinedPanel();
    wxString html;
    TPreisFraes calculation(*panel, &html, Platte::GetDefaultToolTable(PanelTest::TestSettings()), PriceTest::Values(),
                            nullptr, "panel.plw");
    // The head is in html after construction; the checks on the table and the closing tags need
    // this call first.
    calculation.FinishPriceSheet();
    const std::string sheet = html.utf8_string();
    EXPECT_NE(sheet.find("Firma: Testfirma<BR>\n</p>\n<p><table"), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find("Fusszeile"), std::string::npos) << sheet;
    EXPECT_NE(sheet.rfind("</div></body></html>\n"), std::string::npos) << sheet;
}

struct MaterialCase {
    std::int32_t material;
    bool customer;
    std::vector<Cells> rows; // after the table head
    // Sums by category, not by row: the powder coating's row counts under Material, the
    // preparation's under Other.
    double materialSum;
    double otherSum;
};

// No element is added, so the outline costs nothing here and the total is made of these two sums.
// The preparation keeps its row even at 0.00, while uncoated customer material has no material row
// at all.
TEST(PriceSheet, MaterialRowsFollowTheMaterialAndWhoSuppliesIt)
{
    // 100 x 50 mm, 2 mm: 1 per panel + 10 per dm² x 0.5 dm² = 6.00; customer
    // material adds KDMat 2 to the preparation and, coated, the powder
    // coating's 4 per panel.
    const MaterialCase cases[] = {
        {1,
         false,
         {{"Sonstiges", "-", "-", "Vor-/Nacharbeiten", "0.00 EUR"},
          {"Material", "-", "-", "2.0 mm Alu / natur", "6.00 EUR"}},
         6,
         0},
        {2,
         true,
         {{"Sonstiges", "-", "-", "Vor-/Nacharbeiten", "2.00 EUR"},
          {"Pulverbeschichten", "-", "-", "2.0 mm Eloxiert / schwarz", "4.00 EUR"}},
         4,
         2},
        {1, true, {{"Sonstiges", "-", "-", "Vor-/Nacharbeiten", "2.00 EUR"}}, 0, 2},
    };
    for (const MaterialCase& c : cases) {
        const auto panel = PriceTest::OutlinedPanel(100000, 50000, 2000, c.material, c.customer);
        wxString html;
        const auto calculation = Calculation(*panel, &html);
        std::vector<Cells> rows = PriceTest::Rows(calculation->TableText);
        // The first two rows belong to the head of the table.
        rows.erase(rows.begin(), rows.begin() + 2);
        EXPECT_EQ(rows, c.rows) << c.material << c.customer;
        EXPECT_DOUBLE_EQ(calculation->CategorySums[PriceCategory::Material], c.materialSum);
        EXPECT_DOUBLE_EQ(calculation->CategorySums[PriceCategory::Other], c.otherSum);
        EXPECT_DOUBLE_EQ(calculation->PriceTotal, c.materialSum + c.otherSum);
        EXPECT_EQ(calculation->PanelThickness, 2000);
    }
}

// The title is written twice, and the file name has to be escaped in both places. The sheet is not
// finished here: the head is complete once the calculation is built.
TEST(PriceSheet, HeadEscapesTheFileNameAndListsTheHeaderLinesByKey)
{
    const auto panel = PriceTest::OutlinedPanel();
    wxString html;
    const auto calculation = Calculation(*panel, &html, "a<b&c.plw");
    const std::string head = html.utf8_string();
    const std::string title = "Preisberechnung f&uuml;r Datei: a&lt;b&amp;c.plw";
    EXPECT_NE(head.find("<title>" + title + "</title>\n"), std::string::npos) << head;
    EXPECT_NE(head.find("<h3>" + title + "</h3>\n"), std::string::npos);
    EXPECT_NE(head.find("Erstellt mit der Preisbasis von Firma: Testfirma<BR>\n"), std::string::npos);
    // No date line with the plain settings; it is expected further down, where the settings carry
    // a price date and mark the prices as outdated.
    EXPECT_EQ(head.find("Datum der Preisbasis"), std::string::npos);
    // Ascending by key, not in file order; one empty line after them.
    EXPECT_NE(head.find("</p>\neins\nzehn\nzwei\n\n"), std::string::npos);
    EXPECT_EQ(PriceTest::Rows(calculation->TableText).front(),
              (Cells{"Typ", "Position&nbsp;[mm]", "Beschreibung", "Preis"}));

    GlobalSettingsRecord outdated = PanelTest::TestSettings();
    outdated.PriceDate = wxDateTime(1, wxDateTime::Dec, 2026);
    outdated.PricesOutdated = true;
    wxString dated;
    // The panel and the calculation are temporaries that end with this statement. What the checks
    // need is the head, which is in dated by then.
    Calculation(*PriceTest::OutlinedPanelOf(outdated), &dated);
    EXPECT_NE(dated.Find("<h3><font color=\"#FF0000\">Achtung: Die Preisberechnung ist nicht mehr gültig."),
              wxNOT_FOUND);
    // "%x" depends on the locale, so the expected date is formatted the same way instead of being
    // spelled out.
    EXPECT_NE(dated.Find("Datum der Preisbasis: " + wxDateTime(1, wxDateTime::Dec, 2026).Format("%x") + "\n"),
              wxNOT_FOUND);

    // The table head is written on construction, so the new unit needs a new calculation. Its
    // empty file name also leads to the title without a file.
    panel->SetUnitSystem(1);
    wxString inches;
    const auto inInches = Calculation(*panel, &inches, "");
    EXPECT_NE(inches.Find("<title>Platewright Preisberechnung</title>"), wxNOT_FOUND);
    EXPECT_EQ(PriceTest::Rows(inInches->TableText).front()[1], "Position&nbsp;[Zoll]");
}

// A rebate is a percentage in QuantityPrices and in thousandths in the rebate text, where 5 % from
// 10 pieces on reads "10=5000". The text starts with "1=0" and ends with the quantity from which
// prices are on request, marked by a star.
TEST(PriceSheet, DiscountStepsGiveBracketsQuantityTableAndRebateText)
{
    const auto panel = PriceTest::OutlinedPanel();
    const auto calculation = Calculation(*panel, nullptr);
    // Replaces the total from construction with a round one, before BuildQuantityPrices works from
    // it: 20 x 0.95 = 19, 20 x 0.90 = 18 and 20 x 0.85 = 17.
    calculation->PriceTotal = 20;
    calculation->BuildQuantityPrices();
    ASSERT_EQ(calculation->QuantityPrices.size(), 3u);
    const QuantityPrice expected[] = {{10, 19, 5}, {50, 18, 10}, {100, 17, 15}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(calculation->QuantityPrices[i].quantity, expected[i].quantity);
        EXPECT_DOUBLE_EQ(calculation->QuantityPrices[i].unitPrice, expected[i].unitPrice);
        EXPECT_DOUBLE_EQ(calculation->QuantityPrices[i].rebate, expected[i].rebate);
    }
    EXPECT_EQ(calculation->RebateTableText(), "1=0\n10=5000\n50=10000\n100=15000\n250=*");

    wxString table;
    // The calculation was built without a target. Attaching one now means that table holds the
    // quantity table and nothing else.
    calculation->HtmlTarget = &table;
    calculation->WriteQuantityTable();
    const std::vector<Cells> rows = PriceTest::Rows(table);
    ASSERT_EQ(rows.size(), 3u);
    // A bracket ends one piece below the start of the next. The third ends at 249 because of the
    // on-request quantity 250, which has a column here but no entry in QuantityPrices.
    EXPECT_EQ(rows[0], (Cells{"Menge", "10-49 Stück", "50-99 Stück", "100-249 Stück", "ab 250 Stück"}));
    EXPECT_EQ(rows[1], (Cells{"Rabatt", "5.0%", "10.0%", "15.0%", "auf Anfrage"}));
    // Four cells against five in the rows above, since the on-request cell spans both rows. The
    // second price includes 19 % tax: 19.00 x 1.19 = 22.61.
    EXPECT_EQ(rows[2], (Cells{"Preis netto<BR>Preis inkl. USt.", "19.00 EUR<BR>22.61 EUR", "18.00 EUR<BR>21.42 EUR",
                              "17.00 EUR<BR>20.23 EUR"}));
    EXPECT_NE(table.Find("<td rowspan=\"2\" align=\"center\">auf Anfrage</td>"), wxNOT_FOUND);
}

// A bracket's price is its rebate of the total's cents, halves up, as the
// ordering program charges it: 95 % and 85 % of 17,30 are 16,435 and
// 14,705, which binary fractions would round down.
TEST(PriceSheet, BracketPricesAreTheRebateOfTheCentsRoundedHalvesUp)
{
    const auto panel = PriceTest::OutlinedPanel();
    const auto calculation = Calculation(*panel, nullptr);
    // In cents, 1730: 95 % are 1643.5, which gives 1644; 90 % are exactly 1557; 85 % are 1470.5,
    // which gives 1471.
    calculation->PriceTotal = 17.3;
    calculation->BuildQuantityPrices();
    ASSERT_EQ(calculation->QuantityPrices.size(), 3u);
    const double expected[] = {16.44, 15.57, 14.71};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(calculation->QuantityPrices[i].unitPrice, expected[i]) << i;
    wxString table;
    calculation->HtmlTarget = &table;
    calculation->WriteQuantityTable();
    // The price with tax is rounded to cents as well: 16.44 x 1.19 = 19.5636 is shown as 19.56.
    EXPECT_EQ(PriceTest::Rows(table)[2], (Cells{"Preis netto<BR>Preis inkl. USt.", "16.44 EUR<BR>19.56 EUR",
                                                "15.57 EUR<BR>18.53 EUR", "14.71 EUR<BR>17.50 EUR"}));
}

// Customer material has a single step, 7 % from 5 pieces on: 20 x 0.93 = 18.60. With no on-request
// quantity the bracket has no upper end, and the rebate text has no line with a star.
TEST(PriceSheet, CustomerMaterialUsesItsOwnDiscountsAndAnOpenLastBracket)
{
    const auto panel = PriceTest::OutlinedPanel(100000, 50000, 2000, 1, true);
    wxString html;
    const auto calculation = Calculation(*panel, &html);
    calculation->PriceTotal = 20;
    calculation->BuildQuantityPrices();
    ASSERT_EQ(calculation->QuantityPrices.size(), 1u);
    EXPECT_DOUBLE_EQ(calculation->QuantityPrices[0].unitPrice, 18.6);
    EXPECT_EQ(calculation->RebateTableText(), "1=0\n5=7000");
    wxString table;
    // From here on the calculation writes to table, so the sheet begun in html does not mix with
    // the rows read below.
    calculation->HtmlTarget = &table;
    calculation->WriteQuantityTable();
    const std::vector<Cells> rows = PriceTest::Rows(table);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (Cells{"Menge", "ab 5 Stück"}));
    EXPECT_EQ(rows[1], (Cells{"Rabatt", "7.0%"}));
}

// Each price base of its own in a child process: what the child prints.
void PrintOutcome(Platte& panel)
{
    wxString html;
    // CalculatePrice takes the price base from the panel's own settings, unlike the Calculation
    // helper, which passes the values in. The output block is opened here and closed by the
    // caller, so that the caller can add lines of its own before the end mark.
    const std::unique_ptr<TPreis> calculation = panel.CalculatePrice(&html, "p.plw");
    // The last two values tell which closing price the sheet has: without tax plain is 1 and gross
    // 0, with tax it is the other way round.
    std::printf("<<<\ntotal %.2f\nrebate %s\nplain %d\ngross %d\n", calculation->PriceTotal,
                calculation->RebateTableText().utf8_string().c_str(), html.Contains("Ermittelter Preis:"),
                html.Contains("USt."));
}

// The parent starts this same test in a child process, which takes the branch below and returns
// before RunChild, so it starts no child of its own. A new process is needed because a price base,
// once read, is kept.
TEST(PriceBaseFile, MissingFileGivesEveryDefault)
{
    if (PriceTest::ChildCase() == "missing") {
        // Has to come before the first calculation of the process, as that one reads the price
        // base.
        PriceTest::UsePriceConfiguration(nullptr);
        PrintOutcome(*PriceTest::OutlinedPanel());
        std::printf(">>>\n");
        return;
    }
    // Price factor 1.4: the material's 6.00 costs 8.40; no tax, no discounts.
    EXPECT_EQ(PriceTest::RunChild("PriceBaseFile.MissingFileGivesEveryDefault", "missing"),
              "total 8.40\nrebate 1=0\nplain 1\ngross 0\n");
}

TEST(PriceBaseFile, UnreadableFileIsShownAndCountsAsEmpty)
{
    if (PriceTest::ChildCase() == "unreadable") {
        // The section head lacks its closing bracket. The file then counts for nothing: total,
        // rebate and tax come out as with no file.
        PriceTest::UsePriceConfiguration("[Company\nName=x\n");
        // Recording has to start before the price is calculated, since the error box comes up
        // during that step.
        const PanelTest::RecordedNotices notices;
        PrintOutcome(*PriceTest::OutlinedPanel());
        // A box that names Preise adds 1 and a different one adds 100, so the expected 1 means one
        // box about the price file and no other. One of each would give 101.
        int boxes = 0;
        for (const wxString& text : notices.errorBoxes)
            boxes += text.Contains("Preise") ? 1 : 100;
        std::printf("boxes %d\n>>>\n", boxes);
        return;
    }
    EXPECT_EQ(PriceTest::RunChild("PriceBaseFile.UnreadableFileIsShownAndCountsAsEmpty", "unreadable"),
              "total 8.40\nrebate 1=0\nplain 1\ngross 0\nboxes 1\n");
}

// A step from quantity 1 on and a second step at a quantity already taken
// give no bracket: the first bracket starts above one piece, and each
// starts once, in increasing order.
TEST(PriceBaseFile, StepsAtOnePieceOrAtAQuantityTakenGiveNoBracket)
{
    if (PriceTest::ChildCase() == "steps") {
        // Menge1 stands at one piece and is dropped with its 3 %. Menge2 and Menge3 both stand at
        // 10: the first keeps the place, so 5 % applies and not 8 %. Menge4 gives the last
        // bracket, open from 50 on as no on-request quantity is set.
        PriceTest::UsePriceConfiguration(
            "[Company]\nWaehrung=EUR\n[Discount]\nMenge1=1\nRabatt1=3\nMenge2=10\nRabatt2=5\nMenge3=10\n"
            "Rabatt3=8\nMenge4=50\nRabatt4=10\n");
        const auto panel = PriceTest::OutlinedPanel();
        wxString table;
        const auto calculation = Calculation(*panel, nullptr);
        calculation->PriceTotal = 20;
        calculation->BuildQuantityPrices();
        calculation->HtmlTarget = &table;
        calculation->WriteQuantityTable();
        std::printf("<<<\n%s\n", calculation->RebateTableText().utf8_string().c_str());
        // One text line per row with a bar after each cell, so the parent can compare the table as
        // plain text.
        for (const Cells& row : PriceTest::Rows(table)) {
            for (const std::string& cell : row)
                std::printf("%s|", cell.c_str());
            std::printf("\n");
        }
        std::printf(">>>\n");
        return;
    }
    // Without a tax in the file the price row is headed "Preis" and each cell has one price: 20 x
    // 0.95 = 19.00 and 20 x 0.90 = 18.00.
    EXPECT_EQ(PriceTest::RunChild("PriceBaseFile.StepsAtOnePieceOrAtAQuantityTakenGiveNoBracket", "steps"),
              "1=0\n10=5000\n50=10000\n"
              "Menge|10-49 Stück|ab 50 Stück|\n"
              "Rabatt|5.0%|10.0%|\n"
              "Preis|19.00 EUR|18.00 EUR|\n");
}

TEST(PriceBaseFile, IsReadOncePerProgramRun)
{
    if (PriceTest::ChildCase() == "reread") {
        PriceTest::UsePriceConfiguration();
        const auto panel = PriceTest::OutlinedPanel();
        // Building one calculation is enough to have the price base read; the object itself is
        // dropped at once.
        Calculation(*panel, nullptr).reset();
        // Opening the stream empties the file, and the temporary is closed at the end of the
        // statement, so the new factor is on disk before the next price is calculated. If it were
        // read again, the material alone would cost 12.00.
        std::ofstream(std::filesystem::path(PanelTest::TestSettings().IniPath.utf8_string()) / "Preise.ini")
            << "[Price]\nPreisFaktor=2000\n";
        PrintOutcome(*panel);
        std::printf(">>>\n");
        return;
    }
    // The material's 6.00 and the outline's 0.90 at the first price factor 1.
    EXPECT_EQ(PriceTest::RunChild("PriceBaseFile.IsReadOncePerProgramRun", "reread"),
              "total 6.90\nrebate 1=0\n10=5000\n50=10000\n100=15000\n250=*\nplain 0\ngross 1\n");
}

// The price bases of two folders, each with its own company, tax, price
// factor, prices, header line and discounts.
const char* const FirstPriceBase = "[Company]\nName=Erste\nWaehrung=EUR\nSteuer=7000\n[Price]\nPreisFaktor=1000\n"
                                   "Rahmen=3000\n[Header]\nZeile1=Kopf eins\n[Discount]\nMenge1=10\nRabatt1=5\n";
// The numbers are in thousandths: PreisFaktor=2000 is the factor 2, Steuer=19000 is 19 %,
// VorNacharbeit=1000 is 1.00. Rabatt and the quantities are plain numbers. Anfrage=100 gives the
// on-request step, which the first price base does not have.
const char* const SecondPriceBase = "[Company]\nName=Zweite\nWaehrung=EUR\nSteuer=19000\n[Price]\nPreisFaktor=2000\n"
                                    "Rahmen=5000\nVorNacharbeit=1000\n[Header]\nZeile1=Kopf zwei\n[Discount]\n"
                                    "Menge1=20\nRabatt1=8\nAnfrage=100\n";

struct FolderOutcome {
    double total;
    const char* rebate;
    const char* company;
    const char* header;
    const char* tax;
};

// No child process is needed here: a price base is kept for its folder, and new folders have not
// been read yet. Both orders are tried because values shared between folders would show in
// whichever record is priced second.
TEST(PriceBaseFile, EachRecordPricesWithThePriceBaseOfItsOwnFolder)
{
    // outcomes[i] belongs to records[i] in either order. Rahmen is charged by the metre, and 300
    // mm of outline cost 0.3 x 3 = 0.90 with the first price base and 0.3 x 5 x 2 = 3.00 with the
    // second.
    const FolderOutcome outcomes[] = {
        // The material's 6.00 and the outline's 0.90 at the price factor 1.
        {6.90, "1=0\n10=5000", "Firma: Erste", "Kopf eins", "inkl. 7.0% USt."},
        // At the price factor 2: the preparation's 2.00, the material's
        // 12.00 and the outline's 3.00.
        {17.00, "1=0\n20=8000\n100=*", "Firma: Zweite", "Kopf zwei", "inkl. 19.0% USt."},
    };
    // Each case on two new folders: the first folder priced first with a
    // sheet, then the second folder priced first without one.
    for (const bool secondFirst : {false, true}) {
        const GlobalSettingsRecord records[] = {PriceTest::RecordWithPriceBase(FirstPriceBase),
                                                PriceTest::RecordWithPriceBase(SecondPriceBase)};
        ASSERT_FALSE(records[0].IniPath.empty());
        ASSERT_FALSE(records[1].IniPath.empty());
        for (const int i : secondFirst ? std::vector<int>{1, 0} : std::vector<int>{0, 1}) {
            const auto panel = PriceTest::OutlinedPanelOf(records[i]);
            wxString html;
            // The round that starts with the second folder passes no target, so the price base
            // also has to be read when no sheet is written.
            const std::unique_ptr<TPreis> calculation = panel->CalculatePrice(secondFirst ? nullptr : &html, "p.plw");
            ASSERT_TRUE(calculation);
            EXPECT_NEAR(calculation->PriceTotal, outcomes[i].total, 1e-9) << i << secondFirst;
            EXPECT_EQ(calculation->RebateTableText().utf8_string(), outcomes[i].rebate) << i << secondFirst;
            // Without a target html stays empty, so there are no sheet texts to look for; total
            // and rebate text are already checked.
            if (secondFirst)
                continue;
            const std::string sheet = html.utf8_string();
            for (const char* text : {outcomes[i].company, outcomes[i].header, outcomes[i].tax})
                EXPECT_NE(sheet.find(text), std::string::npos) << i << " " << text << "\n" << sheet;
        }
    }
}

} // namespace
