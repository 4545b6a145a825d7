// The export command through its real file chooser: the name it offers for
// each type, the type a typed extension chooses, and the question naming
// every file that would be replaced before anything is written.
#include "Support/CanvasWindow.h"

#include "dlgOther/Printing/PdfExportDlg.h"
#include <wx/window.h>

#include "ui/UserInput.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

using namespace CanvasTest;

namespace {

namespace fs = std::filesystem;

// The condition is checked before the clock, so one that already holds returns at once, and one
// that comes true during the last sleep still counts. A timeout gives false instead of failing the
// test, so a caller that needs the result has to check it.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        CanvasWindow::Settle();
        wxMilliSleep(10);
    }
    return true;
}

std::string TypedName(GtkFileChooser* chooser)
{
    // GTK hands over a newly allocated string, so it is copied before g_free; a null name becomes
    // the empty string.
    gchar* name = gtk_file_chooser_get_current_name(chooser);
    std::string result = name != nullptr ? name : "";
    g_free(name);
    return result;
}

// The index is the position in the chooser's filter list, and the tests pass the canvas's export
// kinds for it, so the order of the filters and the values of the kinds have to agree. An index
// past the end finds no filter and leaves the type as it was.
void ChooseType(GtkFileChooser* chooser, int index)
{
    GSList* filters = gtk_file_chooser_list_filters(chooser);
    if (auto* filter = static_cast<GtkFileFilter*>(g_slist_nth_data(filters, static_cast<guint>(index))))
        gtk_file_chooser_set_filter(chooser, filter);
    // The list belongs to the caller but the filters in it to the chooser, so the list alone is
    // freed.
    g_slist_free(filters);
}

// Answers the export's dialogs as a person does: in the file chooser the
// step runs (choosing a type, typing a name) before it is accepted or
// cancelled; the
// replace question gets the answer told and is kept; the reference-point
// question gets "No"; the PDF options get OK.
class ExportAnswers : public wxModalDialogHook {
public:
    // Whether the chooser is then accepted.
    using ChooserStep = std::function<bool(GtkFileChooser*)>;
    ExportAnswers(ChooserStep step, int replaceAnswer) : step_(std::move(step)), replaceAnswer_(replaceAnswer)
    {
        // From here until the destructor every modal dialog of the program passes through Enter,
        // so the object has to exist before Export is called and live until it returns.
        Register();
    }
    ~ExportAnswers() override { Unregister(); }

    // The message texts in the order they came; their number tells a test whether a question was
    // asked at all.
    std::vector<wxString> replaceQuestions;
    std::vector<wxString> otherBoxes;
    // Set when the chooser has left its modal run within the wait, whichever of the two responses
    // it got.
    bool chooserAccepted = false;
    // Whether the other boxes get Escape rather than "No".
    bool escapeOtherBoxes = false;

protected:
    // Returning wxID_NONE lets the dialog open as usual, and whatever has to happen in it is
    // queued with CallAfter, to run once its modal loop turns. Another return value becomes
    // ShowModal's result without the dialog being shown.
    int Enter(wxDialog* dialog) override
    {
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            // The question is known by its German wording, for one file or for several. With
            // another wording it would land in otherBoxes and be answered "No".
            if (box->GetMessage().Contains("existiert bereits") || box->GetMessage().Contains("existieren bereits")) {
                replaceQuestions.push_back(box->GetMessage());
                return replaceAnswer_;
            }
            otherBoxes.push_back(box->GetMessage());
            if (!escapeOtherBoxes)
                return wxID_NO;
            // Escape pressed on the box as it shows.
            wxTheApp->CallAfter([dialog] {
                // The key goes to the box's GDK window, so the box has to be mapped first.
                WaitFor([&] { return gtk_widget_get_mapped(dialog->GetHandle()); });
                TestSupport::Detail::SendKey(gtk_widget_get_window(dialog->GetHandle()), GDK_KEY_Escape,
                                             static_cast<GdkModifierType>(0));
            });
            return wxID_NONE;
        }
        if (dynamic_cast<wxFileDialog*>(dialog) != nullptr) {
            // The file dialog enters the hook twice, through its own and the
            // dialog's modal run: it is answered once.
            if (std::exchange(chooserSeen_, true))
                return wxID_NONE;
            // At this point the chooser is not on screen yet. The queued call runs inside its
            // modal loop, waits until it is mapped, lets the step work on it and then sends the
            // response its buttons would give. It uses this object and the dialog by pointer, so
            // both have to outlive it.
            wxTheApp->CallAfter([this, dialog] {
                GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog->GetHandle());
                WaitFor([&] { return gtk_widget_get_mapped(dialog->GetHandle()); });
                gtk_dialog_response(GTK_DIALOG(dialog->GetHandle()),
                                    step_(chooser) ? GTK_RESPONSE_ACCEPT : GTK_RESPONSE_CANCEL);
                chooserAccepted = WaitFor([&] { return !dialog->IsModal(); });
            });
            return wxID_NONE;
        }
        if (dynamic_cast<PdfExportDlg*>(dialog) != nullptr) {
            // EndModal needs a running modal loop, hence the queued call and the wxID_NONE that
            // opens the dialog.
            wxTheApp->CallAfter([dialog] { dialog->EndModal(PdfExportDlg::OkId); });
            return wxID_NONE;
        }
        // A dialog of no expected class is cancelled, so that it cannot hold up the run waiting
        // for a person.
        return wxID_CANCEL;
    }
    // The base class demands an override; nothing has to be undone when a dialog closes.
    void Exit(wxDialog*) override {}

