// The panel evaluation on real panel files: a panel saved by the panel
// library read back through the registered reader, EVAL-PLW and
// LOAD-FRONTPANEL, panels with element errors, and files that do not load.
#include "Articles/Article.h"
#include "Basket/BasketProgram.h"
#include "Basket/PanelEvaluation.h"
#include "Basket/PanelFileFacts.h"
#include "Basket/PanelLoading.h"

#include "Panel/Price/PriceFixture.h"
#include "Support/BasketHost.h"
#include "Support/Interpreter.h"
#include "Support/TempFolder.h"
#include "TestSettings.h"

#include "Panel/Elements/Border.h"
#include "Panel/Elements/Hole.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Platte.h"
#include "Panel/Prices/Preis.h"

#include "Interpreter/Syntax/Printer.h"
#include "Interpreter/Text/Text.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace {

using namespace Halvorn::PWCore;

// The price tests' configuration with, in place of its material and special
// processings (written before anything reads them), aluminium of 2700 kg/m³
// in 2 and 3 mm and three special processings: a set-up item priced by the
// panel's size, a set-up item per order and a plain one.
void UseConfiguration()
{
    PriceTest::UsePriceConfiguration();
    static const bool written = [] {
        const std::filesystem::path folder = PanelTest::TestSettings().IniPath.utf8_string();
        std::ofstream(folder / "Stoff.ini", std::ios::binary) << "[Alu]\nDichte=2700\n";
        std::ofstream(folder / "Material.ini", std::ios::binary)
            << "[M1]\nNummer=1\nName=Alu\nStoff=Alu\n[M1.c1]\nRefMat=M1\nNummer=1\nName=natur\nDicken=2,3\n"
               "PreisBasis=1000\nPreisFlaeche=10000\nPreisVolumen=0\n";
        std::ofstream(folder / "SpecialProcessing.ini", std::ios::binary)
            << "[SETU]\nName=Einrichten\nPrice=PW*PH/100\nIsSetup=1\n"
               "[ORDR]\nName=Auftrag \"A\"\nPrice=7.5\nIsSetup=1\nPerOrder=1\n"
               "[SOND]\nName=Sonderteil\nPrice=10\n";
        return true;
    }();
    (void)written;
}

class PanelFileFactsTest : public ::testing::Test {
protected:
    PanelFileFactsTest()
    {
        UseConfiguration();
        // One reader for the test program's record, as the program has one
        // for its own: it reads the options once.
        static PanelFileReader files(PanelTest::TestSettings());
        program.panels.Register([](const wxString& path) { return files.Read(nullptr, path); });
        panel = std::make_shared<Platte>(PanelTest::TestSettings());
        outline = static_cast<Border*>(panel->AppendElement(std::make_unique<Border>(panel)));
        outline->SetSize(100000, 50000);
        outline->SetThickness(2000);
        outline->SetRemark(L"Kanten \"gebrochen\"");
        outline->Update();
    }

    BasketProgram program;

    Hole* AddHole(std::int32_t x, std::int32_t y, std::int32_t diameter)
    {
        auto* hole = static_cast<Hole*>(panel->AppendElement(std::make_unique<Hole>(panel)));
        hole->SetDiameter(diameter);
        hole->SetPosition({x, y});
        hole->Update();
        return hole;
    }
    // The panel saved as the design program saves it, its panel-info block
    // with it.
    std::string Save(const std::string& name)
    {
        const std::string path = folder.File(name);
        PanelInfoBlock block{};
        Platte::FillPanelInfo(*panel, block, false);
        wxString archive = wxString::FromUTF8(folder.File("external.zip"));
        EXPECT_TRUE(panel->SaveToFile(wxString::FromUTF8(path), &block, archive, false, true));
        return path;
    }
    // Three holes and the three special processings and one the catalogue
    // does not know.
    std::string SaveFrontA()
    {
        AddHole(20000, 25000, 3000);
        AddHole(50000, 25000, 6000);
        AddHole(80000, 25000, 3000);
        SpecialProcessingList& list = panel->GetSettings().SpecialProcessings;
        list.Append({"SETU", 1000});
        list.Append({"SOND", 2000});
        list.Append({"ORDR", 2500});
        list.Append({"NONE", 1000});
        return Save("Front A.plw");
    }

    TestSupport::TempFolder folder;
    std::shared_ptr<Platte> panel;
    Border* outline = nullptr;
};

