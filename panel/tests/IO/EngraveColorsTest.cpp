// The engraving colours: the template with the user's special infill
// colours, the lookups, and the one list that takes in a special colour a
// panel uses.
#include "IoFixtures.h"
#include "ScopedLocale.h"
#include "TestSettings.h"

#include "IO/ColorDatabases.h"
#include "IO/EngraveColors.h"
#include "Panel/Model/PropertyInfo.h"
#include "Support/Goof.h"

#include <gtest/gtest.h>

using namespace Halvorn::PWCore;

namespace {

// Farbe holds red in the lowest byte, in hexadecimal or decimal: 0x0000FF is red and 16711680 =
// 0xFF0000 is blue. Schwarz has only a number, to show the defaults, and Blau and Doppelt share
// number 2, to show which of two equal numbers a lookup takes.
const char* const Template = "[Keine]\nNummer=-1\nFarbe=0x808080\n"
                             "[Schwarz]\nNummer=0\n"
                             "[Rot]\nNummer=1\nFarbe=0x0000FF\nName=Rot\nNameKurz=rt\nID=red\n"
                             "[Blau]\nNummer=2\nFarbe=16711680\n"
                             "[Doppelt]\nNummer=2\n"
                             "[Weiss]\nNummer=5\nFarbe=0xFFFFFF\n";

// The number of S 1050-Y90R, the second NCS row written in SetUp.
const std::int32_t Ncs1050 = 682907914;

// The four bytes of a colour as "red,green,blue,alpha".
wxString RgbText(const ColorValue& c)
{
    return wxString::Format("%d,%d,%d,%d", c.red, c.green, c.blue, c.alpha);
}

class EngraveColorsTest : public ::testing::Test {
protected:
    // The template and the available databases must be in place before a test loads colours or
    // selects one; the fixture leaves the user's selection empty.
    void SetUp() override
    {
        folder.Write("Gravur.ini", Template);
        folder.WriteAvailable(ColorSystem::RAL_INFILL, {{3020, "RAL 3020, Verkehrsrot", 0x0506CC}});
        folder.WriteAvailable(ColorSystem::NCS_INFILL,
                              {{1, "NCS S 0500-N", 0xF0F2F2}, {2, "NCS S 1050-Y90R", 0x6070E9}});
        folder.Use();
    }

    // Adds the colour to the user's selection, which works only for a number in the available
    // databases. The ASSERT returns from this helper alone: after a failure the calling test still
    // goes on.
    void Select(std::int32_t number) const
    {
        SpecialColor color;
        ASSERT_TRUE(
            SpecialColors::insertUserSelectedColorByNr(ColorDatabasePaths(PanelTest::TestSettings()), number, color));
    }

