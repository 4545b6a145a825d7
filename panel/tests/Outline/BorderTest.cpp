// The panel outline: its record, properties, material resolution, checks and
// geometry, on a small material configuration of the test's own, which the
// program's record names for all its tests.
#include "DxfText.h"
#include "FileChooserSpy.h"
#include "TestElement.h"
#include "TestSettings.h"

#include "CheckedElement.h"
#include "IO/MaterialList.h"
#include "IO/ToolTable.h"
#include "Import/ContourDrawingReading.h"
#include "LogRecorder.h"
#include "Other/GlobalSettings.h"
#include "Other/InstallationFolders.h"
#include "Other/LengthUnits.h"
#include "Other/UserNotices.h"
#include "Panel/Elements/Border.h"
#include "Panel/Elements/GravurItem.h"
#include "Panel/Model/Bevel.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/ElementMessageTables.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Model/PanelFileWriter.h"
#include "Panel/Model/RecordFields.h"
#include "Panel/Objects/Contour.h"
#include "Panel/Objects/FreeFormFiles.h"
#include "ProcessFolder.h"
#include "RecordPart.h"
#include "RecordedNotices.h"
#include "Support/Goof.h"
#include "Support/ImageHandlers.h"
#include "Surfaces/Surface.h"
#include "Surfaces/SurfaceReading.h"
#include "Surfaces/SurfaceVar.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using namespace Halvorn::PWCore;
using Bytes = std::vector<std::uint8_t>;
using PanelTest::RecordPart;

namespace {

// Material 1 with colours 1, 5 (replaced by 7, which is replaced by 9) and
// 9, each at 1.5, 2 and 1.7 mm; material 2, withdrawn for 1; material 3,
// whose colour replacements run in a circle; material 4 without colours and
// material 5, withdrawn for a material that does not exist; material 6
// coated and material 7 anodised. Its texture "tex" has two images and a file
// that is no image.
const char* const MaterialFile = "[M1]\nNummer=1\nName=Alu\nDruckenFlags=1\nGerichtet=1\nTextur=tex\n"
                                 "[M1.c1]\nRefMat=M1\nNummer=1\nName=natur\nFarbe=0x302010\nPreisBasis=100\n"
                                 "PreisVolumen=20\nPreisFlaeche=30\nDicken=1.5,2,1.7\nMaxKlein=0\nMaxGroß=400\n"
                                 "DruckenFarbFlags=0\n"
                                 "[M1.c5]\nRefMat=M1\nNummer=5\nName=fuenf\nDicken=1.5,2,1.7\nDruckenFarbFlags=0\n"
                                 "[M1.r5]\nRefMat=M1\nNummer=5\nErsetzen=7\n"
                                 "[M1.r7]\nRefMat=M1\nNummer=7\nErsetzen=9\n"
                                 "[M1.c9]\nRefMat=M1\nNummer=9\nName=neun\nDicken=1.5,2,1.7\nDruckenFarbFlags=1\n"
                                 "Warnung1=Bitte beachten\n"
                                 "[M2]\nNummer=2\nName=Alt\nErsetzen=1\nBeschichtet=1\n"
                                 "[M2.c1]\nRefMat=M2\nNummer=1\nName=alt\n"
                                 "[M3]\nNummer=3\nName=Kreis\nBeschichtet=1\n"
                                 "[M3.c5]\nRefMat=M3\nNummer=5\nName=fuenf\n"
                                 "[M3.r5]\nRefMat=M3\nNummer=5\nErsetzen=7\n"
                                 "[M3.r7]\nRefMat=M3\nNummer=7\nErsetzen=5\n"
                                 "[M4]\nNummer=4\nName=Farblos\n"
                                 "[M5]\nNummer=5\nName=Verwaist\nErsetzen=99\n"
                                 "[M6]\nNummer=6\nName=Pulver\nBeschichtet=1\n"
                                 "[M6.c1]\nRefMat=M6\nNummer=1\nName=rot\nDicken=2\n"
                                 "[M7]\nNummer=7\nName=Eloxal\nBeschichtet=2\n"
                                 "[M7.c1]\nRefMat=M7\nNummer=1\nName=schwarz\nDicken=2\n";

// The stream is a temporary and closes at the end of its statement, so the text is on disk before
// anything reads the file.
void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Needs the PNG handler to be registered first, because wxImage saves through it.
void WriteTexture(const std::filesystem::path& path, int width, int height)
{
    std::filesystem::create_directories(path.parent_path());
    wxImage image(width, height);
    image.SaveFile(wxString::FromUTF8(path.string()), wxBITMAP_TYPE_PNG);
}

// The process's configuration folder, set before the material list is
// first used: the list is loaded once per process.
void UseConfiguration()
{
    // The static initialiser runs the set-up once and keeps its result, so a later call only
    // checks that it succeeded. The order inside matters: wxWidgets and the PNG handler come
    // before the textures, and the files before the paths are set.
    static const bool done = [] {
        wxInitialize();
        Halvorn::UseImageHandler(wxBITMAP_TYPE_PNG);
        // Static, because the folder has to last beyond this function: the tests read materials
        // and textures from it later.
        static const PanelTest::ProcessFolder made("pw-border-");
        if (made.path().empty())
            return false;
        const std::filesystem::path folder = made.path();
        WriteFile(folder / "Config" / "Material.ini", MaterialFile);
        // The engraving colours that engravings on the outline's panel need.
        WriteFile(folder / "Config" / "Gravur.ini", "[Keine]\nNummer=-1\nFarbe=0x808080\nID=none\n");
        // Width and height differ, so that a turned texture can be told by its size.
        WriteTexture(folder / "mattexture" / "tex1.png", 4, 2);
        WriteTexture(folder / "mattexture" / "tex2.png", 4, 2);
        WriteFile(folder / "mattexture" / "tex3.png", "no image");
        std::filesystem::create_directories(folder / "home");
        // Keeps the home folder of whoever runs the tests out of them.
        setenv("HOME", (folder / "home").c_str(), 1);
        // The folder passed is the one above Config and mattexture, with a slash at its end.
        SetupPaths(PanelTest::TestSettings(), SettingsRoot, "Platewright", "Halvorn AG", false,
                   {.ConfigFolder = wxString::FromUTF8(folder.string() + "/")});
        return true;
    }();
    ASSERT_TRUE(done);
}

// In place before the first test makes a panel.
struct Configuration : testing::Environment {
    void SetUp() override { UseConfiguration(); }
};
// GoogleTest takes ownership of the environment. Adding it while the globals are initialised is
// early enough for its SetUp to run before the first test.
[[maybe_unused]] testing::Environment* const configuration = testing::AddGlobalTestEnvironment(new Configuration);

// Gives each test a panel and at most one outline at a time. Making another outline destroys the
// previous one, so a reference from an earlier call must not be used after that.
struct BorderFixture : testing::Test {
    // A new outline of the panel, changed by the callable and updated.
    template <class Change>
    Border& Outline(Change change)
    {
        border = std::make_unique<Border>(panel);
        change(*border);
        // The setters above change stored values; what is derived from them, such as material
        // names, size class and contour size, is tested after this update.
        border->Update();
        return *border;
    }
    Border& Outline()
    {
        return Outline([](Border&) {});
    }

