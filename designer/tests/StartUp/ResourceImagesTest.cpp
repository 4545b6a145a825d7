// The resource archive that the build packs beside the program: every image
// the windows name, each a real picture; the loader in a data folder whose
// path holds "%"; the tool cursors, also from an archive without cursor
// images; the program's icon.
#include "Canvas/ToolCursors.h"

#include "dlgOther/Common/ResourceBitmaps.h"

#include "TestSettings.h"

#include "LogRecorder.h"
#include "Support/DesignerTestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>

#include <wx/artprov.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

namespace fs = std::filesystem;

namespace {

// Every member the program's windows ask the archive for.
std::vector<std::string> NamedImages()
{
    // The names must match the archive's members exactly, folder and case included, as they are
    // looked up as plain strings.
    std::vector<std::string> names;
    // The splash images lie at the top of the archive, not below "Images/".
    for (const char* splash : {"Splash_US", "Splash_CN", "Splash_DE_DE", "Splash_DE_EN", "Splash_DE_FR", "Splash_DE_ES",
                               "Splash_DE_ES_MX", "Splash_DE_ZH_CN"})
        names.push_back(std::string(splash) + ".png");
    for (const char* tool : {"ToolNew",     "ToolOpen",       "ToolSave",    "ToolPrint",    "ToolSelect",
                             "ToolMeasure", "ToolZoom",       "ToolOrigin",  "ToolDrilling", "ToolRectHole",
                             "ToolDHole",   "ToolCurvedSlot", "ToolCavity",  "ToolDXFCont",  "ToolTextEng",
                             "ToolHPGLEng", "ToolGraph",      "ToolEngLine", "ToolEngRect",  "ToolEngCircle",
                             "ToolBolt",    "ToolMacro",      "ToolSystem",  "Tool3d",       "ToolPrice"}) {
        // Each tool needs a pair: "ToolNew" asks for "Images/Toolbar/ToolNew.png" and
        // "Images/Toolbar/ToolNew_D.png".
        names.push_back(std::string("Images/Toolbar/") + tool + ".png");
        names.push_back(std::string("Images/Toolbar/") + tool + "_D.png");
    }
    // This pair stands outside the loop because its two names differ in more than the "_D": only
    // the first has a hyphen.
    names.push_back("Images/Toolbar/DXF-Import.png");
    names.push_back("Images/Toolbar/DXFImport_D.png");
    for (const char* snap : {"SnapMouse", "SnapManual", "SnapRef", "SnapRefDist"})
        names.push_back(std::string("Images/Toolbar/") + snap + ".png");
    // Taken from the program's own table, so a cursor added there is checked without a change
    // here.
    for (const ToolCursorRow& row : ToolCursorTable())
        names.push_back(std::string("Images/Cursor/") + row.image + ".png");
    names.push_back("Images/DropDownArrow.png");
    // The resize dialog's anchor images; the empty one is transparent only.
    for (const char* anchor :
         {"ArrowNW", "ArrowN", "ArrowNE", "ArrowW", "Dot", "ArrowE", "ArrowSW", "ArrowS", "ArrowSE"})
        names.push_back(std::string("Images/ChangeSizeDlg/") + anchor + ".png");
    return names;
}

// The members of the zip archive with their bytes.
std::map<std::string, std::string> ReadArchive(const std::string& path)
{
    std::map<std::string, std::string> members;
    wxFFileInputStream file(wxString::FromUTF8(path));
    wxZipInputStream zip(file);
    // The caller owns each entry, hence the unique_ptr. The next entry is fetched before reset
    // deletes the old one, and a null entry after the last member ends the loop.
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry())) {
        std::string bytes;
        char buffer[4096];
        // A member is read in pieces until a read gives nothing: 10000 bytes come as 4096, 4096
        // and 1808. Only LastRead() bytes of the buffer are valid after each read.
        while (zip.Read(buffer, sizeof buffer).LastRead() > 0)
            bytes.append(buffer, zip.LastRead());
        // The Unix form gives forward slashes, as in the names the tests look up.
        members[entry->GetName(wxPATH_UNIX).utf8_string()] = bytes;
    }
    return members;
}

