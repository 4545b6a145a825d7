// The macro libraries of a window test: a scratch data folder with the
// build's resource archive and copies of the shipped standard library
// (read-only) and the user library's template (writable), into which the
// user library gets two categories and two macro elements of the standard
// one; the fixture's macro file list holds exactly these two, and the
// dialogs' host it installs while it lives answers that list. The language
// is German.
#pragma once

#include "Macro/MacroFixtures.h"

#include "Macro/MacroDatabase.h"
#include "Macro/MacroFileList.h"
#include "Support/StoreDialogHost.h"
#include "TestSettings.h"

#include <filesystem>
#include <memory>

namespace TestSupport {

struct MacroLibraries : testing::Test {
    MacroLibraries()
    {
        PanelTest::TestSettings().DataPath = Path(folder.path()) + "/";
        PanelTest::TestSettings().UserDataPath = PanelTest::TestSettings().DataPath;
        PanelTest::TestSettings().LanguageCode = "DE";
        PanelTest::TestSettings().Language = 0;
        std::filesystem::create_symlink(PW_RESOURCES, folder.path() / "rsc.bin");
        standardPath = folder.path() / "Macros.pml";
        userPath = folder.path() / "UserMacros.pml";
        std::filesystem::copy_file(MacroTest::ShippedData / "Macros.pml", standardPath);
        std::filesystem::copy_file(MacroTest::ShippedData / "UserMacros.pml", userPath);
        // User category 1 "Benutzer" holds 10 "Eigene" (with the macros 1
        // and 5 of the standard library) and 11 "Tiefer" below 10.
        EXPECT_EQ(MacroTest::Sql(userPath, "ATTACH '" + standardPath.string() +
                                               "' AS s;"
                                               "INSERT INTO Categories VALUES (10, 1), (11, 10);"
                                               "INSERT INTO Categories_trns VALUES (10, 'DE', 'Eigene'),"
                                               " (11, 'DE', 'Tiefer');"
                                               "INSERT INTO Objects SELECT ID, 10, Flags, ObjectData FROM s.Objects"
                                               " WHERE ID IN (1, 5);"
                                               "INSERT INTO Objects_trns SELECT * FROM s.Objects_trns"
                                               " WHERE idDataset IN (1, 5);"),
                  "");
        files = std::make_shared<MacroFileList>(PanelTest::TestSettings(), nullptr);
        MacroFileList& list = *files;
        while (list.size() > 0)
            list.RemoveAt(0);
        list.Add(Path(standardPath), true);
        list.Add(Path(userPath), false);
        host_ = std::make_unique<StoreDialogHost>(nullptr, files.get());
    }
    ~MacroLibraries() override
    {
        host_.reset();
        MacroFileList& list = *files;
        while (list.size() > 0)
            list.RemoveAt(0);
        PanelTest::TestSettings().DataPath = savedDataPath_;
        PanelTest::TestSettings().UserDataPath = savedUserDataPath_;
        PanelTest::TestSettings().Language = savedLanguage_;
        PanelTest::TestSettings().LanguageCode = savedLanguageCode_;
    }

    static wxString Path(const std::filesystem::path& path) { return wxString::FromUTF8(path.string()); }

    MacroDatabase& Standard() { return (*files)[0]; }
    MacroDatabase& User() { return (*files)[1]; }

    std::filesystem::path standardPath;
    std::filesystem::path userPath;
    // The fixture's list of the two libraries.
    std::shared_ptr<MacroFileList> files;
    // The dialogs' host on the list, which the fixture's dialogs are handed.
    DialogHost& Dialogs() const { return *host_; }

private:
    std::unique_ptr<StoreDialogHost> host_;
    // Taken before the constructor replaces them.
    wxString savedDataPath_ = PanelTest::TestSettings().DataPath;
    wxString savedUserDataPath_ = PanelTest::TestSettings().UserDataPath;
    std::int32_t savedLanguage_ = PanelTest::TestSettings().Language;
    wxString savedLanguageCode_ = PanelTest::TestSettings().LanguageCode;

public:
    PanelTest::ProcessFolder folder{"pw-macro-ui-"};
};

} // namespace TestSupport