    // A contour file of the panel holding the one surface.
    hvnContour& AddContourFile(Halvorn::SurfaceUnion surface)
    {
        auto file = std::make_unique<hvnContour>();
        file->Contours.push_back({std::move(surface)});
        // The surface was put straight into the list, so the bounds, from which a contour outline
        // takes its place and size, are computed here.
        file->ComputeBounds();
        // Taken before the move, which empties the pointer. The object itself stays where it is,
        // and the reference holds as long as the panel keeps the file.
        hvnContour& added = *file;
        panel->GetContourFiles().Add(std::move(file));
        return added;
    }

    // A DXF-contour outline of the file.
    Border& ContourOutline(hvnContour& file)
    {
        return Outline([&](Border& b) {
            b.SetBorderShape(BorderShape::Contour);
            b.SetDXFFile(&file);
        });
    }

    // Checks the outline against an empty tool table and turns the messages into numbers.
    // Comparing the whole list also catches a message too many or in another place.
    std::vector<std::uint32_t> Messages(Border& outline)
    {
        return PanelTest::MessageNumbers(outline.Validate(ToolTable(), true, false), BorderMessageDefs());
    }

    // Declared before the outline and so destroyed after it. The panel owns the contour files to
    // which an outline holds a plain pointer.
    std::shared_ptr<Platte> panel = std::make_shared<Platte>(PanelTest::TestSettings());
    std::unique_ptr<Border> border;
};

// The version decides which fields are read, and the mode has to be the one the part was written
// with, as mode 1 adds a block.
void Load(Border& outline, const Bytes& part, std::int32_t version, std::uint8_t mode)
{
    TCodeRead reader(part.data(), part.size(), version);
    outline.DoLoad(reader, mode);
}

// Meant for lists of exactly one surface.
Halvorn::Rect<double, 0u> BoxOf(const std::vector<Halvorn::SurfaceUnion>& surfaces)
{
    EXPECT_EQ(surfaces.size(), 1u);
    return Halvorn::AsSurfaceBase(surfaces.front()).BoundingBox();
}

// Surfaces are measured in millimetres, while the outline's own sizes are in thousandths: a width
// of 100000 is a box 100 wide.
void ExpectBox(const Halvorn::Rect<double, 0u>& box, double left, double bottom, double right, double top)
{
    EXPECT_NEAR(box.Left(), left, 1e-6);
    EXPECT_NEAR(box.Bottom(), bottom, 1e-6);
    EXPECT_NEAR(box.Right(), right, 1e-6);
    EXPECT_NEAR(box.Top(), top, 1e-6);
}

} // namespace

TEST_F(BorderFixture, NewOutlineTakesItsSizeFromTheUnitAndResolvesItsColour)
{
    Border& outline = Outline();
    EXPECT_EQ(outline.GetWidth(), 100000);
    EXPECT_EQ(outline.GetHeight(), 100000);
    EXPECT_EQ(outline.GetMaterialName(), "Alu");
    EXPECT_EQ(outline.GetColorName(), "natur");
    EXPECT_EQ(outline.GetPreisBasis(), 100);
    // The configured 0x302010 comes back with its three bytes in reverse order and an opaque alpha
    // byte in front.
    EXPECT_EQ(outline.GetColorValue(), 0xFF102030u);
    // No thickness has been chosen yet; 0 is left as it is and has no record.
    EXPECT_EQ(outline.GetThickness(), 0);
    EXPECT_EQ(outline.GetThicknessRecord(), nullptr);

    outline.SetUnitSystem(UnitInch);
    outline.SetDefaultSize();
    // Four inches: 4 * 25.4 mm = 101.6 mm.
    EXPECT_EQ(outline.GetWidth(), 101600);
    EXPECT_EQ(outline.GetHeight(), 101600);
}

TEST_F(BorderFixture, RecordSizeIsWhatIsWrittenAndReadsBack)
{
    struct Case {
        const char* name;
        wxString remark;
        bool utf8;
        wxString serial;
        std::uint8_t mode;
        std::uint32_t remarkPart;
    };
    // With the three bytes stored before UTF-8 text this makes 3 + 32762 + 4 = 32769 bytes, more
    // than the signed 16-bit length can hold. One umlaut of two bytes still fits and brings the
    // length to exactly 32767; the second is dropped whole.
    const wxString longUtf8 = wxString(L'x', 32762) + wxString(L"\u00e4\u00e4"); // 32762 + 4 bytes
    // The remark part counts bytes: "ab" takes 3 + 2 = 5 as UTF-8, while the 8-bit remark has no
    // bytes in front and takes 2.
    const Case cases[] = {
        {"utf8 remark", "ab", true, "", 0, 5},
        {"8-bit remark", L"\u00e4b", false, "", 0, 2},
        {"serial and info", "", true, L"S\u00e4-1", 1, 0},
        {"remark cut before a character", longUtf8, true, "", 0, 3 + 32762 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Border& outline = Outline([&](Border& b) {
            b.SetRemark(c.remark);
            b.SetRemarkUTF8(c.utf8);
            b.SetSerialInfo(c.serial);
            b.SetPrintWhite(true);
            b.SetPrintUPWhite(true);
            b.SetEngraving(2);
        });
        const Bytes part = RecordPart(outline, c.mode);
        // The size is announced separately from the writing, so a field added to one must be added
        // to the other.
        EXPECT_EQ(part.size(), outline.DoGetSaveSize(c.mode));
        EXPECT_EQ(GetLittleEndian<std::int16_t>(part.data() + 343), static_cast<std::int16_t>(c.remarkPart));
        // An empty serial text writes nothing, not even its terminating zero. The one used here
        // has 5 bytes in UTF-8 and takes 6.
        const std::size_t serialBytes = c.serial.empty() ? 0 : c.serial.utf8_str().length() + 1;
        // 351 bytes are fixed, and mode 1 adds a block of 669. The serial case thus comes to 351 +
        // 0 + 669 + 6 = 1026.
        EXPECT_EQ(part.size(), 351 + c.remarkPart + (c.mode == 1 ? 669u : 0u) + serialBytes);

        Border read(panel);
        Load(read, part, 70, c.mode);
        if (c.remarkPart == 3 + 32762 + 2)
            EXPECT_EQ(read.GetRemark(), wxString(L'x', 32762) + wxString(L"\u00e4"));
        else
            EXPECT_EQ(read.GetRemark(), c.remark);
        EXPECT_EQ(read.GetSerialInfo(), c.serial);
        // The print options and the engraving are compared for mode 1 alone, as part 0 is not
        // expected to bring them back.
        if (c.mode == 1) {
            EXPECT_TRUE(read.IsPrintWhite());
            EXPECT_TRUE(read.IsPrintUPWhite());
            EXPECT_EQ(read.GetEngraving(), 2);
        }
    }
}

TEST_F(BorderFixture, NamesAreCutToTheirFieldsAndTheColourNumberDependsOnTheVersion)
{
    Border& outline = Outline();
    Bytes part = RecordPart(outline, 0);
    // A stored name of 200 characters keeps 127 and the terminating zero.
    outline.SetStoredNames(wxString('n', 200), outline.GetColorName());
    part = RecordPart(outline, 0);
    // The name field starts at byte 47 and is 128 bytes long, so its last byte has to be the zero.
    EXPECT_EQ(part[47 + 126], 'n');
    EXPECT_EQ(part[47 + 127], 0);

    outline.SetMatColor(40000);
    part = RecordPart(outline, 0);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(part.data() + 331), 40000);
    // 40000 does not fit 16 bits and is stored as 40000 - 65536 = -25536. The 32-bit field at 331
    // holds the full number.
    EXPECT_EQ(GetLittleEndian<std::int16_t>(part.data() + 29), static_cast<std::int16_t>(40000));

    // Field 29 names colour 1, field 331 colour 9: each version reads its own.
    PutLittleEndian<std::int16_t>(part.data() + 29, 1);
    PutLittleEndian<std::int32_t>(part.data() + 331, 9);
    Border older(panel), newer(panel);
    // The record is the same for both; the version passed to the reader alone selects the field.
    Load(older, part, 64, 0);
    Load(newer, part, 70, 0);
    EXPECT_EQ(older.GetMatColor(), 1);
    EXPECT_EQ(newer.GetMatColor(), 9);
}