// A folder of the test's own below the temporary folder, removed at the end.
class Folder {
public:
    // The process id keeps test programs that run at the same time apart. What an earlier process
    // with the same id left behind is removed first, so the folder starts empty.
    explicit Folder(const std::string& name) : path_(fs::temp_directory_path() / (name + std::to_string(getpid())))
    {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Folder() { fs::remove_all(path_); }
    // Ends in a slash, because file names are appended to it directly, as in Path() + "rsc.bin".
    wxString Path() const { return wxString::FromUTF8(path_.string() + "/"); }
    const fs::path& Get() const { return path_; }

private:
    fs::path path_;
};

// Points the shared test settings at another data folder for one scope and puts the old path back
// at its end, also when an ASSERT leaves the test early. Declare it after the Folder it names: it
// then goes first, and the settings never name a removed folder.
class DataFolder {
public:
    explicit DataFolder(const wxString& folder) : previous_(PanelTest::TestSettings().DataPath)
    {
        // The old path is already saved by now, as the member initialiser runs before this body.
        PanelTest::TestSettings().DataPath = folder;
    }
    ~DataFolder() { PanelTest::TestSettings().DataPath = previous_; }

private:
    wxString previous_;
};

TEST(ResourceArchive, HoldsEveryNamedImageAsAPictureOfMoreThanOneColour)
{
    const std::map<std::string, std::string> members = ReadArchive(PW_RESOURCES);
    for (const std::string& name : NamedImages()) {
        const auto found = members.find(name);
        // An ASSERT, since the lines below read through the iterator.
        ASSERT_NE(found, members.end()) << name;
        wxMemoryInputStream bytes(found->second.data(), found->second.size());
        wxImage image;
        ASSERT_TRUE(image.LoadFile(bytes, wxBITMAP_TYPE_PNG)) << name;
        std::set<unsigned long> colours;
        const unsigned char* rgb = image.GetData();
        const unsigned char* alpha = image.GetAlpha();
        // Red, green, blue and alpha are packed into one number, so pixels that differ only in
        // alpha count as two colours; an image without alpha counts as opaque (255). The loop
        // stops at the second colour, as more would not change the result.
        for (int i = 0; i < image.GetWidth() * image.GetHeight() && colours.size() < 2; ++i)
            colours.insert(rgb[3 * i] << 24 | rgb[3 * i + 1] << 16 | rgb[3 * i + 2] << 8 | (alpha ? alpha[i] : 255));
        EXPECT_GE(colours.size(), 2u) << name;
        // Finds the prefix at position 0 only, so the size rule applies to cursor images alone.
        if (name.rfind("Images/Cursor/", 0) == 0) {
            EXPECT_EQ(image.GetSize(), wxSize(32, 32)) << name;
        }
    }
}

TEST(ResourceArchive, CursorsHaveTheirTipAtTheHotSpot)
{
    const std::map<std::string, std::string> members = ReadArchive(PW_RESOURCES);
    for (const ToolCursorRow& row : ToolCursorTable()) {
        const std::string& bytes = members.at(std::string("Images/Cursor/") + row.image + ".png");
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        wxImage image(stream, wxBITMAP_TYPE_PNG);
        // GetAlpha(x, y) below may only be called on an image that has an alpha channel.
        ASSERT_TRUE(image.HasAlpha()) << row.image;
        // The tip is drawn: the hot spot pixel or one beside it.
        bool drawn = false;
        // Looks at the hot spot and its direct neighbours until one is more than half opaque. A
        // hot spot at row 9 covers rows 8 to 10; one at row 0 covers rows 0 and 1, as the start is
        // held at the edge.
        for (int y = std::max(0, row.hotSpotY - 1); y <= row.hotSpotY + 1 && !drawn; ++y)
            for (int x = std::max(0, row.hotSpotX - 1); x <= row.hotSpotX + 1 && !drawn; ++x)
                drawn = image.GetAlpha(x, y) > 128;
        EXPECT_TRUE(drawn) << row.image;
    }
}

TEST(ResourceImages, ADataFolderWithPercentSignsFindsTheArchive)
{
    // Each part catches another misuse of the path: "%41" would become "A" if it were decoded as
    // in a URL, while "%s" and "%%" would change if the path were used as a format.
    const Folder folder("pw-data-%41%s%%-");
    fs::copy_file(PW_RESOURCES, folder.Get() / "rsc.bin");
    const DataFolder data(folder.Path());
    const wxBitmap arrow = LoadResourceBitmap(PanelTest::TestSettings(), "Images/DropDownArrow.png");
    ASSERT_TRUE(arrow.IsOk());
    EXPECT_EQ(arrow.GetSize(), wxSize(9, 6));
}

TEST(ResourceImages, AMissingMemberIsLoggedAndGivesTheMissingImage)
{
    // Has to exist before the load, so that it records the error the load logs.
    const PanelTest::LogRecorder log;
    const wxBitmap missing = LoadResourceBitmap(PanelTest::TestSettings(), "Images/NoSuchImage.png");
    ASSERT_TRUE(missing.IsOk());
    const wxBitmap placeholder = wxArtProvider::GetBitmap(wxART_MISSING_IMAGE, wxART_TOOLBAR);
    EXPECT_EQ(missing.GetSize(), placeholder.GetSize());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Error loading image " + TestSupport::BuiltDataFolder() +
                                   "rsc.bin#zip:Images/NoSuchImage.png"),
              std::string::npos);
}

