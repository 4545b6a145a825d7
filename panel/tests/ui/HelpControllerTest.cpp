// The help controller: where topic pages come from, their addresses (a help
// folder with capitals keeps them), the message for a window without help,
// the language placeholders, the support pages, the shipped pages, and the
// browser that is really started (in a child with a recording xdg-open
// first on PATH and no desktop handlers, under the test display).
#include "Other/ServiceSettings.h"
#include "UI/HelpController.h"

#include "ChildProcess.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <sys/stat.h>

#include <wx/app.h>
#include <wx/log.h>

using PanelTest::TestSettings;
using TestSupport::ChildOutput;
using TestSupport::Report;

namespace {

// The topics that the windows of the design program ask for.
const char* const kTopics[] = {
    "plw_welcome",
    "plw_order",
    "plw_elements_macros",
    "plw_Elements_MainPlate",
    "plw_Elements_MainPlate_EdgeProcessing",
    "plw_Elements_MainPlate_Geometries",
    "plw_Elements_Milling_BevelCurve",
    "plw_Elements_Milling_Cavity",
    "plw_Elements_Milling_DHole",
    "plw_Elements_Milling_DXFCont",
    "plw_Elements_Milling_Hole",
    "plw_Elements_Milling_RectCutout",
    "plw_Elements_Milling_SystemHoles",
    "plw_Elements_Engraving",
    "plw_Elements_Engraving_HPGL",
    "plw_Elements_Engraving_Text",
    "plw_Elements_Special_Graphics",
    "plw_Elements_Special_StudsStandoff",
    "plw_NewFile_NewFileFromDXF",
    "plw_Setup_Config",
    "plw_Tools_Actions",
    "plw_Tools_Actions_Changing",
    "plw_Tools_Actions_Scaling",
    "plw_Tools_Assistance_3Dview",
    "plw_Tools_Assistance_API",
    "plw_Tools_Assistance_GroupsMacros",
    "plw_Tools_Assistance_Marking",
    "plw_Tools_Assistance_Origin",
    "plw_Tools_Assistance_Printing",
};

// Replaces a file that exists. The unnamed stream closes at the end of its statement, so the file
// is complete on return and a script can be run at once.
void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A folder of the test's own, removed at the end.
class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp writes the chosen name over the six X characters, so it needs a writable string;
        // path_ is set only when the folder was made.
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-help-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

class HelpTest : public ::testing::Test {
protected:
    HelpTest()
    {
        services_.HomeDocs = "https://docs.home.test";
        // The capital in this host has to come back unchanged in the page address, though the
        // language part is lowered.
        services_.OverseasDocs = "https://docs.Overseas.test";
        services_.HomeSite = "https://www.home.test";
        services_.OverseasSite = "https://www.overseas.test";
    }

    ServiceSettingsRecord services_;
};

// Records the messages of the log.
class MessageRecorder : public wxLog {
public:
    wxString messages;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        // Messages are joined without a separator, so one logged twice would fail the comparison
        // with the single text.
        if (level == wxLOG_Message)
            messages += message;
    }
};