    IoTest::ConfigFolder folder;
    ScopedLocale locale{"en_US.UTF-8"};
    IoTest::LogRecorder log;
};

TEST_F(EngraveColorsTest, TheTemplateInFileOrder)
{
    EngraveColors colors = EngraveColors::LoadTemplate(PanelTest::TestSettings());
    ASSERT_EQ(colors.size(), 6u);
    EngraveColor& plain = colors[1];
    EXPECT_EQ(plain.Nummer, 0);
    // Without Farbe an entry is opaque black, and without Name, NameKurz and ID the section name
    // serves for all three.
    EXPECT_EQ(plain.Farbe, (ColorValue{0, 0, 0, 255}));
    EXPECT_EQ(plain.Name.get(), "Schwarz");
    EXPECT_EQ(plain.NameKurz.get(), "Schwarz");
    EXPECT_EQ(plain.ID, "Schwarz");
    EXPECT_EQ(colors[2].Farbe, (ColorValue{255, 0, 0, 255}));
    EXPECT_EQ(colors[2].NameKurz.get(), "rt");
    EXPECT_EQ(colors[2].ID, "red");
    EXPECT_EQ(colors[3].Farbe, (ColorValue{0, 0, 255, 255}));
    EXPECT_EQ(colors.IndexOfNumber(2), 3); // the first of equal numbers
    EXPECT_EQ(colors.IndexOfNumber(9), -1);
    EXPECT_EQ(colors.FindByRgb({255, 0, 0, 255}), &colors[2]);
    // Alpha is part of the comparison, so 254 instead of 255 finds nothing.
    EXPECT_EQ(colors.FindByRgb({255, 0, 0, 254}), nullptr);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(EngraveColorsTest, TheColourChoiceListsEveryColour)
{
    const EngraveColors colors = EngraveColors::LoadTemplate(PanelTest::TestSettings());
    PropertyInfo choice = MakeColorProperty("Color", colors, 2);
    EXPECT_EQ(choice.kind, PropertyKind::ValueChoice);
    // Labels are the names and value names the IDs, in the same order, so entry 2 shows "Rot" but
    // is stored as "red". The two lists and the numbers must stay in step, as one index serves all
    // three.
    EXPECT_EQ(choice.unitOrLabels, "Keine\nSchwarz\nRot\nBlau\nDoppelt\nWeiss");
    EXPECT_EQ(choice.valueNames, "Keine\nSchwarz\nred\nBlau\nDoppelt\nWeiss");
    EXPECT_EQ(choice.values, (std::vector<std::int32_t>{-1, 0, 1, 2, 2, 5}));
    // Index 4 is Doppelt, whereas IndexOfNumber(2) gives 3 for Blau. The number read back is 2
    // either way, but the text shown differs.
    EXPECT_EQ(choice.value, 4); // the last colour of the number
    EXPECT_EQ(choice.GetInt(), 2);
    EXPECT_EQ(choice.GetDisplayText(), "Doppelt");
    choice.SetChoiceText("red");
    EXPECT_EQ(choice.GetInt(), 1);
    EXPECT_EQ(choice.GetText(true), "Rot");

    const PropertyInfo unknown = MakeColorProperty("Color", colors, 9);
    EXPECT_EQ(unknown.value, -1);
    // -1 is also the number of the entry Keine, so GetInt cannot tell an unknown number from it;
    // the index -1 and the empty text can.
    EXPECT_EQ(unknown.GetInt(), -1);
    EXPECT_EQ(unknown.GetText(true), "");
    EXPECT_TRUE(MakeColorProperty("Color", EngraveColors(), 0).values.empty());
}

TEST_F(EngraveColorsTest, DefaultColourContrastsWithTheBackground)
{
    const EngraveColors colors = EngraveColors::LoadTemplate(PanelTest::TestSettings());
    // The limit lies just below {70, 70, 70}: that background still gets black at index 1, and one
    // step less red gives white at index 5.
    EXPECT_EQ(colors.DefaultIndexFor({70, 70, 70, 255}), 1);
    EXPECT_EQ(colors.DefaultIndexFor({69, 70, 70, 255}), 5);
    folder.Write("Gravur.ini", "[A]\nNummer=3\n[B]\nNummer=0\n");
    const EngraveColors withoutDark = EngraveColors::LoadTemplate(PanelTest::TestSettings());
    // Without number 5 even a black background gets number 0. The entry is chosen by its number
    // and not by its colour: A has no Farbe and so is black as well, but is never taken, and with
    // A alone the result is -1.
    EXPECT_EQ(withoutDark.DefaultIndexFor({0, 0, 0, 255}), 1);
    folder.Write("Gravur.ini", "[A]\nNummer=3\n");
    EXPECT_EQ(EngraveColors::LoadTemplate(PanelTest::TestSettings()).DefaultIndexFor({255, 255, 255, 255}), -1);
}

TEST_F(EngraveColorsTest, SelectedSpecialColoursFollowTheTemplate)
{
    const std::int32_t red = SpecialColors::CheckRalNumber(3020, 1, 1);
    // Selected in descending order of number on purpose, so that the ascending order checked below
    // cannot come from the order of selection.
    Select(Ncs1050);
    Select(red);
    // A special colour number in the template that the user has not selected goes.
    folder.Write("Gravur.ini", std::string(Template) +
                                   "[Alt]\nNummer=" + std::to_string(SpecialColors::ParseNcs("S 0500-N", 2)) + "\n");
    EngraveColors colors = EngraveColors::LoadTemplate(PanelTest::TestSettings());
    // Six template entries and two selected colours make 8; Alt would be the ninth, but its number
    // is not in the selection.
    ASSERT_EQ(colors.size(), 8u);
    EXPECT_EQ(colors[6].Nummer, red); // ascending numbers
    EXPECT_EQ(colors[6].Name.get(), "* Verkehrsrot (RAL3020)");
    EXPECT_EQ(colors[6].ID, "ral_3020");
    EXPECT_EQ(colors[7].Nummer, Ncs1050);
    // The database value 0x6070E9 also has red in the lowest byte: E9 red, 70 green, 60 blue.
    EXPECT_EQ(colors[7].Farbe, (ColorValue{0xE9, 0x70, 0x60, 255}));
    EXPECT_EQ(colors[7].NameKurz.get(), "S 1050-Y90R");
    EXPECT_EQ(colors[7].ID, "ncs_s 1050-y90r");

    EXPECT_FALSE(colors.UpdateSpecialColors(ColorDatabasePaths(PanelTest::TestSettings()), -1)); // in line already
    EXPECT_EQ(colors.size(), 8u);
    EXPECT_FALSE(colors.UpdateSpecialColors(ColorDatabasePaths(PanelTest::TestSettings()), 0));
    EXPECT_EQ(log.At(wxLOG_Info), std::vector<wxString>{wxString::FromUTF8("Unzulässige Farb-Nr=0.")});
    // S 0500-N is in the available database but not selected, and that is not enough to bring it
    // into the list.
    EXPECT_FALSE(colors.UpdateSpecialColors(ColorDatabasePaths(PanelTest::TestSettings()),
                                            SpecialColors::ParseNcs("S 0500-N", 2)));
}

TEST_F(EngraveColorsTest, ATemplateWithoutColoursIsAnError)
{
    for (const char* text : {"", "; only a comment\n"}) {
        // The empty text stands for a missing file. Missing and holding nothing but a comment lead
        // to the same IOError.
        if (*text != '\0')
            folder.Write("Gravur.ini", text);
        else
            std::filesystem::remove(folder.Config() / "Gravur.ini");
        try {
            EngraveColors::LoadTemplate(PanelTest::TestSettings());
            ADD_FAILURE() << "no error";
        } catch (const Halvorn::IOError& error) {
            EXPECT_EQ(error.Message(), "A valid Gravur.ini was expected in " + PanelTest::TestSettings().IniPath);
            EXPECT_TRUE(error.CustomerMessage().StartsWith("Fehler: Die Vorlagendatei"));
        }
    }
    // A line that is no entry does not throw: the list is empty, and the fault goes to the
    // configuration failure handler once.
    folder.Write("Gravur.ini", "no entry\n");
    EXPECT_TRUE(EngraveColors::LoadTemplate(PanelTest::TestSettings()).empty());
    EXPECT_EQ(log.failures.size(), 1u);
}

// The one list: a panel's special colours taken in, then lookups that find
// them; each step's log as "level:text" entries.
void OneList()
{
    IoTest::UseChildFolders();
    ScopedLocale locale("en_US.UTF-8");
    auto logged = [](IoTest::LogRecorder& log) {
        wxString text;
        for (const auto& entry : log.entries)
            text << (entry.level == wxLOG_Error     ? "error"
                     : entry.level == wxLOG_Warning ? "warning"
                     : entry.level == wxLOG_Info    ? "info"
                                                    : "other")
                 << ":" << entry.text << "|";
        return text;
    };
    {
        IoTest::LogRecorder log;
        TestSupport::Report("known", RgbText(EngraveColors::GetRgb(PanelTest::TestSettings(), 1)));
        TestSupport::Report("knownLog", logged(log));
    }
    // Reported before the special colour is asked for, to show that looking up a template colour
    // does not create a user database.
    TestSupport::Report(
        "userDatabase",
        std::filesystem::exists(std::string(std::getenv("HOME")) + "/.Platewright/UserColors_NCS_INFILL.db") ? "yes"
                                                                                                             : "no");
    // The first pass has to add the colour, the second finds it in the list. Each has a recorder
    // of its own, so the second log shows whether the message is repeated.
    for (const char* step : {"first", "second"}) {
        IoTest::LogRecorder log;
        TestSupport::Report(step, RgbText(EngraveColors::GetRgb(PanelTest::TestSettings(), Ncs1050)));
        TestSupport::Report(std::string(step) + "Log", logged(log));
        TestSupport::Report(std::string(step) + "Size",
                            static_cast<long long>(EngraveColors::Instance(PanelTest::TestSettings()).size()));
    }
    IoTest::LogRecorder log;
    TestSupport::Report("unknown", RgbText(EngraveColors::GetRgb(PanelTest::TestSettings(), -3)));
    TestSupport::Report("unknownLog", logged(log));
}
// Registered while the program's static objects are initialised, so the child knows the name when
// it starts. It must be the name given to RunChild.
const bool OneListChild = TestSupport::RegisterChild("EngraveOneList", OneList);

TEST_F(EngraveColorsTest, AColourAPanelUsesIsSelectedAndAnnouncedOnce)
{
    const TestSupport::ChildOutput out = TestSupport::RunChild("EngraveOneList", folder.Environment());
    EXPECT_EQ(out.exitCode, 0) << out.raw;
    EXPECT_EQ(out["known"], "255,0,0,255");
    EXPECT_EQ(out["knownLog"], "");
    EXPECT_EQ(out["userDatabase"], "no");
    EXPECT_EQ(out["first"], "233,112,96,255");
    EXPECT_EQ(out["firstLog"],
              "warning:Die verwendete Sonderfarbe '* NCS S 1050-Y90R' wurde ihrem Profil hinzugefügt.|");
    // Six template entries and the one colour added; the second lookup adds no further entry.
    EXPECT_EQ(out["firstSize"], "7");
    EXPECT_EQ(out["second"], "233,112,96,255");
    EXPECT_EQ(out["secondLog"], "");
    EXPECT_EQ(out["secondSize"], "7");
    // The number -3 is neither in the list nor available: adding it logs the error, updating the
    // list logs the info, and the colour is that of the entry numbered -1, 0x808080.
    EXPECT_EQ(out["unknown"], "128,128,128,255");
    EXPECT_EQ(out["unknownLog"], "error:Keine Farbe mit FarbNr=-3 gefunden.|info:Unzulässige Farb-Nr=-3.|");
}

// The one list without the entry numbered -1, and a first build that fails.
void NoFallback()
{
    IoTest::UseChildFolders();
    const std::filesystem::path file =
        std::filesystem::path(PanelTest::TestSettings().IniPath.utf8_string()) / "Gravur.ini";
    std::filesystem::remove(file);
    try {
        // Building without the template throws and must leave no half-built list, so that the
        // GetRgb below builds it anew from the file written in between.
        EngraveColors::Instance(PanelTest::TestSettings());
        TestSupport::Report("first", "built");
    } catch (const Halvorn::IOError& error) {
        TestSupport::Report("first", "IOError");
    }
    TestSupport::ProgramFolder::WriteFile(file, "[Schwarz]\nNummer=0\n");
    // Starts after the failed build, so the count holds only the warnings of the one lookup.
    IoTest::LogRecorder log;
    TestSupport::Report("colour", RgbText(EngraveColors::GetRgb(PanelTest::TestSettings(), 77)));
    TestSupport::Report("warnings", static_cast<long long>(log.At(wxLOG_Warning).size()));
}
const bool NoFallbackChild = TestSupport::RegisterChild("EngraveNoFallback", NoFallback);

TEST_F(EngraveColorsTest, WithoutTheFallbackEntryAnUnknownNumberIsOpaqueBlack)
{
    const TestSupport::ChildOutput out = TestSupport::RunChild("EngraveNoFallback", folder.Environment());
    EXPECT_EQ(out.exitCode, 0) << out.raw;
    EXPECT_EQ(out["first"], "IOError");
    // With no entry numbered -1 to fall back on, number 77 gives opaque black and a single warning
    // instead of an exception.
    EXPECT_EQ(out["colour"], "0,0,0,255");
    EXPECT_EQ(out["warnings"], "1");
}

} // namespace