TEST_F(BorderFixture, ContourFileReferenceIsTheSaveNumberOrTheNegatedIndex)
{
    auto first = std::make_unique<hvnContour>();
    auto second = std::make_unique<hvnContour>();
    // An id that equals neither the file's index 1 nor the save number 4, so it would be noticed
    // if it got into the record.
    second->FileId = 2;
    hvnContour* secondFile = second.get();
    panel->GetContourFiles().Add(std::move(first));
    panel->GetContourFiles().Add(std::move(second));

    Border& outline = Outline([&](Border& b) {
        b.SetBorderShape(BorderShape::Contour);
        b.SetDXFFile(secondFile);
    });
    Bytes part = RecordPart(outline, 0);
    // Without a save number the reference is the negated index, here -1 for the second file. The
    // first file would give 0, so 0 cannot stand for no file; the largest 32-bit number does.
    EXPECT_EQ(GetLittleEndian<std::int32_t>(part.data() + 345), -1);
    secondFile->SaveNumber = 4;
    part = RecordPart(outline, 0);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(part.data() + 345), 4);
    outline.SetDXFFile(nullptr);
    part = RecordPart(outline, 0);
    EXPECT_EQ(GetLittleEndian<std::int32_t>(part.data() + 345), 2147483647);

    // Gives the file the number under which the changed record refers to it.
    secondFile->LoadNumber = 4;
    PutLittleEndian<std::int32_t>(part.data() + 345, 4);
    Border read(panel);
    Load(read, part, 70, 0);
    EXPECT_EQ(read.GetDXFFile(), secondFile);
    PutLittleEndian<std::int32_t>(part.data() + 345, -1);
    Load(read, part, 70, 0);
    EXPECT_EQ(read.GetDXFFile(), secondFile);
    PutLittleEndian<std::int32_t>(part.data() + 345, 2147483647);
    // Loaded into the same outline, which still has the file, so the reference for no file must
    // clear the old pointer and not just leave it.
    Load(read, part, 70, 0);
    EXPECT_EQ(read.GetDXFFile(), nullptr);
}

TEST_F(BorderFixture, NineteenInchSettersAndClassification)
{
    Border& outline = Outline();
    // Choosing the system sets the size to 483 mm by three height units. The heights fit 44.45 mm
    // a unit less 0.85 mm: 3 * 44.45 - 0.85 = 132.5.
    outline.SetPropertyInt("19InchSystem", 1);
    EXPECT_EQ(outline.GetWidth(), 483000);
    EXPECT_EQ(outline.GetHeight(), 132500);
    // The setters above write a size; system and units are worked out again from that size when
    // the outline is updated.
    outline.Update();
    EXPECT_EQ(outline.GetSystem19Inch(), 1);
    EXPECT_EQ(outline.GetHeightUnits19Inch(), 3);
    // A height that no system has, so that the next call would show if it set the size again.
    outline.SetSize(outline.GetWidth(), 1);
    outline.SetPropertyInt("19InchSystem", 1); // already system 1: nothing
    EXPECT_EQ(outline.GetHeight(), 1);
    outline.SetSize(outline.GetWidth(), 132500);

    struct Step {
        const char* key;
        std::int32_t value;
        std::int32_t width;
        std::int32_t height;
    };
    // Width units have no effect in system 1, whose width is fixed, so the last step leaves the
    // size as it was.
    const Step panelSteps[] = {{"19InchHeightUnits", 2, 483000, 88100},
                               {"19InchHeightUnits", 1, 483000, 43600},
                               {"19InchWidthUnits", 10, 483000, 43600}};
    for (const Step& step : panelSteps) {
        SCOPED_TRACE(step.key);
        outline.SetPropertyInt(step.key, step.value);
        EXPECT_EQ(outline.GetWidth(), step.width);
        EXPECT_EQ(outline.GetHeight(), step.height);
        // Classifies the new size before the next step, which depends on the current system.
        outline.Update();
    }

    outline.SetPropertyInt("19InchSystem", 2);
    outline.Update();
    EXPECT_EQ(outline.GetSystem19Inch(), 2);
    outline.SetPropertyInt("19InchWidthUnits", 10);
    outline.SetPropertyInt("19InchHeightUnits", 3);
    // Fits ten width units of 5.08 mm less 0.34 mm: 50.8 - 0.34 = 50.46.
    EXPECT_EQ(outline.GetWidth(), 50460);
    EXPECT_EQ(outline.GetHeight(), 128400);
    outline.Update();
    EXPECT_EQ(outline.GetSystem19Inch(), 2);
    EXPECT_EQ(outline.GetWidthUnits19Inch(), 10);
    EXPECT_EQ(outline.GetHeightUnits19Inch(), 3);

    outline.SetSize(100000, 100000);
    outline.Update();
    // A size that matches neither system falls back to none.
    EXPECT_EQ(outline.GetSystem19Inch(), 0);
}

TEST_F(BorderFixture, PrintOptionsKeepTheirInvariants)
{
    Border& outline = Outline();
    // White under the print and flood white exclude each other, the later one winning, and either
    // of them turns plain white on. Flood white is set first here so that its removal can be seen.
    outline.SetPropertyInt("PrintFloodWhite", 1);
    outline.SetPropertyInt("PrintUPWhite", 1);
    EXPECT_TRUE(outline.IsPrintUPWhite());
    EXPECT_TRUE(outline.IsPrintWhite());
    EXPECT_FALSE(outline.IsPrintFloodWhite());
    outline.SetPropertyInt("PrintFloodWhite", 1);
    EXPECT_FALSE(outline.IsPrintUPWhite());
    EXPECT_TRUE(outline.IsPrintWhite());
    EXPECT_TRUE(outline.IsPrintFloodWhite());

    // A customer's material rules out all three kinds of white. It clears them at once and also
    // blocks setting them later.
    outline.SetPropertyInt("CustomerMat", 1);
    EXPECT_FALSE(outline.IsPrintWhite() || outline.IsPrintUPWhite() || outline.IsPrintFloodWhite());
    outline.SetPropertyInt("PrintWhite", 1);
    EXPECT_FALSE(outline.IsPrintWhite());
    ASSERT_TRUE(outline.GetProperty("PrintWhite", true).has_value());
    EXPECT_TRUE(outline.GetProperty("PrintWhite", true)->readOnly);
}

