// Resource images from a real zip archive "rsc.bin", and the system
// information, in a child that runs the toolkit with its display (Xvfb).
#include "Other/GlobalSettings.h"
#include "Other/ResourceImages.h"
#include "Other/SystemInformation.h"
#include "TestSettings.h"

#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>
#include <unistd.h>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_zip.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

using TestSupport::ChildOutput;
using TestSupport::ProgramFolder;
using TestSupport::Report;

namespace {

// Records the errors logged, with the function that logged them.
class ErrorRecorder : public wxLog {
public:
    wxString errors;

protected:
    // Takes errors alone; warnings and messages are dropped, so an empty text means that no error
    // was logged.
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override
    {
        if (level == wxLOG_Error)
            errors << message << " in " << info.func << ";";
    }
};

// Writes the image to memory as PNG, which works only after StartToolkit has registered the image
// formats.
std::string PngOf(int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 10, 200, 30);
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

void WriteArchive(const wxString& path, const std::vector<std::pair<std::string, std::string>>& members)
{
    // Opening the file empties an existing archive, so a second call replaces it. The zip stream
    // is destroyed before the file stream and writes the archive's directory then, so the archive
    // is complete once this function has returned.
    wxFFileOutputStream file(path);
    wxZipOutputStream zip(file);
    for (const auto& [name, bytes] : members) {
        // Starting an entry also closes the one before it.
        zip.PutNextEntry(name);
        zip.Write(bytes.data(), bytes.size());
    }
}

std::string Size(const wxBitmap& bitmap)
{
    return bitmap.IsOk() ? std::to_string(bitmap.GetWidth()) + "x" + std::to_string(bitmap.GetHeight()) : "null";
}

// Starts the toolkit with its display, as the programs do, and registers the
// archive file system and the image formats.
bool StartToolkit()
{
    // The application object has to be set before the start, which otherwise would look for one of
    // its own. The toolkit owns it from here.
    wxApp::SetInstance(new wxApp);
    // Static because the toolkit keeps pointers to these after the function has returned.
    static int argc = 1;
    static char name[] = "panel_other_tests";
    static char* argv[] = {name, nullptr};
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return false;
    // The file system takes over the handler and deletes it at the end. Without it, paths with
    // "#zip:" could not be opened.
    wxFileSystem::AddHandler(new wxZipFSHandler);
    wxInitAllImageHandlers();
    return true;
}

void ResourceImages()
{
    // The child still ends normally in this case; the parent notices because the values it expects
    // are missing.
    if (!StartToolkit()) {
        Report("toolkit", "no display");
        return;
    }
    auto* recorder = new ErrorRecorder;
    // The previous log target comes back to the caller and is deleted; the recorder now belongs to
    // the toolkit.
    delete wxLog::SetActiveTarget(recorder);

    // The file name is appended directly, so the folder must end with a slash.
    const wxString folder = wxString::FromUTF8(std::getenv("PW_DATA_FOLDER"));
    PanelTest::TestSettings().DataPath = folder;
    // "photo" has no extension, so its type can be told from its bytes alone. Two members hold
    // plain text, to make loading fail.
    WriteArchive(folder + "rsc.bin", {{"tool.png", PngOf(16, 8)},
                                      {"broken.png", "not an image"},
                                      {"later.png", "not an image"},
                                      {"photo", PngOf(3, 2)}});

    Report("tool", Size(GetResourceBitmap(PanelTest::TestSettings().DataPath, "tool.png")));
    Report("typeFromData", Size(GetResourceBitmap(PanelTest::TestSettings().DataPath, "photo")));
    Report("missing", Size(GetResourceBitmap(PanelTest::TestSettings().DataPath, "missing.png")));
    Report("broken", Size(GetResourceBitmap(PanelTest::TestSettings().DataPath, "broken.png")));
    // Reported before later.png is tried, so the text covers missing.png and broken.png.
    Report("brokenLog", recorder->errors);
    Report("later", Size(GetResourceBitmap(PanelTest::TestSettings().DataPath, "later.png")));

    // A failed load stays failed: the repaired archive is not read for it,
    // while a new member is.
    WriteArchive(folder + "rsc.bin", {{"later.png", PngOf(4, 4)}, {"new.png", PngOf(5, 5)}});
    Report("laterAgain", Size(GetResourceBitmap(PanelTest::TestSettings().DataPath, "later.png")));
    Report("new", Size(GetResourceBitmap(PanelTest::TestSettings().DataPath, "new.png")));
    // The new archive no longer holds tool.png, so a size of 16x8 proves that the bitmap of the
    // first load was kept.
    Report("toolAgain", Size(GetResourceBitmap(PanelTest::TestSettings().DataPath, "tool.png")));

    // This function gives the bitmap to its caller, unlike GetResourceBitmap, hence the owning
    // pointer. The part after "#zip:" names the member inside the archive.
    std::unique_ptr<wxBitmap> owned(LoadBmpFromResource(folder + "rsc.bin#zip:new.png"));
    Report("owned", owned ? Size(*owned) : "none");
    Report("ownedMissing", LoadBmpFromResource(folder + "nothing.png") == nullptr ? "none" : "some");

    // A "%" in the folders is no escape: neither of the archive nor of a
    // plain file.
    const wxString percent = folder + "with%41%s/";
    wxFileName::Mkdir(percent);
    WriteArchive(percent + "rsc.bin", {{"tool.png", PngOf(7, 3)}});
    PanelTest::TestSettings().DataPath = percent;
    Report("percent", Size(GetResourceBitmap(PanelTest::TestSettings().DataPath, "tool.png")));
    {
        // The inner block closes the file, so its bytes are written before it is read again.
        wxFile plain(percent + "plain.png", wxFile::write);
        const std::string png = PngOf(6, 2);
        plain.Write(png.data(), png.size());
    }
    std::unique_ptr<wxBitmap> plainFile(LoadBmpFromResource(percent + "plain.png"));
    Report("percentPlain", plainFile ? Size(*plainFile) : "none");
    // Set back because the folder with the percent signs was needed for these two checks alone.
    PanelTest::TestSettings().DataPath = folder;

    const wxImage image = LoadImageFile(folder + "rsc.bin#zip:new.png");
    Report("image", image.IsOk() ? std::to_string(image.GetWidth()) : "invalid");
    // Emptied so that the next report shows what LoadImageFile alone logs for a missing member,
    // which is expected to be nothing.
    recorder->errors.clear();
    Report("imageBroken", LoadImageFile(folder + "rsc.bin#zip:missing.png").IsOk() ? "valid" : "invalid");
    Report("imageLog", recorder->errors);

    // Members read from the archive at once are what the file system gives
    // member by member, also after the archive was replaced in place by one of
    // the same size (the same images differently coloured) and in folders.
    const auto sameAsFileSystem = [&](const wxString& member) {
        // The toolkit's own file system serves as the yardstick: it reads the member in its usual
        // way, and the result is compared with that of LoadImageFile.
        wxFileSystem files;
        // FileNameToURL escapes special characters in the archive's path, as OpenFile expects a
        // URL.
        const std::unique_ptr<wxFSFile> file(files.OpenFile(
            wxFileSystem::FileNameToURL(wxFileName(folder + "rsc.bin")) + "#zip:" + member, wxFS_READ | wxFS_SEEKABLE));
        wxImage expected;
        // A missing member gives no file; the image then stays invalid and the result is
        // "missing".
        if (file != nullptr)
            expected.LoadFile(*file->GetStream(), wxBITMAP_TYPE_PNG);
        const wxImage read = LoadImageFile(folder + "rsc.bin#zip:" + member);
        if (!expected.IsOk() || !read.IsOk())
            return std::string("missing");
        // The sizes are compared first, since equal pixel counts keep the byte comparison inside
        // both buffers. A pixel takes three bytes.
        const bool same =
            expected.GetSize() == read.GetSize() &&
            std::equal(read.GetData(), read.GetData() + read.GetWidth() * read.GetHeight() * 3, expected.GetData());
        // The red value of the first pixel tells which version of the archive was read, which
        // "same" alone would not.
        return std::string(same ? "same " : "differs ") + std::to_string(read.GetRed(0, 0));
    };
    const auto colouredPng = [](int red) {
        wxImage image(4, 3);
        image.SetRGB(wxRect(0, 0, 4, 3), static_cast<unsigned char>(red), 20, 30);
        wxMemoryOutputStream out;
        image.SaveFile(out, wxBITMAP_TYPE_PNG);
        std::string bytes(out.GetLength(), '\0');
        out.CopyTo(bytes.data(), bytes.size());
        return bytes;
    };
    WriteArchive(folder + "rsc.bin", {{"Images/deep/a.png", colouredPng(100)}, {"b.png", colouredPng(101)}});
    std::string compared = sameAsFileSystem("Images/deep/a.png") + " " + sameAsFileSystem("b.png");
    // If members of the first archive were still held, the red values would be 100 and 101 instead
    // of 200 and 201.
    WriteArchive(folder + "rsc.bin", {{"Images/deep/a.png", colouredPng(200)}, {"b.png", colouredPng(201)}});
    compared += " " + sameAsFileSystem("Images/deep/a.png") + " " + sameAsFileSystem("b.png");
    Report("members", compared);

    // The screen fields with a graphical user interface; the same record again.
    const SystemDescription& description = GetOsDescription();
    Report("graResX", description.graResX);
    Report("graResY", description.graResY);
    Report("graPpi", description.graPpi);
    // Compares addresses: a second call must hand out the same record, not an equal copy.
    Report("same", &GetOsDescription() == &description ? "yes" : "no");
}

const bool kResourceChild = TestSupport::RegisterChild("ResourceImages", ResourceImages);

TEST(ResourceImages, LoadFromTheArchiveAndCacheFailures)
{
    // Without a display the toolkit cannot start, so the test is skipped rather than failed.
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "needs a display (make test runs the tests under Xvfb)";
    ProgramFolder data;
    const ChildOutput out = TestSupport::RunChild("ResourceImages", {"PW_DATA_FOLDER=" + data.Path()});
    // The raw output is shown on failure, because a child that broke off may lack any of the
    // values below.
    ASSERT_EQ(out.exitCode, 0) << out.raw;
    // The resolution of 1280 by 1024 is that of the virtual screen the tests run under, so another
    // display would fail these two rows. "laterAgain" stays null although its member was repaired,
    // while "new" loads from that same archive.
    const std::pair<const char*, const char*> expected[] = {
        {"tool", "16x8"},
        {"typeFromData", "3x2"},
        {"missing", "null"},
        {"broken", "null"},
        {"later", "null"},
        {"laterAgain", "null"},
        {"new", "5x5"},
        {"toolAgain", "16x8"},
        {"owned", "5x5"},
        {"ownedMissing", "none"},
        {"image", "5"},
        {"imageBroken", "invalid"},
        {"imageLog", ""},
        {"graResX", "1280"},
        {"graResY", "1024"},
        {"same", "yes"},
        {"percent", "7x3"},
        {"percentPlain", "6x2"},
        {"members", "same 100 same 101 same 200 same 201"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(out[key], value) << key;
    const std::string log = out["brokenLog"];
    // The log must name the full path and the function, which shows that the failure was recorded
    // where the bitmap is loaded.
    for (const char* member : {"missing.png", "broken.png"})
        EXPECT_NE(log.find("Error loading image " + data.Path() + "rsc.bin#zip:" + member + " in LoadBmpFromResource"),
                  std::string::npos)
            << log;
    // Xvfb reports a screen of 0 mm: the density is unknown, not a division by zero.
    EXPECT_FALSE(out["graPpi"].empty());
}

TEST(SystemInformation, DescribesTheComputer)
{
    // This process creates no application object, so the record is filled without a screen. The
    // child of the test above has its own record and does not affect this one.
    const SystemDescription& description = GetOsDescription();
    EXPECT_EQ(description.os, "Linux");
    EXPECT_FALSE(description.osVersion.empty());
    // Pointers of eight bytes mean a 64-bit program; elsewhere the platform name is not checked.
    if (sizeof(void*) == 8) {
        EXPECT_EQ(description.osPlattform, "amd64");
    }
    EXPECT_EQ(description.cpuCore, wxString::Format("%ld", sysconf(_SC_NPROCESSORS_ONLN)));
    // No application object: no screen fields.
    EXPECT_EQ(description.graResX, "");
    EXPECT_EQ(description.graPpi, "");
    EXPECT_EQ(&GetOsDescription(), &description);
}

TEST(SystemInformation, PixelDensity)
{
    // There are 25.4 mm to an inch. In the first row the width alone gives 1920 * 25.4 / 508 = 96
    // and the height 95.9, so 95 shows that the height counts and the fraction is cut off. A size
    // of zero or less in either direction gives "-1", which also avoids dividing by zero.
    const struct {
        int w, h, wmm, hmm;
        const char* ppi;
    } cases[] = {{1920, 1080, 508, 286, "95"},
                 {1280, 1024, 338, 270, "96"},
                 {1280, 1024, 0, 0, "-1"},
                 {1280, 1024, 338, 0, "-1"},
                 {1280, 1024, -5, 270, "-1"}};
    for (const auto& c : cases)
        EXPECT_EQ(PixelDensityText(c.w, c.h, c.wmm, c.hmm), c.ppi) << c.w << "x" << c.h << " " << c.wmm;
}

} // namespace
