// The canvas's exports on real canvases: the file names by kind, the
// drawings checked by their own tools, the raw TIFF raster and its image,
// failures logged instead of escaping, and the exchange file out and in.
#include "Support/CanvasWindow.h"

#include "Panel/Elements/GraphItem.h"
#include "Panel/Elements/TextGravur.h"
#include "Panel/Objects/GraphFiles.h"

#include "CommandOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <wx/image.h>
#include <wx/log.h>

using namespace CanvasTest;

namespace {

// Gives paths in two forms: the slash operator makes the wxString the canvas takes, Path() the
// standard path for file checks and shell commands. The folder goes with its contents when the
// object dies.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-export-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    // The name may contain a folder, as "missing/a.svg"; nothing is created for it, which is how
    // the failure tests get a path that cannot be written.
    wxString operator/(const std::string& name) const { return wxString::FromUTF8((path_ / name).string()); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Collects the errors logged while it lives.
class LoggedErrors : public wxLog {
public:
    // Takes over as the active log target and remembers the former one, which the destructor puts
    // back. Without that the log would go on writing to a dead object, and two of these have to
    // end in the reverse order of their making.
    LoggedErrors() : previous_(wxLog::SetActiveTarget(this)) {}
    ~LoggedErrors() override { wxLog::SetActiveTarget(previous_); }
    std::vector<wxString> errors;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        // Messages of other levels are dropped, and errors are not passed on to the former target.
        if (level == wxLOG_Error)
            errors.push_back(message);
    }

private:
    wxLog* previous_;
};

// 0 means the tool ran and was content. A tool that is not installed gives a nonzero status as
// well, so the tests need xmllint and qpdf on the machine.
int Shell(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str());
}

} // namespace

TEST(CanvasExports, TheFileNameFollowsTheKind)
{
    struct Case {
        const char* chosen;
        int kind;
        const char* written;
    };
    // An extension that fits the kind is kept in its own spelling, as "a.Step"; one that does not
    // fit is replaced, as "a.Dxf" under SVG becomes "a.svg". For the TIFF, "raw" does not fit
    // either.
    const std::vector<Case> cases = {
        {"/t/a.txt", hvnCanvasPlatte::ExportDxf, "/t/a.dxf"},
        {"/t/a.txt", hvnCanvasPlatte::ExportSvg, "/t/a.svg"},
        {"/t/a", hvnCanvasPlatte::ExportPdf, "/t/a.pdf"},
        {"/t/a.txt", hvnCanvasPlatte::ExportStep, "/t/a.stp"},
        {"/t/a", hvnCanvasPlatte::ExportStep, "/t/a.stp"},
        {"/t/a", hvnCanvasPlatte::ExportGlb, "/t/a.glb"},
        {"/t/a.plw", hvnCanvasPlatte::ExportGlb, "/t/a.glb"},
        {"/t/a.Step", hvnCanvasPlatte::ExportStep, "/t/a.Step"},
        {"/t/a", hvnCanvasPlatte::ExportTiff, "/t/a.rawtiff"},
        {"/t/a.raw", hvnCanvasPlatte::ExportTiff, "/t/a.rawtiff"},
        {"/t/a.PDF", hvnCanvasPlatte::ExportPdf, "/t/a.PDF"},
        {"/t/a.Dxf", hvnCanvasPlatte::ExportSvg, "/t/a.svg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hvnCanvasPlatte::ExportFileName(c.chosen, c.kind), c.written) << c.chosen << " " << c.kind;
    // The raw TIFF is offered in the chooser's filter on request alone, and then as the last
    // entry, so the positions of the others do not shift.
    EXPECT_FALSE(hvnCanvasPlatte::ExportFilter(false).Contains("rawtiff"));
    EXPECT_TRUE(hvnCanvasPlatte::ExportFilter(true).EndsWith("|*.rawtiff"));
}

TEST(CanvasExports, DrawingsAreWellFormed)
{
    TempFolder folder;
    CanvasWindow window(MakePanel({{20000, 20000}, {60000, 30000}}));
    hvnCanvasPlatte::ExportChoices choices;
    // ExportTo gets its choices from the caller, so the answer to the reference-point question is
    // given here and no dialog has to be handled.
    choices.referencePoints = true;
    ASSERT_TRUE(window.Canvas().ExportTo(folder / "a.svg", hvnCanvasPlatte::ExportSvg, choices));
    EXPECT_EQ(Shell("xmllint --noout '" + (folder.Path() / "a.svg").string() + "'"), 0);
    ASSERT_TRUE(window.Canvas().ExportTo(folder / "a.pdf", hvnCanvasPlatte::ExportPdf, choices));
    EXPECT_EQ(Shell("qpdf --check '" + (folder.Path() / "a.pdf").string() + "'"), 0);
    ASSERT_TRUE(window.Canvas().ExportTo(folder / "a.dxf", hvnCanvasPlatte::ExportDxf, choices));
    EXPECT_GT(std::filesystem::file_size(folder.Path() / "a.dxf"), 0u);
}

TEST(CanvasExports, TheRawRasterAndItsTiffImage)
{
    TempFolder folder;
    CanvasWindow window(MakePanel({{20000, 20000}}));
    hvnCanvasPlatte::ExportChoices choices;
    choices.resolution = 100;
    choices.viewFile = true;
    ASSERT_TRUE(window.Canvas().ExportTo(folder / "a.rawtiff", hvnCanvasPlatte::ExportTiff, choices));
    // 100 x 50 mm at 100 dpi: 394 x 197 pixels of 4 bytes.
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / "a.rawtiff"), 310472u);
    wxImage image;
    {
        // wxWidgets takes over the handler and may log when one of that kind is registered
        // already. The quiet block ends before the image is loaded, so a real loading error is
        // still reported.
        const wxLogNull quiet;
        wxImage::AddHandler(new wxTIFFHandler);
    }
    // The image lies beside the raster under the same stem, though ExportTo was given the .rawtiff
    // name alone. Its size has to match the raster's.
    ASSERT_TRUE(image.LoadFile(folder / "a.tif", wxBITMAP_TYPE_TIFF));
    EXPECT_EQ(image.GetWidth(), 394);
    EXPECT_EQ(image.GetHeight(), 197);
}