TEST_F(BorderFixture, ACustomerMaterialTakesAnEdgeMachiningInTheAdministratorModeOfItsOwnProgram)
{
    // The flags of the program and of the process always disagree here, so asking the wrong record
    // would turn the result round.
    struct Case {
        std::int32_t programFlags;
        std::int32_t processFlags;
        bool admin;
    };
    // 0x02 is no administrator bit.
    for (const Case& c : {Case{0x40, 0x02, true}, Case{0x02, 0x40, false}}) {
        const PanelTest::AdminFlagsScope process(c.processFlags);
        // A copy, so that the record shared by the tests keeps its flags. It is declared before
        // the panel and outlives it.
        GlobalSettingsRecord program = PanelTest::TestSettings();
        program.AdminFlags = c.programFlags;
        const auto programPanel = std::make_shared<Platte>(program);
        Border outline(programPanel);
        outline.SetCustomerMat(true);
        EXPECT_EQ(outline.CanEdgeMachining(), c.admin) << c.programFlags;
    }
}

TEST_F(BorderFixture, PropertiesFollowTheShape)
{
    PanelTest::RecordedNotices notices;
    Border& outline = Outline([](Border& b) {
        b.SetGrindEdges(true);
        b.SetCustomerMat(true);
    });
    EXPECT_TRUE(outline.GetProperty("CornerR2", true)->readOnly); // identical corners
    outline.SetPropertyInt("Shape", BorderShape::Ellipse);
    EXPECT_EQ(outline.GetBorderShape(), BorderShape::Ellipse);
    // An ellipse gives up edge grinding, and the user is told so with a hint.
    EXPECT_FALSE(outline.IsGrindEdges());
    EXPECT_EQ(notices.HintNumbers(), (std::vector<std::int32_t>{10017}));
    EXPECT_TRUE(outline.GetProperty("CornerR", true)->readOnly);
    // The second argument decides about properties that do not apply to the shape: with true they
    // are given as read-only, with false they are left out.
    EXPECT_FALSE(outline.GetProperty("CornerR", false).has_value());

    outline.SetPropertyInt("Material", 3);
    // The recorder keeps earlier hints, so the list grows and the first number appears again.
    EXPECT_EQ(notices.HintNumbers(), (std::vector<std::int32_t>{10017, 10018}));
    EXPECT_EQ(outline.GetProperty("ThicknessInch", true)->text, "0.000\"");
}

TEST_F(BorderFixture, MaterialResolution)
{
    struct Case {
        const char* name;
        std::int32_t material;
        wxString materialName;
        std::int32_t color;
        std::int32_t thickness;
        std::int32_t endMaterial;
        std::int32_t endColor;
        std::int32_t endThickness;
        wxString replacedMaterial;
        wxString replacedColor;
        std::size_t warnings;
        std::size_t errors;
    };
    // Colour 5 leads over 7 to 9. A thickness of 1600 lies 100 from both 1500 and 1700, and 1500
    // wins as the first in the list 1.5, 2, 1.7. Material 3 sends colour 5 to 7 and back, which is
    // logged as an error and leaves 5. An unknown number is looked up by its stored name first and
    // falls back to material 1 with a warning.
    const Case cases[] = {
        {"replaced twice", 1, "", 5, 0, 1, 9, 0, "", "stored", 0, 0},
        {"nearest thickness, first of a tie", 1, "", 1, 1600, 1, 1, 1500, "", "", 1, 0},
        {"withdrawn material", 2, "Alt", 1, 0, 1, 1, 0, "Alt", "", 0, 0},
        {"found by name", 17, "Kreis", 5, 0, 3, 5, 0, "", "stored", 0, 1},
        {"unknown material", 17, "weg", 1, 0, 1, 1, 0, "", "", 1, 0},
        {"missing colour", 1, "", 4, 0, 1, 1, 0, "", "", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Border& outline = Outline();
        outline.SetMaterial(c.material);
        outline.SetStoredNames(c.materialName, "stored");
        outline.SetThickness(c.thickness);
        // Started after the set-up, so that messages from making the outline are not counted.
        PanelTest::LogRecorder log;
        // The -1 keeps the material the outline already has.
        outline.UpdateMat(-1, c.color);
        EXPECT_EQ(outline.GetMaterial(), c.endMaterial);
        EXPECT_EQ(outline.GetMatColor(), c.endColor);
        EXPECT_EQ(outline.GetThickness(), c.endThickness);
        EXPECT_EQ(outline.GetReplacedMaterialName(), c.replacedMaterial);
        // The replaced colour's name is the one stored with the outline, not the name in the
        // material list.
        EXPECT_EQ(outline.GetReplacedColorName(), c.replacedColor);
        EXPECT_EQ(log.At(wxLOG_Warning).size(), c.warnings);
        EXPECT_EQ(log.At(wxLOG_Error).size(), c.errors);
    }
}

TEST_F(BorderFixture, MaterialsThatCannotServeThrow)
{
    Border& outline = Outline();
    // Material 4 exists but has no colours to fall back on.
    EXPECT_THROW(outline.UpdateMat(4, 1), Halvorn::KeyError);
    // Caught by hand because both texts are checked: the internal message and a separate one for
    // the customer. Material 5 points to the replacement 99, which does not exist.
    try {
        outline.UpdateMat(5, 1);
        ADD_FAILURE() << "no exception";
    } catch (const Halvorn::KeyError& error) {
        EXPECT_EQ(error.Message(), "No valid material replacement found");
        EXPECT_FALSE(error.CustomerMessage().empty());
    }
}

TEST_F(BorderFixture, ThicknessWarningNamesBothValues)
{
    Border& outline = Outline();
    outline.SetThickness(1600);
    PanelTest::LogRecorder log;
    // With -1 for both, material and colour stay and just the thickness is fitted: 1600 becomes
    // 1500, and the warning gives both in millimetres with two decimals.
    outline.UpdateMat(-1, -1);
    ASSERT_EQ(log.At(wxLOG_Warning).size(), 1u);
    EXPECT_NE(log.At(wxLOG_Warning)[0].Find("1.60"), wxNOT_FOUND);
    EXPECT_NE(log.At(wxLOG_Warning)[0].Find("1.50"), wxNOT_FOUND);
    ASSERT_NE(outline.GetThicknessRecord(), nullptr);
    EXPECT_EQ(outline.GetThicknessRecord()->Dicke, 1500);
}

TEST_F(BorderFixture, Checks)
{
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*change)(Border&);
        std::vector<std::uint32_t> messages;
    };
    // A missing thickness is reported alone, although the first case also sets a width of 0. The
    // other cases therefore set 2000, a thickness the material offers, to get to the check they
    // are about.
    const Case cases[] = {
        {"no thickness", [](Border& b) { b.SetSize(0, b.GetHeight()); }, {5}},
        {"corners overlap",
         [](Border& b) {
             b.SetThickness(2000);
             // The two radii add up to 101000 on a side of 100000. The next case adds up to
             // exactly 100000, which is still allowed.
             b.SetCornerRadii(60000, 41000, b.GetCornerR3(), b.GetCornerR4());
         },
         {6}},
        {"corners meet",
         [](Border& b) {
             b.SetThickness(2000);
             b.SetCornerRadii(60000, 40000, b.GetCornerR3(), b.GetCornerR4());
         },
         {}},
        {"too small",
         [](Border& b) {
             b.SetThickness(2000);
             // One thousandth of a millimetre below 1 mm.
             b.SetSize(b.GetWidth(), 999);
         },
         {7}},
        {"larger side too long",
         [](Border& b) {
             b.SetThickness(2000);
             // One thousandth beyond the material's largest size of 400 mm.
             b.SetSize(400001, b.GetHeight());
         },
         {8}},
        {"contour without file",
         [](Border& b) {
             b.SetThickness(2000);
             b.SetBorderShape(BorderShape::Contour);
         },
         {10}},
        {"colour warning and underprint advised",
         [](Border& b) {
             b.SetThickness(2000);
             // Colour 9 brings a warning text of its own in the configuration, and its
             // DruckenFarbFlags is 1 where the default colour has 0.
             b.SetMatColor(9);
         },
         {11, 14}},
        {"underprint without white",
         [](Border& b) {
             b.SetThickness(2000);
             // Uses the plain setter on purpose: setting the property would turn white on as well,
             // and the state to be reported could not arise.
             b.SetPrintUPWhite(true);
         },
         {13}},
        {"flood white on customer material",
         [](Border& b) {
             b.SetThickness(2000);
             // Set directly for the same reason, as the CustomerMat property would clear the white
             // again.
             b.SetPrintFloodWhite(true);
             b.SetCustomerMat(true);
         },
         {12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Border& outline = Outline(c.change);
        EXPECT_EQ(Messages(outline), c.messages);
    }
    // Index 1 is the overlapping case, so the order of the table matters here. The text has to
    // name the two corners concerned.
    Border& overlapping = Outline(cases[1].change);
    const MessageList messages = overlapping.Validate(ToolTable(), true, false);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages.front().text.Find("1 und 2"), wxNOT_FOUND);
}

