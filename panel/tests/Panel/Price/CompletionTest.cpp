// The completion of the price sheet: tool changes, infill and multi-colour
// surcharge, printing, special processings, the summary and the footer, and
// the same prices without a sheet.
#include "LogRecorder.h"
#include "PriceFixture.h"
#include "SheetCells.h"
#include "TestSettings.h"

#include "IO/SpecialColors.h"
#include "Other/GlobalSettings.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Elements/Plane.h"
#include "Panel/Model/SpecialProcessingList.h"
#include "Panel/Prices/PriceBaseValues.h"

#include <gtest/gtest.h>

using namespace Halvorn::PWCore;
using PriceTest::Cells;

namespace {

// Builds the calculation the way the tests need it, with the sums and flags still open to be set
// by hand. A null html also makes SheetBase return null, so the same helper gives a calculation
// that only adds up prices. The default values come from the shared price base; a test with other
// prices hands in its own.
std::unique_ptr<TPreisFraes> Calculation(Platte& panel, wxString* html,
                                         const PriceBaseValues& values = PriceTest::Values())
{
    return std::make_unique<TPreisFraes>(panel, html, Platte::GetDefaultToolTable(PanelTest::TestSettings()), values,
                                         PriceTest::SheetBase(html), "");
}

TEST(PriceCompletion, SpecialColourNoticeFollowsTheHead)
{
    const auto panel = PriceTest::OutlinedPanel();
    wxString html;
    const auto calculation = Calculation(*panel, &html);
    // The calculation has already been constructed on this string, so everything up to here is
    // left out of the comparisons below and only text added by the notice is examined.
    const std::size_t head = html.length();
    calculation->AppendSpecialColorNotice();
    EXPECT_EQ(html.length(), head) << "no special colour, no notice";
    calculation->UsedColours = {2, SpecialColors::CheckRalNumber(3020, ColorSystem::RAL_INFILL, 0)};
    calculation->AppendSpecialColorNotice();
    const std::string notice = html.Mid(head).utf8_string();
    // Searching backwards from position 0 can only match at the very start, so this demands that
    // the notice begins with this text directly after the head.
    EXPECT_EQ(notice.rfind("<BR><BR>\n<strong>Achtung:</strong> Die Datei enthält folgende Sonderfarben:<BR>", 0), 0u)
        << notice;
    EXPECT_NE(notice.find("mit Mehrkosten verbunden.</strong><BR>Auslegefarbe"), std::string::npos) << notice;
}

TEST(PriceCompletion, ToolChangesCountEveryToolButTheFirst)
{
    const auto panel = PriceTest::OutlinedPanel();
    wxString html;
    const auto calculation = Calculation(*panel, &html);
    // Three tools make two changes at 1.50 each, hence 3.00. The set is filled directly, so no
    // element has to be milled to get there.
    calculation->UsedTools = {0, 2, 5};
    calculation->FinishPriceSheet();
    EXPECT_FALSE(PriceTest::FindRow(calculation->TableText, "Sonstiges", "2 Werkzeugwechsel").empty());
    EXPECT_EQ(PriceTest::FindRow(calculation->TableText, "Sonstiges", "2 Werkzeugwechsel")[4], "3.00 EUR");
    EXPECT_DOUBLE_EQ(calculation->CategorySums[PriceCategory::ToolChanges], 3);
    EXPECT_EQ(calculation->CategoryCounts[PriceCategory::ToolChanges], 2);
}

// One set of used colours with the surcharge text and the total it must lead to, infill and
// surcharge together.
struct InfillCase {
    std::set<std::int32_t> colours;
    const char* surcharge; // empty: no surcharge row
    double sum;
};

TEST(PriceCompletion, InfillAndMultiColourSurcharge)
{
    // AuslegenBasis 1; MehrFarb 2 per further colour and MehrFarbBasis 0.5.
    const InfillCase cases[] = {
        {{-1, 1, 2, 3}, "Mehrfarbzuschlag (3 Farben)", 1 + 4.5},
        {{-1, 1}, "", 1},
    };
    for (const InfillCase& c : cases) {
        const auto panel = PriceTest::OutlinedPanel();
        wxString html;
        const auto calculation = Calculation(*panel, &html);
        // A sum above zero is what makes this an infill job; the last block leaves it untouched
        // and gets 0 from the same call. The expected totals contain only the base amount of 1 for
        // the infill itself.
        calculation->InfillLengthSum = 10;
        // The entry -1 does not count as a colour: {-1, 1, 2, 3} is charged as three colours, that
        // is two further ones at 2 plus 0.5, or 4.5. {-1, 1} is a single colour and costs no
        // surcharge.
        calculation->UsedColours = c.colours;
        EXPECT_DOUBLE_EQ(calculation->AddInfillAndMultiColour(), c.sum);
        EXPECT_FALSE(PriceTest::FindRow(calculation->TableText, "Sonstiges", "Gravuren mit Farbe auslegen").empty());
        const Cells surcharge = PriceTest::FindRow(calculation->TableText, "Sonstiges", "Mehrfarbzuschlag");
        // A missing row is turned into an empty text, which equals the empty surcharge of the
        // case, so one comparison covers both the right wording and the absence of the row.
        EXPECT_EQ(surcharge.empty() ? "" : surcharge[3], c.surcharge);
        EXPECT_DOUBLE_EQ(calculation->CategorySums[PriceCategory::ColourInfill], c.sum);
    }
    // No infill at all: no rows, however many colours.
    const auto panel = PriceTest::OutlinedPanel();
    const auto calculation = Calculation(*panel, nullptr);
    calculation->UsedColours = {1, 2};
    EXPECT_EQ(calculation->AddInfillAndMultiColour(), 0);
    // The total stays at the material price: 1 per panel plus 10 per square decimetre for 100 x 50
    // mm, which is 0.5 square decimetres, gives 6.
    EXPECT_EQ(calculation->PriceTotal, 6);
}

// The flags set on the calculation and the outline, the rows they must add in this order, and the
// sum booked under after finishing. Edge grinding is part of that sum, the reverse side charge is
// not, which is why its case expects 0.
struct SideChargeCase {
    bool front, back, backSide, grind;
    std::vector<Cells> rows;
    double afterFinishing;
};

TEST(PriceCompletion, ChargesForTheSidesAndTheEdges)
{
    // Per 10,000 mm² and per panel: after finishing the front 100 and 2, the
    // back 50 and 1; the reverse side 30 and 0.5; edge grinding 6.
    PriceBaseValues values = PriceTest::Values();
    // Refers to the local copy of the values, so the prices set here do not reach the shared ones
    // that other tests use.
    PriceValues& prices = values.prices;
    prices.NachfraesenFlaeche = 100, prices.NachfraesenBasis = 2;
    prices.NachfraesenFlaeche2 = 50, prices.NachfraesenBasis2 = 1;
    prices.RueckseiteFlaeche = 30, prices.RueckseiteBasis = 0.5;
    prices.Kantenschleifen = 6;
    const std::string finished = "Bearbeiten nach Oberflächenveredlung";
    const SideChargeCase cases[] = {
        // The front box 10 x 20 mm: 4.00; the back box 20 x 20 mm: 3.00
        // at the back's prices, 6.00 at the front's.
        {true, true, false, false, {{"Sonstiges", "-", "-", finished + " (Vorder- &amp; Rückseite)", "7.00 EUR"}}, 7},
        {true, false, false, false, {{"Sonstiges", "-", "-", finished + " (Vorderseite)", "4.00 EUR"}}, 4},
        {false,
         true,
         false,
         true,
         {{"Sonstiges", "-", "-", finished + " (Rückseite)", "6.00 EUR"},
          {"Sonstiges", "-", "-", "Kantenschleifen", "6.00 EUR"}},
         12},
        // 100 x 50 mm of reverse side.
        {false, false, true, false, {{"Sonstiges", "-", "-", "Bearbeiten der Rückseite", "15.50 EUR"}}, 0},
    };
    for (const SideChargeCase& c : cases) {
        const auto panel = PriceTest::OutlinedPanel();
        panel->GetBorder()->SetGrindEdges(c.grind);
        wxString html;
        const auto calculation = Calculation(*panel, &html, values);
        // The back's own prices apply only when both sides are finished: 4.00 + 3.00 = 7.00. With
        // the back alone the front's prices are taken, so 400 mm² cost 4.00 + 2.00 = 6.00.
        calculation->FrontAfterFinish = c.front;
        calculation->BackAfterFinish = c.back;
        calculation->BackSideWork = c.backSide;
        // Both boxes are filled in every case, in micrometres, so that the flags alone decide what
        // is charged. A box whose flag is off must add nothing.
        calculation->FrontAfterFinishBox.Join({0, 0}, {10000, 20000});
        calculation->BackAfterFinishBox.Join({-20000, 0}, {0, 20000});
        // Counts the rows written before finishing. They are cut off below, so the comparison sees
        // exactly the rows that FinishPriceSheet adds and would also notice an unexpected one.
        const std::size_t before = PriceTest::Rows(calculation->TableText).size();
        calculation->FinishPriceSheet();
        std::vector<Cells> rows = PriceTest::Rows(calculation->TableText);
        rows.erase(rows.begin(), rows.begin() + before);
        rows.pop_back(); // the sum
        EXPECT_EQ(rows, c.rows);
        EXPECT_DOUBLE_EQ(calculation->CategorySums[PriceCategory::AfterFinishing], c.afterFinishing);
    }
}

TEST(PriceCompletion, SpecialProcessingsPerPanelPerOrderAndUnknown)
{
    const auto panel = PriceTest::OutlinedPanel();
    SpecialProcessingList& list = panel->GetSettings().SpecialProcessings;
    // Quantities are in thousandths: 2500 is 2.5 pieces, which cost 25.00 at 10 each but are
    // counted as 3 whole ones further down.
    list.Append({"SOND", 2500});
    list.Append({"SETP", 1000});
    list.Append({"UNKN", 1000});
    wxString html;
    const auto calculation = Calculation(*panel, &html);
    // The weight is given in hundredths of a gram and shown with one decimal: 123456 becomes
    // 1234.6 g.
    calculation->SetWeight(123456);
    // The recorder has to exist before the sheet is finished, since the warning about the unknown
    // code is raised during that call.
    PanelTest::LogRecorder log;
    calculation->FinishPriceSheet();

    EXPECT_EQ(PriceTest::FindRow(html, "Spezial"), (Cells{"Spezial", "-", "-", "2.50x Sonderteil", "25.00 EUR"}));
    // Only the per-panel processing is counted. The per-order one appears in the notice instead,
    // and the unknown one leaves nothing but the warning.
    EXPECT_EQ(calculation->SpecialProcessingCounts, (std::map<wxString, std::int32_t>{{"SOND", 3}}));
    EXPECT_EQ(calculation->CategoryCounts[PriceCategory::SpecialProcessings], 3);
    EXPECT_DOUBLE_EQ(calculation->CategorySums[PriceCategory::SpecialProcessings], 25);
    // The material's 6 and the per-panel processing; per order adds nothing.
    EXPECT_DOUBLE_EQ(calculation->PriceTotal, 31);
    ASSERT_EQ(log.At(wxLOG_Warning).size(), 1u);
    EXPECT_TRUE(log.At(wxLOG_Warning)[0].Contains("UNKN"));

    const std::string sheet = html.utf8_string();
    // FindRow yields nothing for this two-cell row although Rows delivers it, so the summary rows
    // are looked up as whole rows instead.
    EXPECT_EQ(PriceTest::FindRow(html, "Ermittelter netto Preis:"), Cells{});
    const std::vector<Cells> rows = PriceTest::Rows(html);
    const auto has = [&](const Cells& cells) { return std::find(rows.begin(), rows.end(), cells) != rows.end(); };
    EXPECT_TRUE(has({"Ermittelter netto Preis:", "31.00 EUR"}));
    // 31.00 x 1.19 = 36.89; the notice below applies the same rate to the per-order 10.00 and
    // arrives at 11.90.
    EXPECT_TRUE(has({"Preis inkl. 19.0% USt.:", "36.89 EUR"}));
    EXPECT_TRUE(has({"Geschätztes Gewicht:", "1234.6 g"}));
    const std::size_t quantityTable = sheet.find("auf Anfrage");
    const std::size_t notice = sheet.find("<p>Diese Frontplatte enthält den zusätzlichen Bearbeitungsschritt "
                                          "\"Einrichten\" (1x). Hierdurch werden pro Auftrag zusätzliche Kosten in "
                                          "Höhe von netto 10.00 EUR (brutto 11.90 EUR) berechnet.</p>");
    const std::size_t footer = sheet.find("<p>\nFusszeile\n</p>");
    const std::size_t table = sheet.find("<p><strong>Kalkulation:</strong></p>\n<p><table");
    ASSERT_NE(notice, std::string::npos) << sheet;
    // The order is quantity table, notice, footer, calculation table. A text that is not found has
    // the largest possible position, so a missing quantity table or footer fails here as well.
    EXPECT_LT(quantityTable, notice);
    EXPECT_LT(notice, footer);
    EXPECT_LT(footer, table);
    EXPECT_NE(sheet.rfind("</table></p>\n\n</div></body></html>\n"), std::string::npos);
}

TEST(PriceCompletion, AdministratorPrintRemovesTheHandEnteredPrintItems)
{
    // Must run before the settings are copied, because it enters the configuration folder into the
    // shared record. An earlier copy would keep the old path.
    PriceTest::UsePriceConfiguration();
    GlobalSettingsRecord program = PanelTest::TestSettings();
    program.AdminFlags = 0x1;
    const auto panel = PriceTest::OutlinedPanelOf(program);
    SpecialProcessingList& list = panel->GetSettings().SpecialProcessings;
    for (const char* code : {"PRIN", "SOND", "PRNW"})
        list.Append({code, 1000});
    // Clears whatever the setup marked as changed, so that the flag checked at the end can only
    // come from AddPrint.
    panel->ClearModified(false);
    PanelTest::LogRecorder log;
    const auto calculation = Calculation(*panel, nullptr);
    calculation->PrintRequested = true;
    calculation->AddPrint(false);
    EXPECT_EQ(list.GetEntries(), (std::vector<SpecialProcessingEntry>{{"SOND", 1000}}));
    EXPECT_TRUE(panel->IsModified());
    // Two entries, PRIN and PRNW, are removed, yet a single message reports it.
    ASSERT_EQ(log.At(wxLOG_Message).size(), 1u);
    EXPECT_TRUE(log.At(wxLOG_Message)[0].StartsWith("Drucken wurde aus den Sonderarbeiten entfernt"));
}

TEST(PriceCompletion, WithoutSheetTheSamePricesSumsAndRebateText)
{
    const auto panel = PriceTest::OutlinedPanel(100000, 50000, 3000);
    PriceTest::Place(*panel, std::make_unique<Hole>(panel));
    auto* pocket = PriceTest::Place(*panel, std::make_unique<Plane>(panel));
    pocket->SetPocketDepth(2500);
    panel->GetSettings().SpecialProcessings.Append({"SOND", 1000});
    wxString html;
    const std::unique_ptr<TPreis> withSheet = panel->CalculatePrice(&html, "p.plw");
    const std::unique_ptr<TPreis> pricesOnly = panel->CalculatePrice(nullptr, "p.plw");
    EXPECT_TRUE(pricesOnly->TableText.empty());
    EXPECT_FALSE(html.empty());
    // Material 6 and one special processing at 10 already make 16, so a higher total proves that
    // milling was priced without a sheet too.
    EXPECT_GT(pricesOnly->PriceTotal, 16);
    EXPECT_DOUBLE_EQ(pricesOnly->PriceTotal, withSheet->PriceTotal);
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(pricesOnly->CategorySums[i], withSheet->CategorySums[i]) << i;
    EXPECT_EQ(pricesOnly->CategoryCounts, withSheet->CategoryCounts);
    EXPECT_EQ(pricesOnly->RebateTableText(), withSheet->RebateTableText());
    // Without a sheet the weight remains at -1, which is distinct from the 0 of a panel that
    // really weighs nothing.
    EXPECT_EQ(pricesOnly->PanelWeight, -1);
}

// An outline of no height (100 x 0 mm, 2 mm thick) weighs nothing; its
// sheet says so instead of failing.
TEST(PriceCompletion, FlatOutlineWeighsNothingAndTheSheetSaysWhy)
{
    const auto panel = PriceTest::OutlinedPanel(100000, 0);
    EXPECT_EQ(panel->GetWeight(), 0);
    EXPECT_EQ(panel->GetMaterialArea(), 0.0);
    wxString html;
    const std::unique_ptr<TPreis> calculation = panel->CalculatePrice(&html, "flat.plw");
    // Stops the test here on a null result, which CalculatePrice gives for a panel without an
    // outline; a flat outline still has to be calculated.
    ASSERT_TRUE(calculation);
    EXPECT_EQ(calculation->PanelWeight, 0);
    const std::vector<Cells> rows = PriceTest::Rows(html);
    EXPECT_NE(std::find(rows.begin(), rows.end(), Cells{"Geschätztes Gewicht:", "0.0 g"}), rows.end());
    EXPECT_TRUE(html.Contains(wxString::FromUTF8("Die Kontur der Frontplatte hat keine Fläche (100.0 x 0.0 mm)")))
        << html;
    // A panel with an area carries no such notice.
    wxString sized;
    // Panel and calculation are temporaries that end with this statement; only the sheet text is
    // kept for the check.
    PriceTest::OutlinedPanel()->CalculatePrice(&sized, "sized.plw");
    EXPECT_FALSE(sized.Contains(wxString::FromUTF8("keine Fläche")));
}

} // namespace