TEST(CanvasExports, FailuresAreLoggedNamingThePath)
{
    TempFolder folder;
    CanvasWindow window(MakePanel({{20000, 20000}}));
    const wxString missing = folder / "missing/a.svg";
    struct Case {
        int kind;
        const char* name;
    };
    for (const Case& c :
         {Case{hvnCanvasPlatte::ExportSvg, "missing/a.svg"}, Case{hvnCanvasPlatte::ExportDxf, "missing/a.dxf"},
          Case{hvnCanvasPlatte::ExportPdf, "missing/a.pdf"}, Case{hvnCanvasPlatte::ExportTiff, "missing/a.rawtiff"}}) {
        // A new collector for each kind, so an error of the kind before cannot satisfy this one's
        // checks.
        LoggedErrors log;
        hvnCanvasPlatte::ExportChoices choices;
        choices.resolution = 50;
        EXPECT_FALSE(window.Canvas().ExportTo(folder / c.name, c.kind, choices)) << c.name;
        ASSERT_FALSE(log.errors.empty()) << c.name;
        // The last error is checked, as a library may log its own before it; the path must be in
        // the one that ends the export.
        EXPECT_TRUE(log.errors.back().Contains(folder / c.name)) << log.errors.back();
    }
    LoggedErrors log;
    EXPECT_FALSE(window.Canvas().ExportXmlTo(folder / "missing/a.plwx"));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.errors[0].Contains(folder / "missing/a.plwx"));
}