TEST_F(BorderFixture, RectangleEllipseAndTurnedSizes)
{
    Border& rectangle = Outline([](Border& b) {
        b.SetSize(b.GetWidth(), 50000);
        b.SetCornerR(5000);
    });
    EXPECT_EQ(rectangle.GetCornerR4(), 5000);
    // Twice 100 + 50 mm; the length takes no account of the rounded corners.
    EXPECT_EQ(rectangle.GetOutlineLengthField(), 300000);
    ExpectBox(BoxOf(rectangle.GetSurfaces()), 0, 0, 100, 50);

    Border& ellipse = Outline([](Border& b) {
        b.SetBorderShape(BorderShape::Ellipse);
        b.SetSize(b.GetWidth(), 50000);
    });
    // Pi times the sum of the half axes, 3.14159 * (50 + 25) = 235.619 mm, an approximation and
    // not the exact length of an ellipse.
    EXPECT_EQ(ellipse.GetOutlineLengthField(), 235619);
    ExpectBox(BoxOf(ellipse.GetSurfaces()), 0, 0, 100, 50);

    Border& turned = Outline([](Border& b) {
        b.SetSize(b.GetWidth(), 50000);
        // Angles are in thousandths of a degree, so this is a quarter turn and swaps width and
        // height.
        b.SetAngle(90000);
    });
    EXPECT_EQ(turned.GetSize(), (Halvorn::Point<long, 3u>(50000, 100000)));
    // A quarter turn puts the outline between -50 and 0 in x; the offset is what brings it back to
    // zero.
    EXPECT_EQ(turned.GetRefOffset(), (Halvorn::Point<long, 3u>(50000, 0)));

    Border& mirrored = Outline([](Border& b) {
        b.SetSize(b.GetWidth(), 50000);
        b.MirrorX();
    });
    // Mirroring leaves the surface on the negative side, and the reference offset of the full
    // width makes up for it.
    ExpectBox(BoxOf(mirrored.GetSurfaces()), -100, 0, 0, 50);
    EXPECT_EQ(mirrored.GetRefOffset(), (Halvorn::Point<long, 3u>(100000, 0)));
}

TEST_F(BorderFixture, ContourOutlineIsPlacedByItsReferencePoint)
{
    Border& outline = ContourOutline(AddContourFile(PanelTest::RectangleSurface(-10, -5, 90, 45)));
    // The lower left corner of the file lies at (-10, -5) mm, so the offset is its negative in
    // thousandths.
    EXPECT_EQ(outline.GetContourOffset(), (Halvorn::Point<long, 3u>(10000, 5000)));
    EXPECT_EQ(outline.GetWidth(), 100000);
    EXPECT_EQ(outline.GetHeight(), 50000);
    EXPECT_EQ(outline.GetOutlineLengthField(), 300000);
    ExpectBox(BoxOf(outline.GetSurfaces()), 0, 0, 100, 50);
    // The edge bands are placed like the surfaces.
    const Halvorn::Point<double, 0u> moved = outline.GetEdgeCacheDeformation().Apply({-10, -5});
    EXPECT_NEAR(moved.x, 0, 1e-9);
    EXPECT_NEAR(moved.y, 0, 1e-9);

    Border& missing = Outline([](Border& b) { b.SetBorderShape(BorderShape::Contour); });
    EXPECT_TRUE(missing.GetSurfaces().empty());
    // Without a file the outline keeps a nominal size of 1 mm by 1 mm and has no surfaces.
    EXPECT_EQ(missing.GetSize(), (Halvorn::Point<long, 3u>(1000, 1000)));
    EXPECT_THROW(missing.GetFileBoundsMin(), Halvorn::ValueError);
}

