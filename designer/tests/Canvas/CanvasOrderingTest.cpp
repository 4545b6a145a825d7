// The hand-off of a saved panel to ordering: into the web shop's queue,
// to the ordering program's running service (a recording stand-in in a
// child process), or by starting the program (a fake that writes its
// arguments).
#include "Support/CanvasWindow.h"

#include "IO/Orders/Webshop.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <sys/stat.h>

#include <wx/utils.h>

using namespace CanvasTest;

namespace {

// A user data folder of the test's own with a saved panel file in a
// folder whose name has a blank; the settings as they were come back.
class OrderingSetUp {
public:
    OrderingSetUp()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-order-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no temporary folder");
        folder = pattern;
        std::filesystem::create_directories(folder / "my panels");
        panelFile = folder / "my panels" / "front \"a\".plw";
        std::ofstream(panelFile) << "x";
        savedData_ = PanelTest::TestSettings().UserDataPath;
        savedProgram_ = PanelTest::TestSettings().OrderProgram;
        savedWebshop_ = PanelTest::TestSettings().UseWebshop;
        PanelTest::TestSettings().UserDataPath = wxString::FromUTF8((folder / "").string());
    }
    ~OrderingSetUp()
    {
        PanelTest::TestSettings().UserDataPath = savedData_;
        PanelTest::TestSettings().OrderProgram = savedProgram_;
        PanelTest::TestSettings().UseWebshop = savedWebshop_;
        std::filesystem::remove_all(folder);
    }
    // The ordering program is a fake that writes the count and the first of
    // its arguments into "args" of the folder.
    void UseFakeProgram() const
    {
        const std::filesystem::path fake = folder / "fake order.sh";
        std::ofstream(fake) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << (folder / "args.tmp").string()
                            << "\"\nmv \"" << (folder / "args.tmp").string() << "\" \"" << (folder / "args").string()
                            << "\"\n";
        chmod(fake.c_str(), 0700);
        PanelTest::TestSettings().OrderProgram = wxString::FromUTF8("\"" + fake.string() + "\"");
    }
    static std::string Wait(const std::filesystem::path& file)
    {
        for (int i = 0; i < 200 && !std::filesystem::exists(file); ++i) {
            CanvasWindow::Settle();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path folder;
    std::filesystem::path panelFile;

private:
    wxString savedData_;
    wxString savedProgram_;
    bool savedWebshop_;
};

void IgnoreNews(std::int32_t, boost::any, boost::any)
{
}

} // namespace

TEST(CanvasOrdering, WebshopModeQueuesTheFileOnceWithoutConnecting)
{
    OrderingSetUp setUp;
    PanelTest::TestSettings().UseWebshop = true;
    setUp.UseFakeProgram();
    CanvasWindow window(MakePanel({}), wxString::FromUTF8(setUp.panelFile.string()));
    Halvorn::WebshopAccess webshop(PanelTest::TestSettings(), IgnoreNews, boost::any());
    ASSERT_TRUE(window.Canvas().PassToOrdering(webshop));
    ASSERT_EQ(webshop.Queue().size(), 1u);
    // A started program would have written its arguments by now.
    wxMilliSleep(500);
    EXPECT_FALSE(std::filesystem::exists(setUp.folder / "args"));
}

TEST(CanvasOrdering, TheRunningServiceGetsExactlyThePath)
{
    OrderingSetUp setUp;
    PanelTest::TestSettings().UseWebshop = false;
    PanelTest::TestSettings().OrderProgram = wxString::FromUTF8("\"" + (setUp.folder / "never.sh").string() + "\"");
    const wxString data = PanelTest::TestSettings().UserDataPath;
    const wxString program = wxString::FromUTF8(PW_RECORDING_ORDER_SERVICE);
    const wchar_t* const args[] = {program.wc_str(), data.wc_str(), nullptr};
    ASSERT_GT(wxExecute(args, wxEXEC_ASYNC), 0);
    ASSERT_EQ(OrderingSetUp::Wait(setUp.folder / "ready"), "1");

    CanvasWindow window(MakePanel({}), wxString::FromUTF8(setUp.panelFile.string()));
    Halvorn::WebshopAccess webshop(PanelTest::TestSettings(), IgnoreNews, boost::any());
    ASSERT_TRUE(window.Canvas().PassToOrdering(webshop));
    EXPECT_EQ(OrderingSetUp::Wait(setUp.folder / "received"), setUp.panelFile.string());
    EXPECT_TRUE(webshop.Queue().empty());
}

TEST(CanvasOrdering, WithoutServiceTheProgramStartsWithThePathAsOneArgument)
{
    OrderingSetUp setUp;
    PanelTest::TestSettings().UseWebshop = false;
    setUp.UseFakeProgram();
    CanvasWindow window(MakePanel({}), wxString::FromUTF8(setUp.panelFile.string()));
    Halvorn::WebshopAccess webshop(PanelTest::TestSettings(), IgnoreNews, boost::any());
    ASSERT_TRUE(window.Canvas().PassToOrdering(webshop));
    EXPECT_EQ(OrderingSetUp::Wait(setUp.folder / "args"), "1\n" + setUp.panelFile.string() + "\n");
}
