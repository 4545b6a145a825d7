// The export command through its real file chooser: the name it offers for
// each type, the type a typed extension chooses, and the question naming
// every file that would be replaced before anything is written.
#include "Support/CanvasWindow.h"

#include "dlgOther/Printing/PdfExportDlg.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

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
    gchar* name = gtk_file_chooser_get_current_name(chooser);
    std::string result = name != nullptr ? name : "";
    g_free(name);
    return result;
}

void ChooseType(GtkFileChooser* chooser, int index)
{
    GSList* filters = gtk_file_chooser_list_filters(chooser);
    if (auto* filter = static_cast<GtkFileFilter*>(g_slist_nth_data(filters, static_cast<guint>(index))))
        gtk_file_chooser_set_filter(chooser, filter);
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
        Register();
    }
    ~ExportAnswers() override { Unregister(); }

    std::vector<wxString> replaceQuestions;
    std::vector<wxString> otherBoxes;
    bool chooserAccepted = false;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            if (box->GetMessage().Contains("existiert bereits") || box->GetMessage().Contains("existieren bereits")) {
                replaceQuestions.push_back(box->GetMessage());
                return replaceAnswer_;
            }
            otherBoxes.push_back(box->GetMessage());
            return wxID_NO;
        }
        if (dynamic_cast<wxFileDialog*>(dialog) != nullptr) {
            // The file dialog enters the hook twice, through its own and the
            // dialog's modal run: it is answered once.
            if (std::exchange(chooserSeen_, true))
                return wxID_NONE;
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
            wxTheApp->CallAfter([dialog] { dialog->EndModal(PdfExportDlg::OkId); });
            return wxID_NONE;
        }
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

private:
    ChooserStep step_;
    int replaceAnswer_;
    bool chooserSeen_ = false;
};

class Folder {
public:
    Folder()
    {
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
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = Contents(entry.path());
    return files;
}

} // namespace

TEST(CanvasExportDialog, TheOfferedNameIsThePagesNameWithTheTypesExtension)
{
    Folder folder;
    CanvasWindow window(MakePanel({{20000, 30000}}), wxString::FromUTF8((folder.Path() / "keys.plw").string()));
    const std::vector<std::string> offered = {"keys.dxf", "keys.svg", "keys.pdf", "keys.stp", "keys.glb"};
    std::vector<std::string> seen;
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

TEST(CanvasExportDialog, TheTypedExtensionChoosesTheTypeAndEveryReplacementIsAsked)
{
    struct Case {
        int type;          // the type chosen in the chooser
        const char* typed; // the name typed
        const char* written;
    };
    using C = hvnCanvasPlatte;
    const std::vector<Case> cases = {
        {C::ExportDxf, "front.svg", "front.svg"}, {C::ExportDxf, "front.pdf", "front.pdf"},
        {C::ExportDxf, "front.dxf", "front.dxf"}, {C::ExportDxf, "front", "front.dxf"},
        {C::ExportDxf, "front.txt", "front.dxf"}, {C::ExportDxf, "front.STEP", "front.STEP"},
        {C::ExportSvg, "front.dxf", "front.dxf"}, {C::ExportSvg, "front.svg", "front.svg"},
        {C::ExportSvg, "front", "front.svg"},     {C::ExportSvg, "front.glb", "front.glb"},
        {C::ExportPdf, "front.svg", "front.svg"}, {C::ExportPdf, "front.PDF", "front.PDF"},
        {C::ExportPdf, "front", "front.pdf"},     {C::ExportStep, "front.dxf", "front.dxf"},
        {C::ExportGlb, "front.pdf", "front.pdf"}, {C::ExportGlb, "front.stp", "front.stp"},
    };
    const std::vector<std::string> existing = {"front.dxf", "front.svg", "front.pdf",  "front.txt",
                                               "front.stp", "front.glb", "front.STEP", "front.PDF"};
    for (const Case& c : cases) {
        const std::string written = c.written;
        const bool model = written.ends_with(".stp") || written.ends_with(".glb") || written.ends_with(".STEP");
        for (const bool exists : {false, true}) {
            for (const int answer : {wxID_YES, wxID_NO}) {
                // A 3D export runs in its own window: it is only asked about
                // here, and refused.
                if ((!exists && answer == wxID_NO) || (model && (!exists || answer == wxID_YES)))
                    continue;
                const std::string label = std::string(c.typed) + " type " + std::to_string(c.type) +
                                          (exists ? " over old files" : "") + (answer == wxID_YES ? " yes" : " no");
                Folder folder;
                if (exists)
                    for (const std::string& name : existing)
                        std::ofstream(folder.Path() / name) << "old " << name;
                const auto before = FilesIn(folder.Path());
                CanvasWindow window(MakePanel({{20000, 30000}}),
                                    wxString::FromUTF8((folder.Path() / "keys.plw").string()));
                ExportAnswers answers(
                    [&](GtkFileChooser* chooser) {
                        ChooseType(chooser, c.type);
                        gtk_file_chooser_set_current_folder(chooser, folder.Path().c_str());
                        gtk_file_chooser_set_current_name(chooser, c.typed);
                        WaitFor([&] {
                            gchar* chosen = gtk_file_chooser_get_filename(chooser);
                            const bool ready = chosen != nullptr && (folder.Path() / c.typed).string() == chosen;
                            g_free(chosen);
                            return ready;
                        });
                        return true;
                    },
                    answer);
                window.Canvas().Export();
                EXPECT_TRUE(answers.chooserAccepted) << label;
                const auto after = FilesIn(folder.Path());
                if (exists) {
                    ASSERT_EQ(answers.replaceQuestions.size(), 1u) << label;
                    EXPECT_TRUE(answers.replaceQuestions[0].Contains((folder.Path() / written).string()))
                        << label << ": " << answers.replaceQuestions[0];
                } else {
                    EXPECT_TRUE(answers.replaceQuestions.empty()) << label;
                }
                // Only the written file changed, and only when allowed.
                for (const auto& [name, contents] : after) {
                    const auto old = before.find(name);
                    const bool changed = old == before.end() || old->second != contents;
                    EXPECT_EQ(changed, name == written && answer == wxID_YES) << label << ": " << name;
                }
                EXPECT_EQ(after.size(), before.size() + (exists || answer == wxID_NO ? 0u : 1u)) << label;
            }
        }
    }
}

TEST(CanvasExportDialog, TheKindOfATypedName)
{
    using C = hvnCanvasPlatte;
    EXPECT_EQ(C::ExportKindOfName("/t/a.rawtiff", C::ExportDxf, false), C::ExportDxf);
    EXPECT_EQ(C::ExportKindOfName("/t/a.rawtiff", C::ExportDxf, true), C::ExportTiff);
    EXPECT_EQ(C::ExportKindOfName("/t/a.Svg", C::ExportPdf, false), C::ExportSvg);
    EXPECT_EQ(C::ExportKindOfName("/t/a.svg.old", C::ExportPdf, false), C::ExportPdf);
    EXPECT_EQ(C::ExportWrittenFiles("/t/a.rawtiff", C::ExportTiff),
              (std::vector<wxString>{"/t/a.rawtiff", "/t/a.tif"}));
    EXPECT_EQ(C::ExportWrittenFiles("/t/a.dxf", C::ExportDxf), (std::vector<wxString>{"/t/a.dxf"}));
}
