// Text lists, the administrator suffix, the arc and segment tests, the hooks
// and the default printer.
#include "Other/ArcAndSegmentTests.h"
#include "Other/DefaultPrinter.h"
#include "Other/GlobalSettings.h"
#include "Other/TextLists.h"
#include "Other/UserNotices.h"

#include "ChildProcess.h"
#include "LogRecorder.h"
#include "RecordedNotices.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

using TestSupport::Report;

namespace {

using Texts = std::vector<wxString>;

// Empty pieces at the start and in the middle are kept, but a separator at the end opens no
// further piece: "a;" gives one piece, and ";" gives one empty piece, not two.
TEST(TextLists, SplitString)
{
    const struct {
        const char* text;
        Texts pieces;
    } cases[] = {{"a;;b", {"a", "", "b"}}, {"a;", {"a"}}, {";a", {"", "a"}}, {"", {}}, {";", {""}}, {"abc", {"abc"}}};
    for (const auto& c : cases) {
        // The entry already in the list shows that the pieces are appended and the list is not
        // cleared first.
        Texts list{"kept"};
        SplitString(c.text, list, ';');
        Texts expected{"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(list, expected) << c.text;
    }
}

TEST(TextLists, SplitByString)
{
    // The same rule for a trailing separator holds for longer separators. An empty separator
    // matches nowhere, so the text comes back as one piece.
    const struct {
        const char* text;
        const char* separator;
        Texts pieces;
    } cases[] = {{"a--b--c", "--", {"a", "b", "c"}},
                 {"--a", "--", {"", "a"}},
                 {"a--", "--", {"a"}},
                 {"a----b", "--", {"a", "", "b"}},
                 {"abc", "--", {"abc"}},
                 {"", "--", {}},
                 {"abc", "", {"abc"}}};
    for (const auto& c : cases) {
        // A named variable is needed because the call uses up the text it is given: it is empty
        // afterwards, even when no separator was found.
        wxString text = c.text;
        Texts list;
        SplitByString(text, list, c.separator);
        EXPECT_EQ(list, c.pieces) << c.text;
        EXPECT_TRUE(text.empty());
    }
}

// The expected text of the last check is split into two literals because the letter b is a
// hexadecimal digit and would otherwise be read as part of the escape before it.
TEST(TextLists, JoinStrings)
{
    EXPECT_EQ(JoinStrings({"a", "", "b"}, ';'), "a;;b");
    EXPECT_EQ(JoinStrings({"a"}, ';'), "a");
    EXPECT_EQ(JoinStrings({}, ';'), "");
    // In the C locale (and in UTF-8) a lone byte above 127 is no character:
    // read as ISO 8859-1.
    EXPECT_EQ(JoinStrings({"a", "b"}, '\xB7'), wxString::FromUTF8("a\xC2\xB7"
                                                                  "b"));
}

TEST(AppendAdminInfo, OnlyInAdministratorMode)
{
    // The bits 0x01 and 0x40 each turn the administrator mode on, while 0x02, 0x10 and 0x20 do
    // not. The blank before the suffix is added by the function.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "Titel"}, {2, "Titel"}, {0x30, "Titel"}, {1, "Titel [x]"}, {0x40, "Titel [x]"}};
    for (const auto& [flags, text] : cases) {
        GlobalSettingsRecord settings;
        settings.AdminFlags = flags;
        EXPECT_EQ(AppendAdminInfo(settings, "Titel", "[x]"), text) << flags;
    }
}

TEST(IsAngleInArc, WidensTheArcAndTurnsItToTheAngle)
{
    constexpr double pi = std::numbers::pi;
    // The margin is about 0.0314, so an arc starting at 0.05 begins at about 0.0186 and takes in
    // 0.02 but not 0. Whole turns between angle and arc do not count, and a value that is not
    // finite is never inside.
    const struct {
        double angle, start, end;
        bool inside;
    } cases[] = {
        {0.02, 0.05, 1.0, true},    // within the pi/100 margin
        {0.0, 0.05, 1.0, false},    // beyond it
        {2 * pi + 0.5, 0, 1, true}, // a turn further
        {0.5 - 6 * pi, 0, 1, true}, // three turns back
        {0.5, 0 + 20 * pi, 1 + 20 * pi, true},
        {1.5, 0, 1, false},
        {-0.5, 3 * pi / 2, 2 * pi, true}, // the arc below zero
        {std::numeric_limits<double>::quiet_NaN(), 0, 1, false},
        {0.5, 0, std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::infinity(), 0, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAngleInArc(c.angle, c.start, c.end), c.inside) << c.angle << " in " << c.start << ".." << c.end;
    // Angles so large that a turn is below their precision still give an answer.
    IsAngleInArc(1e300, 0, 1);
    // Near 1e300 adding or taking away a turn changes nothing, so turning step by step would never
    // end. The result is ignored, as returning at all is what is tested.
    IsAngleInArc(0, -1e300, 1e300);
}

TEST(IsPointOnSegment, WithinTheToleranceAndBetweenTheEnds)
{
    // The tolerance is held against the cross product, which is the distance times the segment's
    // length. On a segment of length 10 a tolerance of 1 therefore allows a distance of 0.1, and
    // on a longer one less.
    const struct {
        double px, py, x1, y1, x2, y2, tolerance;
        bool on;
    } cases[] = {
        {5, 0, 0, 0, 10, 0, 0.1, true},   {11, 0, 0, 0, 10, 0, 0.1, false}, // beyond the end
        {5, 0.5, 0, 0, 10, 0, 1, false},  {5, 0.05, 0, 0, 10, 0, 1, true},  // cross product 5 resp. 0.5
        {5, 0, 10, 0, 0, 0, 0.1, true},   {0, 5, 0, 10, 0, 0, 0.1, true},   // reversed, vertical
        {0, 11, 0, 0, 0, 10, 0.1, false}, {10, 10, 0, 0, 10, 10, 0.1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPointOnSegment(c.px, c.py, c.x1, c.y1, c.x2, c.y2, c.tolerance), c.on) << c.px << "," << c.py;
}

TEST(UserNotices, NothingIsShownWithoutNotices)
{
    const GlobalSettingsRecord settings;
    ASSERT_EQ(settings.Notices, nullptr);
    EXPECT_NO_THROW(ShowHintMessage(settings, 10001, true, nullptr));
    EXPECT_NO_THROW(ShowMessageBox(settings, "Text", "Titel", 0));
    EXPECT_NO_THROW(ProgressBegin(settings, "Lade HPGL-Datei", 0, 0, nullptr));
    // False means that the work goes on, so a program without notices is never stopped.
    EXPECT_FALSE(ProgressUpdate(settings, 0, 50, ""));
    EXPECT_NO_THROW(ProgressEnd(settings));
    EXPECT_TRUE(ChooseFiles(settings, "Datei laden", "/daten", "*.plt", true, nullptr).empty());
}

TEST(UserNotices, TheRecordsNoticesShowWhatItsProgramIsTold)
{
    GlobalSettingsRecord settings;
    PanelTest::RecordedNotices notices(settings);
    // Asks to stop from 50 percent on, which makes the update at 20 return false and the one at 50
    // true.
    notices.stopAsked = [](int, int percent, const wxString&) { return percent >= 50; };
    // Serves as a distinct address, to show that the context pointer is passed on unchanged.
    int context = 0;
    ShowHintMessage(settings, 10004, false, nullptr);
    ShowMessageBox(settings, "Text", "Titel", 0);
    ShowErrorBox(settings, "Fehler");
    ProgressBegin(settings, "Titel", 1, 0, &context);
    EXPECT_FALSE(ProgressUpdate(settings, 1, 20, "Schritt"));
    EXPECT_TRUE(ProgressUpdate(settings, 0, 50, ""));
    ProgressEnd(settings);
    // The 10 after "begin Titel" is the arguments 1 and 0 written side by side. The update with an
    // empty text leaves a blank at its end.
    EXPECT_EQ(notices.calls,
              (std::vector<std::string>{"hint 10004", "box Text / Titel", "error Fehler", "begin Titel 10",
                                        "update 1 20 Schritt", "update 0 50 ", "end"}));
    EXPECT_EQ(notices.progressContext, &context);
}

// A file choice asks the notices of the record with its title, folder,
// filter and count, and gives their answer; notices that choose
// nothing of their own give none.
TEST(UserNotices, AFileChoiceIsTheRecordsNoticesAnswer)
{
    GlobalSettingsRecord settings;
    PanelTest::RecordedNotices notices(settings);
    // The files are added out of alphabetical order, so sorting them on the way would fail the
    // comparison.
    notices.chosenFiles.Add("/daten/b.plt");
    notices.chosenFiles.Add("/daten/a.plt");
    EXPECT_EQ(ChooseFiles(settings, "Datei laden", "/daten", "*.plt", true, nullptr), notices.chosenFiles);
    // The recorder gives its two files even when one is asked for; the request for a single file
    // shows only in the recorded choice.
    EXPECT_EQ(ChooseFiles(settings, "Eine Datei", "/andere", "*.pml", false, nullptr).size(), 2u);
    ASSERT_EQ(notices.fileChoices.size(), 2u);
    const PanelTest::RecordedNotices::FileChoice& first = notices.fileChoices[0];
    EXPECT_EQ(first.title, "Datei laden");
    EXPECT_EQ(first.folder, "/daten");
    EXPECT_EQ(first.filter, "*.plt");
    EXPECT_TRUE(first.several);
    EXPECT_FALSE(notices.fileChoices[1].several);
    EXPECT_EQ(notices.calls, (std::vector<std::string>{"files Datei laden / /daten", "files Eine Datei / /andere"}));

    UserNotices plain;
    settings.Notices = &plain;
    EXPECT_TRUE(ChooseFiles(settings, "Datei laden", "/daten", "*.plt", true, nullptr).empty());
    // Puts the recorder back before plain goes out of scope, so that the record does not point to
    // a destroyed object.
    settings.Notices = &notices;
}

// Notices that show nothing of their own log the error boxes and the
// configuration failures as errors.
TEST(UserNotices, ErrorsGoToTheLogByDefault)
{
    UserNotices plain;
    GlobalSettingsRecord settings;
    settings.Notices = &plain;
    const PanelTest::LogRecorder log;
    ShowErrorBox(settings, "Fehler");
    plain.ConfigurationFailure("Werkzeug.ini");
    // A hint is no error: the exact comparison below would fail if it were logged as one.
    ShowHintMessage(settings, 10004, false, nullptr);
    EXPECT_EQ(log.At(wxLOG_Error), (std::vector<wxString>{"Fehler", "Werkzeug.ini"}));
}

// The default printer with the buffer capacity of PW_CAPACITY: the result, the
// size, the text, and whether the guard character after the capacity stayed.
void Printer()
{
    // The parent test has to set PW_CAPACITY, because std::atoi cannot take the null pointer that
    // std::getenv returns for an unset variable.
    const std::uint32_t capacity = static_cast<std::uint32_t>(std::atoi(std::getenv("PW_CAPACITY")));
    // One character more than the capacity is allocated. The last one is the guard, and the
    // filling makes characters that were not written visible.
    std::vector<wxChar> buffer(capacity + 1, L'#');
    std::uint32_t size = capacity;
    // With a capacity of 0 a null buffer is passed, so the call can do no more than tell the size
    // needed.
    const bool found = GetDefaultPrinter(capacity == 0 ? nullptr : buffer.data(), &size);
    Report("found", found ? "yes" : "no");
    Report("size", size);
    // After a failure the buffer holds no terminating zero to stop at, so the length is given and
    // the untouched filling is reported.
    Report("name", found ? wxString(buffer.data()) : wxString(buffer.data(), capacity));
    Report("guard", buffer[capacity] == L'#' ? "kept" : "overwritten");
}

// Initialised before main runs, so that a child process started under this name finds the function
// registered.
const bool kPrinterChild = TestSupport::RegisterChild("Printer", Printer);

TEST(DefaultPrinter, NeverWritesPastTheCapacity)
{
    // The name has 11 characters and needs 12 with its terminating zero; the two UTF-8 bytes of
    // the umlaut count as one character. A capacity of 12 is just enough, while 11 fails, reports
    // 12 and leaves the 11 filling characters alone.
    const struct {
        const char* destination; // LPDEST, or null for none
        const char* capacity;
        const char* found;
        const char* size;
        const char* name;
    } cases[] = {
        {"Fr\xC3\xA4sdrucker", "32", "yes", "12", "Fr\xC3\xA4sdrucker"},
        {"Fr\xC3\xA4sdrucker", "12", "yes", "12", "Fr\xC3\xA4sdrucker"},
        {"Fr\xC3\xA4sdrucker", "11", "no", "12", "###########"},
        {"Fr\xC3\xA4sdrucker", "0", "no", "12", ""},
    };
    for (const auto& c : cases) {
        // A child process gets its own environment. The folder and server that do not exist keep
        // the user's CUPS settings and a running print server from supplying a default printer.
        const TestSupport::ChildOutput out = TestSupport::RunChild(
            "Printer", {std::string("LPDEST=") + c.destination, std::string("PW_CAPACITY=") + c.capacity, "PRINTER",
                        "HOME=/nonexistent", "CUPS_SERVER=/nonexistent/cups.sock"});
        ASSERT_EQ(out.exitCode, 0) << out.raw;
        EXPECT_EQ(out["found"], c.found) << c.capacity;
        EXPECT_EQ(out["size"], c.size) << c.capacity;
        EXPECT_EQ(out["name"], c.name) << c.capacity;
        EXPECT_EQ(out["guard"], "kept") << c.capacity;
    }
    // No default printer anywhere: false, the size as it was.
    const TestSupport::ChildOutput none = TestSupport::RunChild(
        "Printer", {"LPDEST", "PRINTER", "PW_CAPACITY=8", "HOME=/nonexistent", "CUPS_SERVER=/nonexistent/cups.sock"});
    EXPECT_EQ(none["found"], "no");
    // The size stays at 8 here, whereas a buffer that is too small raises it to 12, so a caller
    // can tell the two failures apart.
    EXPECT_EQ(none["size"], "8");
}

} // namespace