// A DXF-contour outline is the file's derived contour for the outline's
// 3 mm tool (kind 4), computed through the milling engine on first use: the
// tool rounds the corners, so it is not the file's contour itself.
TEST_F(BorderFixture, ContourOutlineIsTheMilledShapeOfTheFileContour)
{
    // A plate of 100 by 50 mm with a slot 1 mm wide and 20 mm deep, too narrow for a tool of 3 mm.
    Halvorn::Path notched(Halvorn::Point<double, 0u>(0, 0));
    for (const auto& [x, y] : {std::pair{100.0, 0.0},
                               {100.0, 50.0},
                               {50.5, 50.0},
                               {50.5, 30.0},
                               {49.5, 30.0},
                               {49.5, 50.0},
                               {0.0, 50.0},
                               {0.0, 0.0}})
        notched.LineTo(Halvorn::Point<double, 0u>(x, y));
    hvnContour* contour = &AddContourFile(Halvorn::BoundedSurface(notched));
    Border& outline = ContourOutline(*contour);
    // This first request computes the derived contour and stores it in the file, which the checks
    // further down look up.
    const std::vector<Halvorn::SurfaceUnion> milled = outline.GetOutline();
    ASSERT_EQ(milled.size(), 1u);
    const double raw = Halvorn::SurfaceArea(contour->Contours[0][0], false);
    // The whole plate less the slot of 1 * 20 mm.
    EXPECT_NEAR(raw, 5000 - 20, 1e-6);
    const double area = Halvorn::SurfaceArea(milled[0], false);
    // Together with the next check this asks for an area between 4960 and 4979: the shape must
    // differ from the drawing, yet keep nearly all of it.
    EXPECT_LT(area, raw - 1);
    EXPECT_GT(area, raw - 20);
    ASSERT_EQ(contour->GetDerivedContours().size(), 1u);
    const DerivedContour& derived = contour->GetDerivedContours().front();
    ASSERT_EQ(derived.Surfaces.size(), 1u);
    // The outline handed out has the area of the stored one, so both are the same result.
    EXPECT_DOUBLE_EQ(Halvorn::SurfaceArea(derived.Surfaces[0], false), area);
    ExpectBox(BoxOf(milled), 0, 0, 100, 50);
}

// A milled shape that falls apart or keeps less than half the contour's
// area is none of the contour (the engine gave up on it): the outline is
// the contour itself, as its size says; one region with most of the area
// stays the outline.
TEST_F(BorderFixture, AMilledShapeThatLostTheContourGivesWayToIt)
{
    using PanelTest::RectangleSurface;
    // The two bits have 9 square millimetres each and the speck 9 of 5000, so the drawing's own
    // box is expected. The last shape keeps 99 * 45 = 4455, well over half, and stands.
    const struct {
        const char* kind;
        std::vector<Halvorn::SurfaceUnion> milled;
        double right, top;
    } cases[] = {
        {"bits", {RectangleSurface(0, 10, 3, 13), RectangleSurface(97, 30, 100, 33)}, 100, 50},
        {"speck", {RectangleSurface(1, 44, 4, 47)}, 100, 50},
        {"corners off", {RectangleSurface(0, 0, 99, 45)}, 99, 45},
    };
    for (const auto& c : cases) {
        // The outline has to go before its panel is replaced, since it points to a contour file
        // that the panel owns. The new panel starts without derived contours from the case before.
        border.reset();
        panel = std::make_shared<Platte>(PanelTest::TestSettings());
        hvnContour& file = AddContourFile(RectangleSurface(0, 0, 100, 50));
        // Stores a result under the key the outline asks for, with the tool of 3000 and the kind
        // 4. The outline then finds it and the milling engine is not run.
        file.SetDerivedContour({1000, 3000, 4, -1}, c.milled);
        Border& outline = ContourOutline(file);
        // The size comes from the drawn contour in every case, even where the milled shape is
        // smaller.
        EXPECT_EQ(outline.GetWidth(), 100000) << c.kind;
        EXPECT_EQ(outline.GetHeight(), 50000) << c.kind;
        ASSERT_EQ(outline.GetSurfaces().size(), 1u) << c.kind;
        ExpectBox(BoxOf(outline.GetSurfaces()), 0, 0, c.right, c.top);
        ExpectBox(BoxOf(outline.GetOutline()), 0, 0, c.right, c.top);
    }
}

// The same for a map's outline of 40,000 short jagged lines: whether the
// milled shape keeps the contour's area is told from the areas of both in
// a moment (the check once held the import for a quarter of an hour).
TEST_F(BorderFixture, AMapsOutlineOfManyLinesIsCheckedForItsMilledShape)
{
    using PanelTest::RectangleSurface;
    constexpr int lines = 40000;
    // Walks round an ellipse of 411 by 250 mm, each point drawn inwards by between 0.1 and just
    // under 1 mm. The jagged part comes from a remainder and not from random numbers, so the line
    // is the same in each run.
    const auto corner = [](int i) {
        const double t = 2 * std::numbers::pi * i / lines;
        const double inwards = 0.5 + 0.4 * std::sin(29 * t) + 0.1 * ((i * 7919) % 13) / 13.0;
        return Halvorn::Point<double, 0u>(205.5 + (205.5 - inwards) * std::cos(t), 125 + (125 - inwards) * std::sin(t));
    };
    Halvorn::Path coast(corner(0));
    for (int i = 1; i < lines; ++i)
        coast.LineTo(corner(i));
    // Returns to the first point to close the line.
    coast.LineTo(corner(0));
    const Halvorn::Rect<double, 0u> drawn = Halvorn::BoundedSurface(coast).BoundingBox();
    // The first shape has 330 * 190 = 62700 square millimetres of roughly 80000 and is kept. The
    // speck has 9, so the box of the drawn line is expected instead.
    const struct {
        const char* kind;
        Halvorn::SurfaceUnion milled;
        Halvorn::Rect<double, 0u> box;
    } cases[] = {
        {"most of it", RectangleSurface(40, 30, 370, 220), Halvorn::Rect<double, 0u>({40, 30}, {370, 220})},
        {"speck", RectangleSurface(200, 100, 203, 103), drawn},
    };
    for (const auto& c : cases) {
        border.reset();
        panel = std::make_shared<Platte>(PanelTest::TestSettings());
        hvnContour& file = AddContourFile(Halvorn::BoundedSurface(coast));
        file.SetDerivedContour({1000, 3000, 4, -1}, {c.milled});
        Border& outline = ContourOutline(file);
        SCOPED_TRACE(c.kind);
        ExpectBox(BoxOf(outline.GetOutline()), c.box.Left(), c.box.Bottom(), c.box.Right(), c.box.Top());
    }
}

TEST_F(BorderFixture, EdgeCacheKeyLooksOnlyAtTheShapesValues)
{
    Border& ellipse = Outline([](Border& b) { b.SetBorderShape(BorderShape::Ellipse); });
    const BorderEdgeKey before = ellipse.GetEdgeCacheKey(-1000);
    // Corners mean nothing to an ellipse, so its key must stay the same and edges already computed
    // can be used again. For a rectangle the same change has to give a new key.
    ellipse.SetCornerR(7000);
    EXPECT_EQ(ellipse.GetEdgeCacheKey(-1000), before);
    Border& rectangle = Outline();
    const BorderEdgeKey square = rectangle.GetEdgeCacheKey(-1000);
    rectangle.SetCornerR(7000);
    EXPECT_NE(rectangle.GetEdgeCacheKey(-1000), square);
    // No known shape has this number. Key and outline both refuse it instead of treating it as a
    // rectangle.
    rectangle.SetBorderShape(5);
    EXPECT_THROW(rectangle.GetEdgeCacheKey(-1000), Halvorn::Error);
    EXPECT_THROW(rectangle.GetOutline(), Halvorn::Error);
}

