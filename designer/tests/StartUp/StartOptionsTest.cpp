// The option scan of the command line and the usage text, without a
// process of their own.
#include "App/StartOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Lets the tables below write argument lists as plain literals; the program's own name is not
// among them.
std::vector<wxString> Args(std::initializer_list<const char*> texts)
{
    std::vector<wxString> args;
    for (const char* t : texts)
        args.emplace_back(t);
    return args;
}

// "-c" takes the next argument whatever it looks like, so in "-c -l" the "-l" is the folder and
// the locale option stays off. A "-c" at the end has nothing to take: it is dropped and sets no
// folder. With two of them the last wins, "/b/" over "/a/". Everything else, unknown options
// included, is kept in its order for later steps.
TEST(StartOptions, TheScanTakesTheTwoOptionsAndKeepsEverythingElse)
{
    const struct {
        std::vector<wxString> args;
        bool hasFolder;
        const char* folder;
        bool systemLocale;
        std::vector<wxString> kept;
    } cases[] = {
        {Args({"-c"}), false, "", false, {}},
        {Args({"-c", "/c/"}), true, "/c/", false, {}},
        {Args({"-c", "/c"}), true, "/c", false, {}},
        {Args({"-c", "-l"}), true, "-l", false, {}},
        {Args({"-l", "a.plw"}), false, "", true, Args({"a.plw"})},
        {Args({"-c", "/a/", "x.plw", "-c", "/b/"}), true, "/b/", false, Args({"x.plw"})},
        {Args({"--HELP", "-h", "--eval-file=s.pwjs", "PLW:1234"}), false, "", false,
         Args({"--HELP", "-h", "--eval-file=s.pwjs", "PLW:1234"})},
        {Args({"-c", "--help"}), true, "--help", false, {}},
    };
    for (const auto& c : cases) {
        const StartOptions options = ScanStartOptions(c.args);
        EXPECT_EQ(options.hasConfigFolder, c.hasFolder) << c.args.size();
        EXPECT_EQ(options.configFolder, c.folder);
        EXPECT_EQ(options.systemLocale, c.systemLocale);
        EXPECT_EQ(options.arguments, c.kept);
    }
}

// The scan swallows the "--help" in "-c --help" as a folder and leaves no arguments, so help has
// to be looked for in the full list, not in what the scan kept.
TEST(StartOptions, HelpAnywhereAlsoAsTheFolderOfC)
{
    EXPECT_TRUE(IsHelpRequested(Args({"a.plw", "--help", "b.plw"})));
    EXPECT_TRUE(IsHelpRequested(Args({"-c", "--help"})));
    // Only the exact, lower-case "--help" counts; there is no short form.
    EXPECT_FALSE(IsHelpRequested(Args({"--HELP", "-h", "help"})));
    EXPECT_FALSE(IsHelpRequested({}));
}

TEST(StartOptions, TheUsageTextHasTheAdministratorsPartsOnlyForThem)
{
    const wxString user = UsageText(false);
    const wxString admin = UsageText(true);
    // The version is part of the text, so this line has to follow when the version changes.
    EXPECT_TRUE(user.StartsWith("Platewright\nVersion 6.6.2-2.3504\n\nAufruf:\n"));
    EXPECT_TRUE(
        user.EndsWith(wxString::FromUTF8("Alle übrigen Argumente werden als Dateinamen zum Öffnen behandelt\n\n")));
    // These two texts belong to the administrator's version alone; their absence here pairs with
    // the checks on that version below.
    EXPECT_EQ(user.Find("-c <Verzeichnis>"), wxNOT_FOUND);
    EXPECT_EQ(user.Find("Auftragsnummern"), wxNOT_FOUND);
    EXPECT_NE(admin.Find(wxString::FromUTF8(
                  "     -c <Verzeichnis>      .ini-Dateien werden aus <Verzeichnis>/Config/config geladen\n")),
              wxNOT_FOUND);
    EXPECT_NE(admin.Find(" [Auftragsnummern]...\n     Platewright --help\n"), wxNOT_FOUND);
    EXPECT_TRUE(
        admin.EndsWith(wxString::FromUTF8("     #Revision             Öffnet eine spezifische Dateirevision\n\n")));
    // The user's closing sentence about file names must be gone from the administrator's text,
    // which describes further kinds of arguments instead.
    EXPECT_EQ(admin.Find(wxString::FromUTF8("Alle übrigen")), wxNOT_FOUND);
    // Belongs to both versions. The line break before and the space after make sure that the
    // option starts a line of its own and is not just the beginning of a longer name.
    for (const wxString& text : {user, admin})
        EXPECT_NE(text.Find("\n     --mcp-stdio "), wxNOT_FOUND) << text;
}

} // namespace