// Opens what PW_HELP_CALL names ("topic", "address" or "support") with the
// controller of PW_HELP_FOLDER and reports what the browser command received,
// in the toolkit that this program starts on the display in every process
// (WxTestApp.cpp).
void Browser()
{
    // Reported under its own name so that the parent can tell a missing display from a browser
    // that was not started.
    if (wxTheApp == nullptr) {
        Report("toolkit", "no display");
        return;
    }
    GlobalSettingsRecord& settings = TestSettings();
    // The parent sets PW_LANGUAGE and the other values copied here for every case; a std::string
    // cannot be built from the null pointer that getenv returns for an unset variable.
    settings.LanguageCode = wxString::FromUTF8(std::getenv("PW_LANGUAGE"));
    settings.Country = "DE";
    settings.Site = wxString::FromUTF8(std::getenv("PW_SITE"));
    settings.DataPath = wxString::FromUTF8(std::getenv("PW_DATA_PATH"));
    settings.Services.HomeSite = "https://www.home.test";
    settings.Services.HomeDocs = "https://docs.home.test";
    const HelpController help = MakeHelpController(settings);
    const std::string call = std::getenv("PW_HELP_CALL");
    const wxString argument = wxString::FromUTF8(std::getenv("PW_HELP_ARGUMENT"));
    // Any other call is taken as support, with the argument as the number of the page kind: "2"
    // leads to the FAQ page.
    if (call == "topic")
        help.OpenContext(argument);
    else if (call == "address")
        Report("started", ReplaceLanguagePlaceholders(argument, settings.LanguageCode) ? "yes" : "no");
    else
        OpenSupportPage(settings, std::atoi(argument.utf8_str()));

    // The browser runs on its own; its record appears once it has. Where
    // none is expected, a short wait shows that none came.
    const std::string log = std::getenv("PW_BROWSER_LOG");
    // At 10 milliseconds a try this is half a second where no browser is expected and five seconds
    // otherwise; the loop ends early once the .done file is there.
    const int tries = std::getenv("PW_NO_BROWSER") != nullptr ? 50 : 500;
    for (int i = 0; i < tries && !std::filesystem::exists(log + ".done"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(log);
    const std::string received((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Report("browser", received);
}

// The variable exists for its initialiser, which registers the function during static
// initialisation. The name has to match the one passed to RunChild.
const bool kBrowserChild = TestSupport::RegisterChild("Browser", Browser);

} // namespace

TEST_F(HelpTest, ChoosesInstalledPagesOrTheDocumentationSite)
{
    TempFolder temp;
    // A help folder with capitals and installed German pages.
    const std::filesystem::path help = temp.Path() / "Program Data" / "Help";
    WriteFile(help / "de" / "index.html", "<html></html>");
    struct Case {
        const char* language;
        const char* country;
        std::string base;
    };
    // Only German is installed; for the rest the country picks the site: EN with DE gives HomeDocs
    // plus /plw-doc/en/, EN with US gives OverseasDocs. The language becomes a lower-case folder
    // name, as ES_MX gives es_mx.
    const Case cases[] = {
        {"DE", "DE", "file://" + help.string() + "/de/"},
        {"EN", "US", "https://docs.Overseas.test/plw-doc/en/"},
        {"EN", "DE", "https://docs.home.test/plw-doc/en/"},
        {"ES_MX", "MX", "https://docs.Overseas.test/plw-doc/es_mx/"},
    };
    for (const Case& c : cases) {
        const HelpController controller(wxString::FromUTF8(help.string()), c.language, c.country, services_);
        EXPECT_EQ(controller.PageBase().utf8_string(), c.base) << c.language << " " << c.country;
    }
    const HelpController controller(wxString::FromUTF8(help.string()), "DE", "DE", services_);
    // The topic is lowered but the folder is not: Program Data/Help keeps its capitals and its
    // space. Only index.html was written, so the address does not depend on the topic's page being
    // there.
    EXPECT_EQ(controller.TopicAddress("plw_Elements_Milling_Hole").utf8_string(),
              "file://" + help.string() + "/de/plw_elements_milling_hole.htm");
}

TEST_F(HelpTest, AWindowWithoutATopicGetsAMessage)
{
    // The active log target is shared, so the old one has to be put back. EXPECT_EQ does not leave
    // the test on failure, so the last line is reached either way and deletes the recorder that
    // SetActiveTarget returns.
    auto* recorder = new MessageRecorder;
    wxLog* previous = wxLog::SetActiveTarget(recorder);
    const HelpController controller("/nonexistent/Help", "DE", "DE", services_);
    controller.OpenContext(wxString());
    EXPECT_EQ(recorder->messages, wxString::FromUTF8("Hierfür steht leider keine Hilfe zur verfügung."));
    delete wxLog::SetActiveTarget(previous);
}

TEST_F(HelpTest, FillsTheLanguageIntoAddresses)
{
    // Each spelling has its own form: %lang% gives the code in lower case, both times it occurs,
    // and %LANG% the code as it stands. Mixed case is no placeholder and stays.
    EXPECT_EQ(FillLanguagePlaceholders("https://a.test/%lang%/x.html?l=%LANG%&m=%lang%", "ES_MX"),
              "https://a.test/es_mx/x.html?l=ES_MX&m=es_mx");
    EXPECT_EQ(FillLanguagePlaceholders("https://a.test/%Lang%/", "ES_MX"), "https://a.test/%Lang%/");
}

TEST_F(HelpTest, SupportPagesFollowTheSite)
{
    struct Case {
        std::int32_t kind;
        const char* site;
        const char* address;
    };
    // The home addresses keep %lang% for a later step to fill; the overseas ones have none. Site
    // codes match exactly, so DE02 and de01 have no page, and neither has the kind 3.
    const Case cases[] = {
        {SupportForum, "DE01", "https://www.home.test/%lang%/support/forum.html"},
        {SupportForum, "US01", "https://www.overseas.test/support/forum/index.html"},
        {SupportFaq, "DE01", "https://www.home.test/%lang%/support/faq.html"},
        {SupportFaq, "US01", "https://www.overseas.test/support/faq/index.html"},
        {SupportFaq, "DE02", ""},
        {SupportFaq, "de01", ""},
        {3, "DE01", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SupportPageAddress(c.kind, c.site, services_), c.address) << c.kind << " " << c.site;
}

TEST(HelpPagesTest, EveryTopicHasAShippedPage)
{
    for (const char* language : {"de", "en"}) {
        const std::filesystem::path folder = std::filesystem::path(PW_SOURCE_DIR) / "data" / "Help" / language;
        EXPECT_TRUE(std::filesystem::exists(folder / "index.html")) << language;
        // The names are lowered as TopicAddress does it, so plw_Tools_Assistance_3Dview needs
        // plw_tools_assistance_3dview.htm. EXPECT_TRUE lets one run name all missing pages.
        for (const char* topic : kTopics)
            EXPECT_TRUE(std::filesystem::exists(folder / (wxString(topic).Lower().utf8_string() + ".htm")))
                << language << " " << topic;
    }
}

TEST_F(HelpTest, OpensPagesInTheBrowser)
{
    TempFolder temp;
    const std::filesystem::path bin = temp.Path() / "bin";
    const std::filesystem::path log = temp.Path() / "browser.log";
    // The script writes each argument on its own line and appends, so a second call or an extra
    // argument would show. It makes the .done file last, so whoever sees that file finds the log
    // complete.
    WriteFile(bin / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$PW_BROWSER_LOG\"\n"
                                "touch \"$PW_BROWSER_LOG.done\"\n");
    chmod((bin / "xdg-open").c_str(), 0755);
    const std::filesystem::path data = temp.Path() / "Data" / "";
    WriteFile(data / "Help" / "de" / "index.html", "<html></html>");
    const std::string empty = (temp.Path() / "no-desktop").string();
    std::filesystem::create_directories(empty);

    struct Case {
        const char* call;
        const char* argument;
        const char* language;
        const char* site;
        std::string browser;
    };
    // In the FR case no such folder is installed, so the topic goes to the documentation site.
    // CH01 has no support page, and its empty text says that no browser may start.
    const Case cases[] = {
        // A local page is handed over as its file.
        {"topic", "plw_Elements_Milling_Hole", "DE", "DE01",
         (data / "Help" / "de" / "plw_elements_milling_hole.htm").string() + "\n"},
        {"topic", "plw_welcome", "FR", "DE01", "https://docs.home.test/plw-doc/fr/plw_welcome.htm\n"},
        {"address", "https://u.test/%lang%/news.html", "EN", "DE01", "https://u.test/en/news.html\n"},
        {"support", "2", "DE", "DE01", "https://www.home.test/de/support/faq.html\n"},
        {"support", "2", "DE", "CH01", ""},
    };
    for (const Case& c : cases) {
        // Files left by the case before would end the child's wait at once and pass for its own
        // record.
        std::filesystem::remove(log);
        std::filesystem::remove(log.string() + ".done");
        const char* path = std::getenv("PATH");
        // The recording script's folder comes first, and the rest of PATH stays so that the script
        // finds touch. Browser only looks whether PW_NO_BROWSER is set, not at its value.
        const ChildOutput out = TestSupport::RunChild(
            "Browser", {"PATH=" + bin.string() + ":" + (path != nullptr ? path : "/usr/bin:/bin"),
                        "PW_BROWSER_LOG=" + log.string(), "PW_HELP_CALL=" + std::string(c.call),
                        "PW_HELP_ARGUMENT=" + std::string(c.argument), "PW_LANGUAGE=" + std::string(c.language),
                        "PW_SITE=" + std::string(c.site), "PW_DATA_PATH=" + data.string(), "XDG_DATA_HOME=" + empty,
                        "XDG_DATA_DIRS=" + empty, "XDG_CONFIG_HOME=" + empty, "HOME=" + empty,
                        "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus", "GSETTINGS_BACKEND=memory",
                        c.browser.empty() ? "PW_NO_BROWSER=1" : "PW_NO_BROWSER"});
        ASSERT_EQ(out.exitCode, 0) << out.raw;
        ASSERT_FALSE(out.Has("toolkit")) << "the tests need a display";
        std::string expected;
        // The report carries a line break as a backslash and an n, so the expected text is put in
        // the same form before comparing.
        for (char ch : c.browser)
            expected += ch == '\n' ? std::string("\\n") : std::string(1, ch);
        EXPECT_EQ(out["browser"], expected) << c.call << " " << c.argument;
        if (std::string(c.call) == "address") {
            EXPECT_EQ(out["started"], "yes");
        }
    }
}