TEST_F(BorderFixture, DecorationTexturesAndExportAttribute)
{
    Border& outline = Outline();
    // Two textures load; the file that is no image is left out.
    EXPECT_EQ(outline.GetTextures().size(), 2u);
    const ElementDecoration decoration = outline.GetDecoration();
    // The decoration is a variant: colours with images, colours alone, or nothing. The type it
    // holds is part of what is tested.
    const auto* withTextures = std::get_if<DecorationColoursAndImages>(&decoration);
    ASSERT_NE(withTextures, nullptr);
    EXPECT_EQ(withTextures->colours, (std::vector<std::uint64_t>{0xFF102030u}));

    outline.SetPrintFloodWhite(true);
    const ElementDecoration flood = outline.GetDecoration();
    ASSERT_TRUE(std::holds_alternative<std::vector<std::uint64_t>>(flood));
    // Flood white covers the material's texture, so the images go and a near white is put before
    // the material's colour.
    EXPECT_EQ(std::get<std::vector<std::uint64_t>>(flood), (std::vector<std::uint64_t>{0xFFF7F7F7u, 0xFF102030u}));

    // Has no panel and was never updated, so no material is resolved and there is nothing to
    // decorate with.
    Border alone({}, nullptr, &PanelTest::TestSettings());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(alone.GetDecoration()));
    EXPECT_EQ(outline.GetAttributes(AttributeKind::Identification).values.at("plw.panel"), "true");
}

TEST_F(BorderFixture, VerticalBrushingTurnsTheTextures)
{
    Border& outline = Outline([](Border& b) { b.SetBrushDir(90000); });
    ASSERT_EQ(outline.GetTextures().count(1), 1u);
    // The stream reads from the outline's own bytes without copying them, so the outline must not
    // change its textures before the image is decoded.
    wxMemoryInputStream in(outline.GetTextures().at(1)->data(), outline.GetTextures().at(1)->size());
    wxImage image(in, wxBITMAP_TYPE_PNG);
    // The file is 4 wide and 2 high; turned by 90 degrees it is 2 by 4.
    EXPECT_EQ(image.GetWidth(), 2);
    EXPECT_EQ(image.GetHeight(), 4);
}

TEST_F(BorderFixture, EdgeBandsLieInsideTheBlank)
{
    auto file = std::make_unique<hvnContour>();
    // Placed off the origin, so that bands left at the file's own coordinates would miss the
    // expected edges.
    file->Contours.push_back({PanelTest::RectangleSurface(-10, -5, 90, 45)});
    file->ComputeBounds();
    hvnContour* contour = file.get();
    panel->GetContourFiles().Add(std::move(file));

    struct Case {
        const char* name;
        std::int32_t shape;
        bool mirrored;
        double left, right;
    };
    const Case cases[] = {{"rectangle", BorderShape::Rectangle, false, 0, 100},
                          {"mirrored rectangle", BorderShape::Rectangle, true, -100, 0},
                          {"mirrored ellipse", BorderShape::Ellipse, true, -100, 0},
                          {"contour", BorderShape::Contour, false, 0, 100},
                          {"mirrored contour", BorderShape::Contour, true, -100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Border& outline = Outline([&](Border& b) {
            b.SetBorderShape(c.shape);
            b.SetDXFFile(contour);
            b.SetSize(b.GetWidth(), 50000);
            if (c.mirrored)
                b.MirrorX();
            // Without a bevel shape and a depth there would be no bands to look at.
            b.GetBevel()->SetFrontShape(45);
            b.GetBevel()->SetFrontDepth(1000);
        });
        ASSERT_LT(outline.GetBevelDepth(false), 0);
        const std::vector<Halvorn::SurfaceUnion> bands = outline.GetBevelSurfaces(0, 0);
        ASSERT_FALSE(bands.empty());
        for (const Halvorn::SurfaceUnion& band : bands) {
            const Halvorn::Rect<double, 0u> box = Halvorn::AsSurfaceBase(band).BoundingBox();
            // Each band has to reach both outer sides exactly, while below and above it just may
            // not leave the blank.
            EXPECT_NEAR(box.Left(), c.left, 1e-3);
            EXPECT_NEAR(box.Right(), c.right, 1e-3);
            EXPECT_GE(box.Bottom(), -1e-3);
            EXPECT_LE(box.Top(), 50 + 1e-3);
        }
    }
}

TEST_F(BorderFixture, SavingMarksTheContourFileAndItsDerivedContour)
{
    auto file = std::make_unique<hvnContour>();
    file->Contours.push_back({PanelTest::RectangleSurface(0, 0, 10, 10)});
    // Two derived contours: the first has the key of the outline's own milling, the second differs
    // in its kind.
    file->SetDerivedContour({1000, 3000, 4, -1}, {PanelTest::RectangleSurface(0, 0, 10, 10)});
    file->SetDerivedContour({1000, 3000, 1, -1}, {});
    hvnContour* contour = file.get();
    panel->GetContourFiles().Add(std::move(file));
    Border& outline = Outline([&](Border& b) {
        b.SetBorderShape(BorderShape::Contour);
        b.SetDXFFile(contour);
        b.SetSkipDerivedContour(true);
    });
    // Called for its side effect: collecting what is to be saved marks the file and the derived
    // contour as used. The case that skips the derived contour comes first, since a mark from the
    // other could still be set.
    outline.GetFileObject();
    EXPECT_TRUE(contour->InUse);
    EXPECT_FALSE(contour->GetDerivedContours()[0].InUse);
    outline.SetSkipDerivedContour(false);
    outline.GetFileObject();
    EXPECT_TRUE(contour->GetDerivedContours()[0].InUse);
    // The contour of the other kind does not belong to the outline and stays unmarked.
    EXPECT_FALSE(contour->GetDerivedContours()[1].InUse);
}

TEST_F(BorderFixture, MixedMillingOrderOfEngravingsNamesThoseAgainstTheMaterialsOrder)
{
    struct Case {
        const char* name;
        std::int32_t material;
        bool mixed;
        std::int32_t message; // -1 none
        bool namesAfterwards; // the ids named are those milled afterwards
    };
    // A coated material wants its engravings milled afterwards, so message 15 names those milled
    // before. For an anodised one it is the other way round and message 16 names those milled
    // afterwards. No mixture or no surface treatment means no message.
    const Case cases[] = {
        {"coated", 6, true, 15, false},
        {"anodised", 7, true, 16, true},
        {"uncoated", 1, true, -1, false},
        {"coated, all milled afterwards", 6, false, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto owner = std::make_shared<Platte>(PanelTest::TestSettings());
        // The outline has to be an element of the panel here, because the check looks at the
        // panel's other elements. The panel takes ownership and hands back a plain pointer.
        auto* outline = static_cast<Border*>(owner->AppendElement(std::make_unique<Border>(owner)));
        outline->SetMaterial(c.material);
        // Needed, as a missing thickness would be reported in place of the other checks.
        outline->SetThickness(2000);
        outline->Update();
        const auto engraving = [&](std::int32_t flags) {
            Element* e = owner->AppendElement(std::make_unique<GravurItem>(owner));
            // The first argument is the mask: both flags are set or cleared together, so passing 0
            // clears them whatever a new engraving starts with.
            e->SetFlags(ElementFlags::MillAfterwards | ElementFlags::HelpElement, flags);
            return e->GetId();
        };
        const std::uint32_t after = engraving(ElementFlags::MillAfterwards);
        const std::uint32_t before = engraving(c.mixed ? 0 : ElementFlags::MillAfterwards);
        // Help elements are not produced and never named.
        engraving(ElementFlags::HelpElement | (c.mixed ? ElementFlags::MillAfterwards : 0));
        engraving(ElementFlags::HelpElement);

        const MessageList messages = outline->Validate(ToolTable(), true, false);
        std::vector<const ElementMessage*> mixed;
        // Messages are told apart by the address of their table entry, which leaves any others out
        // of the count.
        for (const ElementMessage& m : messages)
            if (m.def == &BorderMessageDefs()[15] || m.def == &BorderMessageDefs()[16])
                mixed.push_back(&m);
        if (c.message < 0) {
            EXPECT_TRUE(mixed.empty());
            continue;
        }
        ASSERT_EQ(mixed.size(), 1u);
        EXPECT_EQ(mixed.front()->def, &BorderMessageDefs()[c.message]);
        // Naming exactly one id also proves that the help elements, one with each milling order,
        // were passed over.
        EXPECT_EQ(mixed.front()->elementIds, std::vector<std::uint32_t>{c.namesAfterwards ? after : before});
        EXPECT_EQ(mixed.front()->GetDisplayName(), "Gravuren");
    }
}

TEST_F(BorderFixture, RecordWithInfoCarriesThePanelsBlockWithTheOutlinesOptions)
{
    auto owner = std::make_shared<Platte>(PanelTest::TestSettings());
    auto* outline = static_cast<Border*>(owner->AppendElement(std::make_unique<Border>(owner)));
    // Values unlike the defaults, so that a block written without the panel's settings would
    // differ.
    owner->GetSettings().Units = 1;
    owner->GetSettings().GridSize = {1234, 5678};
    outline->SetEngraving(2);
    outline->SetCustomerMat(true);
    PanelInfoBlock expected{};
    Platte::FillPanelInfo(*owner, expected, false);
    // Byte 28 of the block holds the engraving and byte 29 the customer's material. Both come from
    // the outline, though the block is the panel's.
    EXPECT_EQ(expected[28], 2);
    EXPECT_EQ(expected[29], 1);

    const Bytes part = RecordPart(*outline, 1);
    ASSERT_EQ(part.size(), 351u + 669u);
    // The block follows directly after the 351 fixed bytes, as remark and serial text are empty.
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), part.begin() + 351));

    // A detached outline carries its own options in an otherwise empty block.
    Border detached(std::weak_ptr<Platte>{}, nullptr, &PanelTest::TestSettings());
    detached.SetEngraving(0);
    detached.SetCustomerMat(true);
    const Bytes alone = RecordPart(detached, 1);
    ASSERT_EQ(alone.size(), 351u + 669u);
    // All zero but for byte 29, which matches the engraving of 0 and the customer's material set
    // above.
    PanelInfoBlock own{};
    own[29] = 1;
    EXPECT_TRUE(std::equal(own.begin(), own.end(), alone.begin() + 351));
}

