/*
 * Drives the collections of imported contour and HPGL files through adding, choosing in a dialog,
 * removing, saving and reading back. The collection owns its files, so the checks are mostly about
 * which existing object a call answers with when the same file arrives again, and about which
 * numbers the files carry. Those numbers link saved records to files: saving numbers the files in
 * use, and loading counts on from an offset so that a nested load does not disturb an outer one.
 * Helpers build small files in memory, while the reading tests write short plot files to a scratch
 * folder and capture the log.
 */
#include "FileChooserSpy.h"
#include "ImportFixtures.h"
#include "SelfProcess.h"

#include "Curves/SimpleLine.h"
#include "Other/GlobalSettings.h"
#include "Other/UserNotices.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Objects/Contour.h"
#include "Panel/Objects/FreeFormFiles.h"
#include "Panel/Objects/HPGLFile.h"
#include "Panel/Platte.h"
#include "Paths/Path.h"
#include "RecordedNotices.h"
#include "Surfaces/BoundedSurface.h"
#include "TestElement.h"
#include "TestSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Sets no content hash, so a collection can tell such files apart only by the id given here.
std::unique_ptr<hvnContour> ContourFile(const wxString& name, std::uint32_t id)
{
    auto file = std::make_unique<hvnContour>();
    file->Name = name;
    file->FileId = id;
    return file;
}

TEST(FreeFormFiles, AddKeepsOneOfTheSameFileAndListsNames)
{
    hvnContourFiles files;
    EXPECT_EQ(files.FindByLoadIndex(1), nullptr);
    EXPECT_EQ(files.Add(ContourFile("C:\\Daten\\front.dxf", 7)), 0);
    // An empty name makes the collection invent one on adding, which is read back below.
    EXPECT_EQ(files.Add(ContourFile("", 8)), 1);
    EXPECT_EQ(files.Add(ContourFile("/home/a/back.dxf", 9)), 2);
    EXPECT_EQ(files.Add(ContourFile("other name", 8)), 1); // same id: the file there
    EXPECT_EQ(files.GetCount(), 3);

    // Only the start of the invented name is fixed. Its number depends on how many names the
    // process has already used, so the exact text is taken from the file.
    const wxString autoName = files.GetFile(1)->Name;
    EXPECT_TRUE(autoName.StartsWith("Datei")) << autoName;
    // The list shows the last part of each path, for backslashes and slashes alike, joined by line
    // breaks with none at the end.
    EXPECT_EQ(files.GetNameList(), "front.dxf\n" + autoName + "\nback.dxf");
    // With three files, 3 is the first index past the end. Both it and a negative index give null.
    EXPECT_EQ(files.GetFile(3), nullptr);
    EXPECT_EQ(files.GetFile(-1), nullptr);
    EXPECT_EQ(files.IndexOf(files.GetFile(2)), 2);
    EXPECT_EQ(files.IndexOf(nullptr), -1);

    // A content hash decides over differing ids.
    auto hashed = ContourFile("a", 1);
    // The ids 1 and 2 occur nowhere else in the collection, so only the hash 42 can make the
    // second file a duplicate of the first, which sits at index 3.
    hashed->ContentHash = 42;
    files.Add(std::move(hashed));
    auto sameHash = ContourFile("b", 2);
    sameHash->ContentHash = 42;
    EXPECT_EQ(files.Add(std::move(sameHash)), 3);

    // The load index counts from the offset: index 1 with offset 5 looks for load number 6.
    files.GetFile(2)->LoadNumber = 6;
    files.LoadNumberOffset = 5;
    EXPECT_EQ(files.FindByLoadIndex(1), files.GetFile(2));
}