TEST(CanvasExports, AnExchangeFileComesBackIntoTheCanvas)
{
    TempFolder folder;
    CanvasWindow source(MakePanel({{20000, 20000}, {60000, 30000}}));
    ASSERT_TRUE(source.Canvas().ExportXmlTo(folder / "a.plwx"));

    CanvasWindow target(MakePanel({}));
    // Holding the old panel keeps it alive, so the new one cannot get the same address and the
    // comparison below means something.
    const std::shared_ptr<Halvorn::PWCore::Platte> before = target.Canvas().GetPanel();
    ASSERT_TRUE(target.Canvas().ImportXmlFrom(folder / "a.plwx"));
    const std::shared_ptr<Halvorn::PWCore::Platte> read = target.Canvas().GetPanel();
    EXPECT_NE(read, before);
    // The panel read in has to count as unsaved work without a file name, so a later save does not
    // go to the exchange file.
    EXPECT_TRUE(read->IsModified());
    EXPECT_TRUE(target.Canvas().IsUntitled());
    // The two elements placed at the source and the one a panel made without positions already
    // has.
    EXPECT_EQ(CollectElements(read.get(), true, true).size(), 3u);
    // The import puts another panel into the canvas, so the hook has to be set on that one too.
    EXPECT_TRUE(read->EditHook != nullptr);

    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the import reads it.
    std::ofstream(folder.Path() / "bad.plwx") << "<plw><Foo/></plw>";
    LoggedErrors log;
    EXPECT_FALSE(target.Canvas().ImportXmlFrom(folder / "bad.plwx"));
    EXPECT_EQ(target.Canvas().GetPanel(), read) << "a refused file leaves the panel";
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.errors[0].StartsWith("Datei ")) << log.errors[0];
}

namespace {

} // namespace

TEST(CanvasExports, ThePdfRasterSwitchAndResolutionReachTheFile)
{
    TempFolder folder;
    // A 200 x 100 pixel picture at 300 dpi: 16.93 x 8.47 mm.
    wxImage picture(200, 100);
    picture.SetRGB(wxRect(0, 0, 200, 100), 200, 30, 30);
    // Registered if absent, as another test in the same process may have added the handler.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    picture.SetOption(wxIMAGE_OPTION_RESOLUTIONUNIT, wxIMAGE_RESOLUTION_INCHES);
    picture.SetOption(wxIMAGE_OPTION_RESOLUTION, 300);
    ASSERT_TRUE(picture.SaveFile(folder / "picture.png", wxBITMAP_TYPE_PNG));
    const auto panel = MakePanel({});
    auto file = std::make_unique<hvnGraphFile>(panel.get());
    file->Load(folder / "picture.png");
    file->FileId = 1;
    // The list takes over the file in the next step; the plain pointer is kept to look up its
    // index afterwards.
    hvnGraphFile* loaded = file.get();
    panel->GetGraphFiles().Add(std::move(file));
    auto graphic = std::make_unique<Halvorn::PWCore::GraphItem>(panel);
    // The graphic refers to its file by the index in the panel's list, so the file has to be added
    // first.
    graphic->SetPropertyInt("File", panel->GetGraphFiles().IndexOf(loaded));
    graphic->SetPosition({20000, 20000});
    graphic->Update();
    panel->AppendElement(std::move(graphic));
    CanvasWindow window(panel);

    hvnCanvasPlatte::ExportChoices choices;
    choices.rasterise = true;
    choices.resolution = 150;
    ASSERT_TRUE(window.Canvas().ExportTo(folder / "raster.pdf", hvnCanvasPlatte::ExportPdf, choices));
    const std::string raster = (folder.Path() / "raster.pdf").string();
    // One image of the graphic's size at 150 dpi: 100 x 50 pixels.
    const std::string images = CommandOutput("pdfimages -list '" + raster + "'");
    EXPECT_NE(images.find(" 100    50 "), std::string::npos) << images;
    // The qdf form writes the PDF's objects out as plain text, so grep can count the lines that
    // declare a form. A rasterised page must have none; grep prints the count with a line end.
    EXPECT_EQ(CommandOutput("qpdf --qdf --object-streams=disable '" + raster + "' - | grep -c '/Subtype /Form'"),
              "0\n");

    // The resolution stays at 150, so the switch alone makes the difference: forms appear, and the
    // 100 x 50 image is gone.
    choices.rasterise = false;
    ASSERT_TRUE(window.Canvas().ExportTo(folder / "pages.pdf", hvnCanvasPlatte::ExportPdf, choices));
    const std::string pages = (folder.Path() / "pages.pdf").string();
    EXPECT_NE(CommandOutput("qpdf --qdf --object-streams=disable '" + pages + "' - | grep -c '/Subtype /Form'"), "0\n");
    EXPECT_EQ(CommandOutput("pdfimages -list '" + pages + "'").find(" 100    50 "), std::string::npos);
}