private:
    ChooserStep step_;
    int replaceAnswer_;
    // Set once and not reset, so one object answers one chooser: a second export with the same
    // object would leave its chooser open. The tests make a new object for each export.
    bool chooserSeen_ = false;
};

// A new, empty folder for one run, deleted with its contents at the end. The tests declare it
// before the window, so it is destroyed after the window that has a path in it.
class Folder {
public:
    Folder()
    {
        // mkdtemp writes the unique name over the six X's, so it needs a writable string of its
        // own, which holds the real path afterwards.
        std::string pattern = (fs::temp_directory_path() / "pw-export-dialog-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~Folder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// A file that cannot be opened gives the empty string, the same as an empty file.
std::string Contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The files of the folder with their contents.
std::map<std::string, std::string> FilesIn(const fs::path& folder)
{
    // Keyed by the bare file name, so two snapshots of a folder can be compared name by name.
    // Subfolders are not descended into.
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = Contents(entry.path());
    return files;
}

// The last field is the name that has to appear in the folder. A known extension is kept and
// decides the kind, as "front.svg" under DXF; a lacking or foreign one gives way to the chosen
// type's, as "k2.plw" under DXF becomes "k2.dxf".
struct TypedCase {
    int type;          // the type chosen in the chooser
    const char* typed; // the name typed
    const char* written;
};

// What an export of the file's kind begins with.
std::string Signature(const std::string& written)
{
    std::string extension = fs::path(written).extension().string();
    // Lowered because the cases also write "front.PDF" and "front.STEP". The cast to unsigned char
    // is needed, as tolower is undefined for negative values.
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".stp" || extension == ".step")
        return "ISO-10303-21;";
    if (extension == ".glb")
        return "glTF";
    if (extension == ".pdf")
        return "%PDF";
    if (extension == ".svg")
        return "<?xml";
    // The DXF writer's comment naming it, before the header section.
    return "999\ndxfrw";
}

// Each case typed into the chooser over an empty folder and over old files
// of every name, answered "Yes" and "No": the question names the file
// written, which is the only file that changes, only with "Yes", and then
// holds an export of its kind. A 3D export runs to its end in its own
// window.
void CheckTypedNames(const std::vector<TypedCase>& cases)
{
    // Every name the cases expect to be written has to be in this list, or the runs over old files
    // would find nothing to replace and no question. Names that differ in case, such as front.pdf
    // and front.PDF, are separate files here.
    const std::vector<std::string> existing = {"front.dxf", "front.svg", "front.pdf",  "front.txt",
                                               "front.stp", "front.glb", "front.STEP", "front.PDF",
                                               "k2.plw",    "k2.dxf",    "k2.stp",     "k2.glb"};
    for (const TypedCase& c : cases) {
        const std::string written = c.written;
        for (const bool exists : {false, true}) {
            for (const int answer : {wxID_YES, wxID_NO}) {
                // Over an empty folder no replace question comes, so its answer makes no
                // difference and one run is enough. Each case thus exports three times: once into
                // the empty folder and twice over old files.
                if (!exists && answer == wxID_NO)
                    continue;
                const std::string label = std::string(c.typed) + " type " + std::to_string(c.type) +
                                          (exists ? " over old files" : "") + (answer == wxID_YES ? " yes" : " no");
                Folder folder;
                if (exists)
                    for (const std::string& name : existing)
                        std::ofstream(folder.Path() / name) << "old " << name;
                // Taken before the window exists, so a file made by opening the window would count
                // as a change too.
                const auto before = FilesIn(folder.Path());
                CanvasWindow window(MakePanel({{20000, 30000}}),
                                    wxString::FromUTF8((folder.Path() / "keys.plw").string()));
                ExportAnswers answers(
                    [&](GtkFileChooser* chooser) {
                        // The type comes before the name, because choosing a type changes the
                        // extension of the name in the field. In the other order "front.svg" would
                        // not stay as typed.
                        ChooseType(chooser, c.type);
                        gtk_file_chooser_set_current_folder(chooser, folder.Path().c_str());
                        gtk_file_chooser_set_current_name(chooser, c.typed);
                        // The chooser changes its folder asynchronously. Accepting before it
                        // reports the full typed path could export under another folder or name.
                        WaitFor([&] {
                            gchar* chosen = gtk_file_chooser_get_filename(chooser);
                            const bool ready = chosen != nullptr && (folder.Path() / c.typed).string() == chosen;
                            g_free(chosen);
                            return ready;
                        });
                        return true;
                    },
                    answer);
                // Returns after the dialogs have been answered through the hook; a 3D export may
                // still be running then, so the folder is read after the wait below.
                window.Canvas().Export();
                // A canvas without a host lets its 3D export run unlisted: the
                // export's own window shows that it runs.
                EXPECT_TRUE(WaitFor([] { return wxWindow::FindWindowByName("STEP-Export") == nullptr; },
                                    std::chrono::seconds(60)))
                    << label;
                EXPECT_TRUE(answers.chooserAccepted) << label;
                // The reference-point question is the one box expected here. It is answered "No",
                // which still lets the export be written.
                EXPECT_TRUE(answers.otherBoxes.size() <= 1u) << label;
                const auto after = FilesIn(folder.Path());
                if (exists) {
                    // An ASSERT, since the next check reads element 0. On failure it leaves this
                    // function, and the remaining cases are not run.
                    ASSERT_EQ(answers.replaceQuestions.size(), 1u) << label;
                    EXPECT_TRUE(answers.replaceQuestions[0].Contains((folder.Path() / written).string()))
                        << label << ": " << answers.replaceQuestions[0];
                } else {
                    EXPECT_TRUE(answers.replaceQuestions.empty()) << label;
                }
                // Only the written file changed, and only when allowed.
                for (const auto& [name, contents] : after) {
                    // A file counts as changed when it is new or its contents differ. With
                    // "front.txt" under DXF and "Yes", front.dxf has to be changed and front.txt
                    // has to keep "old front.txt"; with "No" each file has to be as before.
                    const auto old = before.find(name);
                    const bool changed = old == before.end() || old->second != contents;
                    EXPECT_EQ(changed, name == written && answer == wxID_YES) << label << ": " << name;
                    if (changed) {
                        EXPECT_TRUE(contents.starts_with(Signature(written)))
                            << label << ": " << contents.substr(0, 20);
                    }
                }
                // The loop above walks the files present afterwards, so a deleted one shows up
                // here alone. Over the twelve old files the number stays twelve, as the written
                // name is among them; the empty folder goes from none to one.
                EXPECT_EQ(after.size(), before.size() + (exists || answer == wxID_NO ? 0u : 1u)) << label;
            }
        }
    }
}

} // namespace

TEST(CanvasExportDialog, TheOfferedNameIsThePagesNameWithTheTypesExtension)
{
    Folder folder;
    CanvasWindow window(MakePanel({{20000, 30000}}), wxString::FromUTF8((folder.Path() / "keys.plw").string()));
    const std::vector<std::string> offered = {"keys.dxf", "keys.svg", "keys.pdf", "keys.stp", "keys.glb"};
    std::vector<std::string> seen;
    // The first name is read before a type is chosen, so it also checks that the chooser opens
    // with DXF. The loop then starts at 1, and each choice has to replace the extension left by
    // the one before. Returning false cancels the chooser.
    ExportAnswers answers(
        [&](GtkFileChooser* chooser) {
            seen.push_back(TypedName(chooser));
            for (int type = 1; type < static_cast<int>(offered.size()); ++type) {
                ChooseType(chooser, type);
                seen.push_back(TypedName(chooser));
            }
            return false;
        },
        wxID_NO);
    window.Canvas().Export();
    EXPECT_EQ(seen, offered);
    EXPECT_TRUE(FilesIn(folder.Path()).empty());
}

TEST(CanvasExportDialog, TheTypedExtensionChoosesTheDrawingAndEveryReplacementIsAsked)
{
    using C = hvnCanvasPlatte;
    // Cases that end in a DXF, SVG or PDF, also from a chosen 3D type: "front.dxf" under STEP is a
    // drawing. The case of a typed extension is kept, so "front.PDF" does not become "front.pdf".
    CheckTypedNames({
        {C::ExportDxf, "front.svg", "front.svg"},
        {C::ExportDxf, "front.pdf", "front.pdf"},
        {C::ExportDxf, "front.dxf", "front.dxf"},
        {C::ExportDxf, "front", "front.dxf"},
        {C::ExportDxf, "front.txt", "front.dxf"},
        {C::ExportDxf, "k2.plw", "k2.dxf"},
        {C::ExportSvg, "front.dxf", "front.dxf"},
        {C::ExportSvg, "front.svg", "front.svg"},
        {C::ExportSvg, "front", "front.svg"},
        {C::ExportPdf, "front.svg", "front.svg"},
        {C::ExportPdf, "front.PDF", "front.PDF"},
        {C::ExportPdf, "front", "front.pdf"},
        {C::ExportStep, "front.dxf", "front.dxf"},
        {C::ExportGlb, "front.pdf", "front.pdf"},
    });
}

TEST(CanvasExportDialog, TheTypedExtensionChoosesTheStepModelAndNoOtherKindIsReplaced)
{
    using C = hvnCanvasPlatte;
    // With "front" under STEP over the old files, front.dxf and the others of that stem have to
    // stay as they are. The last case reaches the model from the DXF type through its extension
    // alone.
    CheckTypedNames({
        {C::ExportStep, "front", "front.stp"},
        {C::ExportStep, "front.stp", "front.stp"},
        {C::ExportStep, "front.STEP", "front.STEP"},
        {C::ExportStep, "front.glb", "front.glb"},
        {C::ExportStep, "front.txt", "front.stp"},
        {C::ExportStep, "k2.plw", "k2.stp"},
        {C::ExportDxf, "front.STEP", "front.STEP"},
    });
}

TEST(CanvasExportDialog, TheTypedExtensionChoosesTheGlbModelAndNoOtherKindIsReplaced)
{
    using C = hvnCanvasPlatte;
    // "front.stp" under GLB gives a STEP model, so the extension also decides between the two 3D
    // kinds.
    CheckTypedNames({
        {C::ExportGlb, "front", "front.glb"},
        {C::ExportGlb, "front.glb", "front.glb"},
        {C::ExportGlb, "front.stp", "front.stp"},
        {C::ExportGlb, "front.txt", "front.glb"},
        {C::ExportGlb, "k2.plw", "k2.glb"},
    });
}

TEST(CanvasExportDialog, TheReplaceQuestionNamesTheExport)
{
    Folder folder;
    // The old file has the name that will be written, not the one typed: "k2.plw" becomes
    // "k2.glb", and the question has to name the latter.
    std::ofstream(folder.Path() / "k2.glb") << "old";
    CanvasWindow window(MakePanel({{20000, 30000}}), wxString::FromUTF8((folder.Path() / "keys.plw").string()));
    ExportAnswers answers(
        [&](GtkFileChooser* chooser) {
            ChooseType(chooser, hvnCanvasPlatte::ExportGlb);
            gtk_file_chooser_set_current_folder(chooser, folder.Path().c_str());
            gtk_file_chooser_set_current_name(chooser, "k2.plw");
            // The chooser still holds the typed name; the change to .glb is not visible in it, so
            // the wait is for k2.plw.
            WaitFor([&] {
                gchar* chosen = gtk_file_chooser_get_filename(chooser);
                const bool ready = chosen != nullptr && (folder.Path() / "k2.plw").string() == chosen;
                g_free(chosen);
                return ready;
            });
            return true;
        },
        wxID_NO);
    window.Canvas().Export();
    ASSERT_EQ(answers.replaceQuestions.size(), 1u);
    // Compared in full, with the path and the kind's name, unlike the other tests, which look for
    // the path alone.
    EXPECT_EQ(answers.replaceQuestions[0].utf8_string(),
              "Die Datei '" + (folder.Path() / "k2.glb").string() +
                  "' existiert bereits.\nSoll sie durch den GLB-Export ersetzt werden?");
}

TEST(CanvasExportDialog, EscapeOnTheReferencePointQuestionExportsNothing)
{
    // The two kinds expected to ask about the reference points. Escape has to stop the whole
    // export, whereas "No" leaves the export to go on.
    for (const int type : {hvnCanvasPlatte::ExportDxf, hvnCanvasPlatte::ExportSvg}) {
        SCOPED_TRACE(type);
        Folder folder;
        CanvasWindow window(MakePanel({{20000, 30000}}), wxString::FromUTF8((folder.Path() / "keys.plw").string()));
        ExportAnswers answers(
            [&](GtkFileChooser* chooser) {
                ChooseType(chooser, type);
                gtk_file_chooser_set_current_folder(chooser, folder.Path().c_str());
                gtk_file_chooser_set_current_name(chooser, "front");
                WaitFor([&] {
                    gchar* chosen = gtk_file_chooser_get_filename(chooser);
                    const bool ready = chosen != nullptr && (folder.Path() / "front").string() == chosen;
                    g_free(chosen);
                    return ready;
                });
                return true;
            },
            wxID_NO);
        answers.escapeOtherBoxes = true;
        window.Canvas().Export();
        EXPECT_EQ(answers.otherBoxes, std::vector<wxString>{"Sollen die Bezugspunkte mit exportiert werden?"});
        EXPECT_TRUE(FilesIn(folder.Path()).empty());
    }
}

TEST(CanvasExportDialog, TheKindOfATypedName)
{
    using C = hvnCanvasPlatte;
    // The last argument decides whether the raw TIFF counts as a kind. Without it "rawtiff" is a
    // foreign extension and the chosen type stands.
    EXPECT_EQ(C::ExportKindOfName("/t/a.rawtiff", C::ExportDxf, false), C::ExportDxf);
    EXPECT_EQ(C::ExportKindOfName("/t/a.rawtiff", C::ExportDxf, true), C::ExportTiff);
    EXPECT_EQ(C::ExportKindOfName("/t/a.Svg", C::ExportPdf, false), C::ExportSvg);
    // The last extension counts: ".old" is foreign, so the ".svg" before it does not turn the PDF
    // into an SVG.
    EXPECT_EQ(C::ExportKindOfName("/t/a.svg.old", C::ExportPdf, false), C::ExportPdf);
    // A raw TIFF export can write two files, so a replace question has to cover the .tif beside
    // the raster as well.
    EXPECT_EQ(C::ExportWrittenFiles("/t/a.rawtiff", C::ExportTiff),
              (std::vector<wxString>{"/t/a.rawtiff", "/t/a.tif"}));
    EXPECT_EQ(C::ExportWrittenFiles("/t/a.dxf", C::ExportDxf), (std::vector<wxString>{"/t/a.dxf"}));
}