// Many files added and taken out at once answer as Add and RemoveAt one by
// one would: by hash where the file has one, else by id, the first of the
// collection or of those added before.
TEST(FreeFormFiles, FilesAddedAndRemovedAtOnce)
{
    hvnContourFiles files;
    files.Add(ContourFile("seven", 7));
    auto hashed = ContourFile("hashed", 9);
    hashed->ContentHash = 55;
    files.Add(std::move(hashed));
    std::vector<std::unique_ptr<hvnFreeFormFile>> adding;
    auto sameHash = ContourFile("other id, same hash", 1);
    sameHash->ContentHash = 55;
    adding.push_back(std::move(sameHash));
    adding.push_back(ContourFile("same id", 7));
    adding.push_back(ContourFile("new", 12));
    adding.push_back(nullptr);
    adding.push_back(ContourFile("new again", 12));
    // One answer for each entry, in the order given: hash 55 is found at 1, id 7 at 0, id 12 is
    // new and gets 2, null adds nothing and gives -1, and the second id 12 finds the file added a
    // moment before.
    EXPECT_EQ(files.AddFiles(std::move(adding)), (std::vector<std::int32_t>{1, 0, 2, -1, 2}));
    ASSERT_EQ(files.GetCount(), 3);
    EXPECT_EQ(files.GetFile(2)->Name, "new");

    // The plain pointers stay valid after the removal because the returned vector takes over the
    // files.
    const hvnFreeFormFile* seven = files.GetFile(0);
    const hvnFreeFormFile* twelve = files.GetFile(2);
    // The answers keep the order of the request. The second request for the same file gives null,
    // since the first one already handed it over.
    std::vector<std::unique_ptr<hvnFreeFormFile>> taken = files.RemoveFiles({twelve, nullptr, seven, twelve});
    ASSERT_EQ(taken.size(), 4u);
    EXPECT_EQ(taken[0].get(), twelve);
    EXPECT_EQ(taken[1], nullptr);
    EXPECT_EQ(taken[2].get(), seven);
    EXPECT_EQ(taken[3], nullptr);
    ASSERT_EQ(files.GetCount(), 1);
    EXPECT_EQ(files.GetFile(0)->FileId, 9u);
}

TEST(Contour, BoundsAndDerivedContours)
{
    hvnContour file;
    // Without contours the bounds stay inverted, the minimum far above the maximum, so an empty
    // file can be told from one of size zero.
    file.ComputeBounds();
    EXPECT_EQ(file.BoundsMin.x, 2147483647);
    EXPECT_EQ(file.BoundsMax.y, -2147483647);
    // Surfaces are in millimetres and bounds in micrometres, so -1.0 becomes -1000 and 3.5 becomes
    // 3500. The second, empty entry adds nothing to the bounds or to the count of contours.
    file.Contours = {{Halvorn::BoundedSurface(Halvorn::Path(Halvorn::Rect<double, 0u>({-1.0, 2.0}, {3.5, 4.0})))}, {}};
    file.ComputeBounds();
    EXPECT_EQ(file.BoundsMin.x, -1000);
    EXPECT_EQ(file.BoundsMin.y, 2000);
    EXPECT_EQ(file.BoundsMax.x, 3500);
    EXPECT_EQ(file.GetContourCount(), 1);

    EXPECT_EQ(file.FindCachedContour(false, 3000, 4, 1000, -1), nullptr); // looked up only: nothing milled
    // The key and the lookup name the same values in different orders: the key's first value,
    // 1000, is the fourth argument of FindCachedContour.
    file.SetDerivedContour({1000, 3000, 4, -1}, file.Contours[0]);
    file.SetDerivedContour({1000, 3000, 4, 1500}, {});
    const DerivedContour* found = file.FindCachedContour(false, 3000, 4, 1000, -1);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Surfaces.size(), 1u);
    // A stored contour without surfaces is still found. Null means that nothing was stored for the
    // key, an empty list that the stored result is empty.
    EXPECT_TRUE(file.FindCachedContour(false, 3000, 4, 1000, 1500)->Surfaces.empty());
    // Storing under a key already present replaces the entry, so two remain.
    file.SetDerivedContour({1000, 3000, 4, 1500}, file.Contours[0]);
    EXPECT_EQ(file.GetDerivedContours().size(), 2u);
}

TEST(FreeFormFile, EveryFileObjectHasItsOwnIdentity)
{
    hvnContour a;
    // Copying must not copy the identity, or two objects would pass for one wherever files are
    // compared by it.
    hvnContour b(a);
    EXPECT_NE(a.GetInstanceId(), b.GetInstanceId());
    // 0 is the answer for no file.
    EXPECT_EQ(FileIdentity(nullptr), 0u);
    EXPECT_EQ(FileIdentity(&a), a.GetInstanceId());
}

} // namespace