TEST_F(BorderFixture, FileChoiceAsksThePanelsContourFiles)
{
    // Stands in for the file dialog: it records the title and filter and gives back the files in
    // chosen, none at first, which counts as cancelling.
    PanelTest::FileChooserSpy dialog;
    auto existing = std::make_unique<hvnContour>();
    hvnContour* kept = existing.get();
    panel->GetContourFiles().Add(std::move(existing));
    Border& outline = Outline([&](Border& b) {
        b.SetBorderShape(BorderShape::Contour);
        b.SetDXFFile(kept);
    });
    // Other keys ask nothing.
    EXPECT_EQ(outline.GetFileName("Shape", nullptr), "");
    EXPECT_TRUE(dialog.title.empty());
    EXPECT_EQ(outline.GetFileName("DXFFile", nullptr), ""); // cancelled
    EXPECT_EQ(dialog.title, panel->GetContourFiles().GetDialogTitle());
    EXPECT_EQ(dialog.filter, panel->GetContourFiles().GetFileFilter());
    // A file that cannot be read leaves the outline's file.
    dialog.chosen.Add("/nonexistent/front.dxf");
    // The key is accepted in lower case too, so case does not matter for it.
    EXPECT_EQ(outline.GetFileName("dxffile", nullptr), "");
    EXPECT_EQ(outline.GetDXFFile(), kept);
    // The failed file must not be left behind in the panel's list.
    EXPECT_EQ(panel->GetContourFiles().GetCount(), 1);

    Border detached(std::weak_ptr<Platte>{}, nullptr, &PanelTest::TestSettings());
    // Cleared so that the title from the earlier calls cannot be taken for a new dialog. A
    // detached outline has no contour files to ask and opens none.
    dialog.title.clear();
    EXPECT_EQ(detached.GetFileName("DXFFile", nullptr), "");
    EXPECT_TRUE(dialog.title.empty());
}

TEST_F(BorderFixture, PickedDrawingBecomesTheOutlinesContour)
{
    const PanelTest::ProcessFolder folder("pw-border-pick-");
    ASSERT_FALSE(folder.path().empty());
    const std::filesystem::path drawing = folder.path() / "front.dxf";
    // The stream closes at the end of the statement, so the drawing is complete before it is
    // picked.
    std::ofstream(drawing) << ImportTest::DxfText().Polyline({{0, 0}, {60, 0}, {60, 40}, {0, 40}}, true).Text();
    PanelTest::FileChooserSpy dialog;
    dialog.chosen.Add(wxString::FromUTF8(drawing.string()));
    // The DXF reader has to be in place before the file is picked, since picking reads it at once.
    panel->GetContourFiles().SetDrawingReader(std::make_shared<const Halvorn::DxfContourDrawingReader>());
    Border& outline = Outline([](Border& b) { b.SetBorderShape(BorderShape::Contour); });
    const wxString name = outline.GetFileName("DXFFile", nullptr);
    ASSERT_NE(outline.GetDXFFile(), nullptr);
    EXPECT_EQ(name, wxString::FromUTF8(drawing.string()));
    EXPECT_EQ(panel->GetContourFiles().GetCount(), 1);
    // The panel owns the file that was read, and the outline points to that same object and not to
    // a copy.
    EXPECT_EQ(panel->GetContourFiles().GetFile(0), outline.GetDXFFile());
    // The outline is milled from the drawing's contour.
    const Halvorn::Rect<double, 0u> box = Halvorn::AsSurfaceBase(outline.GetSurfaces().at(0)).BoundingBox();
    // A wider tolerance than for plain rectangles, as this shape went through the milling engine.
    EXPECT_NEAR(box.Right() - box.Left(), 60.0, 0.01);
    EXPECT_NEAR(box.Top() - box.Bottom(), 40.0, 0.01);
}
