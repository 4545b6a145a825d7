// Reading a file for an element's property through the file dialog: the
// element base reads none; a printed graphic asks the panel's graphics
// files in the folder given and takes the first file read, or stays as it
// was when the dialog is cancelled.
#include "Panel/Elements/GraphItem.h"
#include "Panel/Model/Element.h"
#include "Panel/Platte.h"
#include "TestSettings.h"

#include "EngravingPanel.h"
#include "FileChooserSpy.h"
#include "Support/ImageHandlers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include <wx/image.h>

namespace fs = std::filesystem;
using Halvorn::PWCore::Element;
using Halvorn::PWCore::GraphItem;

namespace {

// Answers the file dialog of the test program's record with the paths
// while it lives and keeps the folder it was asked to start in.
struct ChooserAnswer : PanelTest::FileChooserSpy {
    explicit ChooserAnswer(const wxArrayString& paths) { chosen = paths; }
};

struct PictureFolder {
    PictureFolder() : path(fs::temp_directory_path() / ("pw-read-property-" + std::to_string(getpid())))
    {
        fs::create_directories(path);
        Halvorn::UseImageHandler(wxBITMAP_TYPE_PNG);
        wxImage image(30, 10);
        image.SetRGB(wxRect(0, 0, 30, 10), 200, 0, 0);
        picture = wxString::FromUTF8((path / "mark.png").string());
        image.SaveFile(picture, wxBITMAP_TYPE_PNG);
    }
    ~PictureFolder() { fs::remove_all(path); }
    fs::path path;
    wxString picture;
};

// The test program's record as it was, put back at the end of the scope.
struct SettingsKept {
    const GlobalSettingsRecord saved = PanelTest::TestSettings();
    ~SettingsKept() { PanelTest::TestSettings() = saved; }
};

} // namespace

TEST(ReadPropertyFile, TheElementBaseReadsNothing)
{
    auto panel = std::make_shared<Halvorn::PWCore::Platte>(PanelTest::TestSettings());
    Element element(3, panel);
    ChooserAnswer answer(wxArrayString(1, "/nowhere/file.png"));
    EXPECT_TRUE(element.ReadPropertyFile("File", "/start").empty());
    EXPECT_EQ(answer.asked, 0);
}

TEST(ReadPropertyFile, APrintedGraphicTakesTheFileRead)
{
    // The engraving configuration names other folders: the program's record
    // is put back at the end.
    const SettingsKept kept;
    const PictureFolder folder;
    auto panel = PanelTest::EngravingPanel(1, 1);
    GraphItem graphic(panel);
    {
        ChooserAnswer cancelled{wxArrayString()};
        EXPECT_TRUE(graphic.ReadPropertyFile("File", "/start/here").empty());
        EXPECT_EQ(cancelled.folder, "/start/here");
        EXPECT_EQ(graphic.GetGraphFile(), nullptr);
    }
    ChooserAnswer answer(wxArrayString(1, folder.picture));
    EXPECT_EQ(graphic.ReadPropertyFile("any key", "/start"), folder.picture);
    ASSERT_NE(graphic.GetGraphFile(), nullptr);
    EXPECT_EQ(graphic.GetGraphFile(), panel->GetGraphFiles().GetFile(0));
    EXPECT_GT(graphic.GetSize().x, 0) << "updated with the file";
}