namespace {

using Halvorn::PWCore::Platte;
using TestSupport::LogCapture;
using TestSupport::Scratch;

// Compared word for word with the logged warning, so both texts have to change together.
const wxString AlreadyRead = "Diese Datei wurde bereits eingelesen. Verwende die schon vorhandene Version.";

TEST(HPGLFiles, TheSameFileReadTwiceIsKeptOnce)
{
    const Scratch folder;
    const wxString first = folder.Write("a.plt", "PD40,0;");
    // Same content under another name: the second reading must come back to the first file.
    const wxString copy = folder.Write("copy.plt", "PD40,0;");
    THPGLFiles files;
    LogCapture log;
    hvnFreeFormFile* added = files.Add(first);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(files.Add(copy), added);
    EXPECT_EQ(files.GetCount(), 1);
    // The duplicate is reported once, as a warning and not as a failure, and the collection keeps
    // the name read first.
    EXPECT_EQ(log.warnings, std::vector<wxString>{AlreadyRead});
    EXPECT_EQ(files.GetNameList(), "a.plt");
    EXPECT_EQ(files.FindById(added->FileId), added);
    EXPECT_EQ(files.FindById(added->FileId + 1), nullptr);
}

wxArrayString Choice(std::initializer_list<wxString> paths)
{
    wxArrayString chosen;
    for (const wxString& path : paths)
        chosen.push_back(path);
    return chosen;
}

TEST(HPGLFiles, AskAndLoadGivesTheFirstChoice)
{
    const Scratch folder;
    // The path is only put together and never written, so reading it must fail.
    const wxString missing = wxString::FromUTF8((folder.path() / "none.plt").string());
    const wxString a = folder.Write("a.plt", "PD40,0;");
    const wxString b = folder.Write("b.plt", "PD80,0;");
    // The collection gets a plain pointer to the panel, so the panel is declared before it and
    // destroyed after it.
    const auto owner = std::make_shared<Platte>(PanelTest::TestSettings());
    THPGLFiles files(owner.get());
    PanelTest::FileChooserSpy dialog;
    EXPECT_EQ(files.AskAndLoad("/tmp", false), nullptr); // cancelled
    EXPECT_EQ(dialog.title, "HPGL-Datei laden");
    EXPECT_EQ(dialog.filter, "HPGL-Dateien (*.plt)|*.plt;*.cnc|Alle Dateien (*.*)|*");
    dialog.chosen = Choice({missing, a, b});
    LogCapture log;
    // The answer stands for the first path alone. The missing file makes it null, although the two
    // files after it are loaded.
    EXPECT_EQ(files.AskAndLoad("/tmp", false), nullptr);
    EXPECT_EQ(files.GetCount(), 2);
    EXPECT_TRUE(log.errors.empty()); // a missing file is not reported here
    dialog.chosen = Choice({b});
    // Choosing a file that is already loaded gives the object there, b at index 1.
    EXPECT_EQ(files.AskAndLoad("/tmp", false), files.GetFile(1));
}

// A collection kind with no filter of its own.
class PlainFiles : public hvnFreeFormFiles {
public:
    using hvnFreeFormFiles::hvnFreeFormFiles;
    // Null is enough here, since the dialog chooses nothing and no file has to be created.
    std::unique_ptr<hvnFreeFormFile> NewFile(Halvorn::PWCore::ElementPanel*) override { return nullptr; }
};

TEST(FreeFormFiles, AKindWithoutItsOwnFilterOffersEveryFile)
{
    const auto owner = std::make_shared<Platte>(PanelTest::TestSettings());
    PlainFiles files(owner.get());
    PanelTest::FileChooserSpy dialog;
    EXPECT_EQ(files.AskAndLoad("/tmp", false), nullptr);
    // Without a filter of its own the kind falls back to the pattern for every file.
    EXPECT_EQ(dialog.filter, "*");
}

// Two panels of two programs: each collection asks the notices of its own
// panel's record, with the start folder it is given, and reads what they
// answer; a collection without panel asks no one.
TEST(FreeFormFiles, EachPanelAsksTheNoticesOfItsOwnProgram)
{
    const Scratch folder;
    const wxString a = folder.Write("a.plt", "PD40,0;");
    const wxString b = folder.Write("b.plt", "PD80,0;");
    GlobalSettingsRecord firstProgram;
    GlobalSettingsRecord secondProgram;
    // Each object of notices is tied to one settings record, and each panel is made with one of
    // these records. That is the only link between a collection and its dialog.
    PanelTest::RecordedNotices first(firstProgram);
    PanelTest::RecordedNotices second(secondProgram);
    first.chosenFiles = Choice({a});
    second.chosenFiles = Choice({b});
    const auto firstPanel = std::make_shared<Platte>(firstProgram);
    const auto secondPanel = std::make_shared<Platte>(secondProgram);
    THPGLFiles firstFiles(firstPanel.get());
    THPGLFiles secondFiles(secondPanel.get());
    // The second collection asks first. If the two shared one set of notices, both requests would
    // land in the same list and the counts of one each would fail.
    ASSERT_NE(secondFiles.AskAndLoad("/second", false), nullptr);
    ASSERT_NE(firstFiles.AskAndLoad("/first", false), nullptr);
    EXPECT_EQ(firstFiles.GetNameList(), "a.plt");
    EXPECT_EQ(secondFiles.GetNameList(), "b.plt");
    ASSERT_EQ(first.fileChoices.size(), 1u);
    ASSERT_EQ(second.fileChoices.size(), 1u);
    EXPECT_EQ(first.fileChoices[0].folder, "/first");
    EXPECT_EQ(second.fileChoices[0].folder, "/second");
    EXPECT_TRUE(first.fileChoices[0].several);
    EXPECT_EQ(first.fileChoices[0].title, firstFiles.GetDialogTitle());

    // There is no panel to lead to any notices, so the total of requests stays at two.
    THPGLFiles ownerless;
    EXPECT_EQ(ownerless.AskAndLoad("/none", false), nullptr);
    EXPECT_EQ(first.fileChoices.size() + second.fileChoices.size(), 2u);
}

TEST(HPGLFiles, AUserAbortIsReportedAndDropsTheFile)
{
    const Scratch folder;
    PanelTest::RecordedNotices notices;
    // Answers every question whether to stop with yes, so the reading ends at its first check.
    notices.stopAsked = [](int, int, const wxString&) { return true; };
    const auto panel = PanelTest::MakePanel();
    THPGLFiles files(panel.get());
    LogCapture log;
    // An abort gives null like a failed reading. What tells it apart is the message in the log.
    EXPECT_EQ(files.Add(folder.Write("a.plt", "PD40,0;")), nullptr);
    EXPECT_EQ(files.GetCount(), 0);
    EXPECT_EQ(log.errors, std::vector<wxString>{"Abbruch durch Benutzer!"});
}

// An HPGL file of one pen drawing a line of the length (plotter units).
std::unique_ptr<THPGLFile> LineFile(const wxString& name, int length)
{
    auto file = std::make_unique<THPGLFile>();
    file->AddPenPaths({Halvorn::Path(Halvorn::SimpleLine({0, 0}, {length / 40.0, 0}))}, 1);
    file->Name = name;
    file->FileId = static_cast<std::uint32_t>(length);
    return file;
}

TEST(HPGLFiles, SaveNumbersOnlyTheFilesInUseAndReadsThemBack)
{
    THPGLFiles files;
    for (int i = 1; i <= 3; ++i)
        files.Add(LineFile(wxString::Format("f%d.plt", i), 40 * i));
    // A number left from an earlier save, which has to be gone before the next one.
    files.GetFile(0)->SaveNumber = 7;
    files.ClearSaveNumbers();
    files.ClearInUse();
    files.GetFile(1)->InUse = true;
    files.GetFile(2)->InUse = true;
    // The size is asked for before writing and must match the bytes written exactly.
    const std::int32_t size = files.GetSaveSize(false, false);
    const auto bytes = TestSupport::RecordBytes([&](auto& w) { files.SaveAll(w, false, false); });
    EXPECT_EQ(static_cast<std::int32_t>(bytes.size()), size);
    // A file not in use keeps 0 and is left out. Those in use are numbered from 1 without gaps,
    // whatever their index.
    EXPECT_EQ(files.GetFile(0)->SaveNumber, 0);
    EXPECT_EQ(files.GetFile(1)->SaveNumber, 1);
    EXPECT_EQ(files.GetFile(2)->SaveNumber, 2);

    // Read into a collection that holds the third file already: the record
    // of that file gives its number to the file there.
    THPGLFiles target;
    // The length 120 gives it the id of f3.plt, so the record of that file will meet it.
    target.Add(LineFile("mine.plt", 120));
    target.GetFile(0)->LoadNumber = 4;
    TestSupport::RoundTrip([&](auto& w) { files.SaveAll(w, false, false); },
                           [&](auto& r) {
                               // Stands for a load inside another that has already given out the
                               // numbers 1 to 4. The two records get 5 and 6, which are the load
                               // indices 1 and 2 counted from the offset 4.
                               target.NextLoadNumber = 5;
                               target.LoadNumberOffset = 4;
                               for (int i = 0; i < 2; ++i) {
                                   // ReadRecord expects the header to be consumed already, so one
                                   // header is read before each record.
                                   ASSERT_TRUE(r.ReadRecordHeader(nullptr));
                                   target.ReadRecord(r, true);
                               }
                           });
    ASSERT_EQ(target.GetCount(), 2);
    EXPECT_EQ(target.GetNameList(), "mine.plt\nf2.plt");
    EXPECT_EQ(target.FindByLoadIndex(1), target.GetFile(1));
    EXPECT_EQ(target.FindByLoadIndex(2), target.GetFile(0));
    // The outer load's number is put aside when the nested load gives the file 6, so that ending
    // the nested load can bring 4 back.
    EXPECT_EQ(target.GetFile(0)->PreviousLoadNumber, 4);
    target.EndNestedLoad();
    EXPECT_EQ(target.GetFile(0)->LoadNumber, 4);
    // This file came with the nested load and has no earlier number to return to.
    EXPECT_EQ(target.GetFile(1)->LoadNumber, 0);
    EXPECT_EQ(target.LoadNumberOffset, 0);
    target.ResetLoadIndices();
    EXPECT_EQ(target.GetFile(0)->LoadNumber, 0);
    EXPECT_EQ(target.NextLoadNumber, 1);
}

TEST(HPGLFiles, AHalfReadRecordLeavesNoFile)
{
    THPGLFile file;
    file.AddPenPaths({Halvorn::Path(Halvorn::SimpleLine({0, 0}, {1, 0}))}, 1);
    file.Name = "cut.plt";
    auto bytes = TestSupport::RecordBytes([&](auto& w) { file.Save(w, false, false); });
    // Ten bytes short, so the data ends before the record does.
    bytes.resize(bytes.size() - 10);
    THPGLFiles files;
    EXPECT_THROW(TestSupport::RoundTrip([&](auto& w) { w.Write(bytes.data(), bytes.size()); },
                                        [&](auto& r) {
                                            r.ReadRecordHeader(nullptr);
                                            files.ReadRecord(r, true);
                                        }),
                 Halvorn::PWCore::TLoadError);
    // A failed record may use up no load number either, or the files read after it would be found
    // under wrong indices.
    EXPECT_EQ(files.GetCount(), 0);
    EXPECT_EQ(files.NextLoadNumber, 1);
}

TEST(HPGLFiles, RemoveAtHandsTheFileOver)
{
    THPGLFiles files;
    files.Add(LineFile("a.plt", 40));
    files.Add(LineFile("b.plt", 80));
    EXPECT_EQ(files.RemoveAt(2), nullptr);
    EXPECT_EQ(files.GetCount(), 2);
    // A negative index takes the first file here, unlike GetFile, which answers null for it.
    const std::unique_ptr<hvnFreeFormFile> first = files.RemoveAt(-1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name, "a.plt");
    EXPECT_EQ(files.GetNameList(), "b.plt");
    wxArrayString names;
    names.push_back("old");
    // One file is left and one name comes back, so the earlier entry is not kept beside it.
    files.CollectNames(names);
    EXPECT_EQ(names.size(), 1u);
    files.GetFile(0)->External = true;
    EXPECT_EQ(files.CountExternal(), 1);
    files.MarkExternalStored();
    EXPECT_TRUE(files.GetFile(0)->ExternalStored);
}

// In a child started with PW_AUTONAME_PROBE set: the first two automatic
// names of the process.
const bool kAutoNameProbe = [] {
    // Runs while the globals are initialised, before any test can use up a name. In a normal run
    // the variable is missing and nothing else happens.
    if (std::getenv("PW_AUTONAME_PROBE") == nullptr)
        return false;
    // Kept in a variable because the order in which function arguments are evaluated is not fixed,
    // and the two names could swap.
    const wxString first = MakeAutoFileName();
    std::printf("%s %s\n", first.utf8_str().data(), MakeAutoFileName().utf8_str().data());
    // _Exit does not flush the buffers of stdio, so without this the parent could read nothing.
    std::fflush(stdout);
    std::_Exit(0);
}();

TEST(FreeFormFiles, AutomaticNamesCountForTheWholeProcess)
{
    // The counter belongs to the process and other tests may have moved it, so only a new process
    // shows where it starts.
    const TestSupport::ChildResult child = TestSupport::RunSelf({"PW_AUTONAME_PROBE=1"});
    EXPECT_EQ(child.exitCode, 0);
    EXPECT_EQ(child.output, "Datei0001 Datei0002\n");
}

} // namespace