TEST_F(PanelFileFactsTest, SavedPanelReadsBackWithPriceAndWeight)
{
    const std::string path = SaveFrontA();
    const std::unique_ptr<TPreis> expected = panel->CalculatePrice(nullptr, wxString());
    ASSERT_TRUE(expected);
    PanelFacts f = program.panels.Read(wxString::FromUTF8(path));

    EXPECT_EQ(f.loadError, 0);
    EXPECT_TRUE(f.hasElements);
    EXPECT_TRUE(f.hasOutline);
    EXPECT_FALSE(f.blocking);
    EXPECT_EQ(f.width, 100000);
    EXPECT_EQ(f.height, 50000);
    EXPECT_EQ(f.thickness, 2000);
    EXPECT_EQ(f.material, 1);
    EXPECT_EQ(f.materialColor, 1);
    EXPECT_EQ(f.materialName, "Alu");
    EXPECT_EQ(f.colorName, "natur");
    EXPECT_EQ(f.engraving, outline->GetEngraving());
    EXPECT_EQ(f.remark, L"Kanten \"gebrochen\"");
    EXPECT_EQ(f.customerMaterial, 0);

    // 100 x 50 x 2 mm of aluminium is 27 g; the holes take 0.27 g.
    const double holes = (2 * 1.5 * 1.5 + 3 * 3) * M_PI * 2 * 2700 / 1e4;
    EXPECT_NEAR(f.weight, 2700 - holes, 6);
    EXPECT_EQ(f.weight, panel->GetWeight());

    EXPECT_GT(f.priceTotal, 0);
    EXPECT_DOUBLE_EQ(f.priceTotal, expected->PriceTotal);
    EXPECT_GT(f.priceMaterial, 0);
    EXPECT_DOUBLE_EQ(f.priceMaterial, expected->CategorySums[PriceCategory::Material]);
    EXPECT_DOUBLE_EQ(f.priceEngraveMill, expected->CategorySums[PriceCategory::Engravings]);
    EXPECT_DOUBLE_EQ(f.priceEngraveInfill, expected->CategorySums[PriceCategory::ColourInfill]);
    EXPECT_DOUBLE_EQ(f.priceToolChange, expected->CategorySums[PriceCategory::ToolChanges]);
    EXPECT_EQ(f.rebateTable, "1=0\n10=5000\n50=10000\n100=15000\n250=*");

    ASSERT_EQ(f.specialProcessings.size(), 4u);
    struct Expected {
        const char* code;
        std::int32_t amount;
        bool inCatalogue, isSetup, perOrder;
        double price;
    };
    const Expected table[] = {{"SETU", 1000, true, true, false, 50.0},
                              {"SOND", 2000, true, false, false, 0.0},
                              {"ORDR", 2500, true, true, true, 7.5},
                              {"NONE", 1000, false, false, false, 0.0}};
    for (std::size_t i = 0; i < std::size(table); ++i) {
        const SpecialProcessingFacts& s = f.specialProcessings[i];
        SCOPED_TRACE(table[i].code);
        EXPECT_EQ(s.code, table[i].code);
        EXPECT_EQ(s.amount, table[i].amount);
        EXPECT_EQ(s.inCatalogue, table[i].inCatalogue);
        EXPECT_EQ(s.isSetup, table[i].isSetup);
        EXPECT_EQ(s.perOrder, table[i].perOrder);
        EXPECT_DOUBLE_EQ(s.price, table[i].price);
    }
    EXPECT_EQ(f.specialProcessings[2].name.get(), "Auftrag \"A\"");
}