TEST(ToolCursors, EverySlotHoldsACursorAlsoWithoutItsImages)
{
    for (bool withImages : {true, false}) {
        const Folder folder(withImages ? "pw-cursors-" : "pw-no-cursors-");
        if (withImages) {
            fs::copy_file(PW_RESOURCES, folder.Get() / "rsc.bin");
        } else {
            // An archive with one cursor image only.
            wxFFileOutputStream file(folder.Path() + "rsc.bin");
            // Declared after the file stream and so destroyed before it: the zip stream writes the
            // archive's directory when it closes and still needs the file then. Both must be gone
            // at the end of this block, before the cursors read the archive.
            wxZipOutputStream zip(file);
            const std::map<std::string, std::string> members = ReadArchive(PW_RESOURCES);
            zip.PutNextEntry("Images/Cursor/HoleNormal.png");
            const std::string& hole = members.at("Images/Cursor/HoleNormal.png");
            zip.Write(hole.data(), hole.size());
        }
        const DataFolder data(folder.Path());
        // A new recorder for each pass, made before the cursors, so that the count below holds the
        // errors of this pass only.
        const PanelTest::LogRecorder log;
        const ToolCursors cursors(PanelTest::TestSettings());
        for (std::size_t slot = 0; slot < ToolCursorCount; ++slot) {
            ASSERT_NE(cursors.Get(slot), nullptr) << slot;
            EXPECT_TRUE(cursors.Get(slot)->IsOk()) << slot;
        }
        // The first index past the end gives null instead of a cursor.
        EXPECT_EQ(cursors.Get(ToolCursorCount), nullptr);
        // One error for each slot whose image is missing. The small archive holds the image of a
        // single slot, which leaves ToolCursorCount - 1 errors.
        EXPECT_EQ(log.Errors().size(), withImages ? 0u : ToolCursorCount - 1);
    }
    // Slots are reached by number, so a row inserted or moved before this one shifts the cursors;
    // this pins one row to its place.
    EXPECT_EQ(ToolCursorTable()[13].image, std::string("SlotCircleNormal"));
    EXPECT_EQ(ToolCursorTable()[13].hotSpotY, 9);
}

// The name is compared with its case, and any other name, the empty one included, gives an icon
// that is not valid.
TEST(AppIcon, OnlyTheProgramsNameGivesItsIcon)
{
    const wxIcon icon = GetAppIcon("Platewright");
    ASSERT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetWidth(), 32);
    EXPECT_FALSE(GetAppIcon("platewright").IsOk());
    EXPECT_FALSE(GetAppIcon("").IsOk());
}

} // namespace