TEST_F(PanelFileFactsTest, UserOrdersTheSavedPanel)
{
    const std::string path = SaveFrontA();
    const PanelFacts f = program.panels.Read(wxString::FromUTF8(path));
    TestSupport::Interpreter in(TestSupport::BasketHost(), program);

    const std::string grams = wxString::Format("%.6f", f.weight / 100.0).utf8_string();
    const std::string result = in.Run("(EVAL-PLW \"" + path + "\" nil)");
    EXPECT_EQ(result.rfind("(T \"(", 0), 0u) << result;
    // Rounded to the cent: the design program's 77,57 is the double 77.5699...
    const std::string cents = std::to_string(std::lround(f.priceTotal * 100));
    EXPECT_NE(result.find("parameter (plw-price-integer value " + cents + ")"), std::string::npos) << result;
    EXPECT_NE(result.find("parameter (plw-thickness value 2.000000)"), std::string::npos) << result;
    EXPECT_NE(result.find("parameter (plw-weight value " + grams + ")"), std::string::npos) << result;
    EXPECT_NE(result.find(" weight " + grams + " surcharge "), std::string::npos) << result;
    // Only the set-up items, in list order.
    EXPECT_NE(result.find("(\\\"SETU\\\" specproc-per-position ##50.0000 \\\"Einrichten\\\" 1) "
                          "(\\\"ORDR\\\" specproc-per-order ##7.5000 \\\"Auftrag \\\\\\\"A\\\\\\\"\\\" 2) )"),
              std::string::npos)
        << result;
    EXPECT_EQ(result.find("SOND"), std::string::npos);

    Article* article = LoadFrontpanel(in.Context(), wxString::FromUTF8(path));
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->id, "Front A");
    const auto param = [&](const char16_t* name) {
        return Expr::ToUtf8(Expr::WriteToString(article->GetParameterValue(in.Context().Intern(name)))->text);
    };
    EXPECT_EQ(param(u"PLW-PRICE-INTEGER"), cents);
    EXPECT_NEAR(std::stod(param(u"PLW-WEIGHT")), f.weight / 100.0, 1e-9);
}

TEST_F(PanelFileFactsTest, ElementWithErrorRefusesThePanelUnlessAccepted)
{
    AddHole(20000, 25000, 3000);
    // No cutter of the tool table mills a hole of 0.5 mm.
    AddHole(50000, 25000, 500);
    const wxString path = wxString::FromUTF8(Save("errors.plw"));
    EXPECT_TRUE(program.panels.Read(path).blocking);

    wxString text;
    wxString message;
    EXPECT_FALSE(EvalPLW(program.panels, path, text, message, false));
    // One message naming the file and the hole that cannot be milled.
    EXPECT_TRUE(message.StartsWith("Die Frontplatte \"errors.plw\" kann nicht in den Warenkorb gelegt werden"))
        << message;
    const PanelFacts facts = program.panels.Read(path);
    ASSERT_EQ(facts.blockingTexts.size(), 1u);
    EXPECT_TRUE(message.Contains("\n- " + facts.blockingTexts[0] + "\n")) << message;
    EXPECT_TRUE(EvalPLW(program.panels, path, text, message, true));
    EXPECT_EQ(message, "Achtung: Auf der Frontplatte befinden sich Elemente mit Fehlern.");
    EXPECT_TRUE(text.Contains(" parameter (plw-price-integer value ")) << text;
}

// A panel without thickness cannot be weighed: it reads back refused by its
// validation, with no weight, instead of failing to read.
TEST_F(PanelFileFactsTest, OutlineWithoutThicknessReadsWithoutWeight)
{
    AddHole(20000, 25000, 3000);
    outline->SetThickness(0);
    const wxString path = wxString::FromUTF8(Save("flat.plw"));
    const PanelFacts f = program.panels.Read(path);
    EXPECT_EQ(f.loadError, 0);
    EXPECT_TRUE(f.hasOutline);
    EXPECT_TRUE(f.blocking);
    EXPECT_EQ(f.weight, 0);
    wxString text;
    wxString message;
    EXPECT_FALSE(EvalPLW(program.panels, path, text, message, false));
}

TEST_F(PanelFileFactsTest, FilesThatDoNotLoadGiveTheirLoadError)
{
    SaveFrontA();
    const std::string bytes = folder.Read("Front A.plw");
    const struct {
        const char* name;
        std::string bytes; // none: the file is missing
        int code;
        const char* reason;
    } cases[] = {
        {"missing.plw", "", 1, "Datei nicht gefunden"},
        {"text.plw", "a text, not a panel", 2, "Datei ist keine gültige PLW-Datei."},
        {"damaged.plw", bytes.substr(0, bytes.size() / 2), 10, "Die Datei ist defekt!"},
    };
    TestSupport::Interpreter in(TestSupport::BasketHost(), program);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.bytes.empty() ? folder.File(c.name) : folder.Write(c.name, c.bytes);
        EXPECT_EQ(program.panels.Read(wxString::FromUTF8(path)).loadError, c.code);
        EXPECT_EQ(in.Run("(EVAL-PLW \"" + path + "\" nil)"),
                  "(NIL \"\" \"Platewright konnte Platte nicht öffnen: " + path + ":\n" + c.reason + "\")");
    }
}

} // namespace
