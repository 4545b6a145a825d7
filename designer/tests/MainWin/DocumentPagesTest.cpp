// The document pages: new documents and their numbers, panel files opened
// once however often they are asked for, files that cannot be read, saving
// with a backup, closing one page, all pages or all but one, the quit
// that asks every question before it closes anything, and the titles.
#include "Support/DialogAnswer.h"
#include "Support/Documents.h"
#include "Support/MainFrameHarness.h"
#include "Support/ScratchScriptFolder.h"

#include "Canvas/CanvasPlatte.h"
#include "Canvas/OpenCanvasList.h"
#include "Scripting/DesignerScriptSession.h"
#include "Scripting/ScriptHost.h"
#include "Scripting/ScriptingFrame.h"

#include "dlgOther/Common/CommandIds.h"
#include "dlgOther/Panes/PanelProperty.h"

#include "Panel/PanelDisplayManager.h"
#include "Support/Goof.h"
#include "TestSettings.h"

#include "LogRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stc/stc.h>

using TestSupport::AddPage;
using TestSupport::AdminLevel;
using TestSupport::DialogAnswer;
using TestSupport::ScratchScriptFolder;
using TestSupport::ShownMainFrame;
using TestSupport::TemporaryFolder;
using TestSupport::TestSettingsStore;

namespace {

// Texts in tab order, including the asterisk that marks a modified page, so one comparison checks
// the open pages, their order and their saved state.
std::vector<std::string> TabTexts(const MainFrame& frame)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < frame.GetNotebook()->GetPageCount(); ++i)
        texts.push_back(frame.GetNotebook()->GetPageText(i).utf8_string());
    return texts;
}

// The event is handled before ProcessWindowEvent returns; settling afterwards lets follow-up work
// finish before the test looks. The client data can carry a canvas, which the close-all command
// then keeps.
void SendCommand(MainFrame& frame, int id, void* clientData = nullptr)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetClientData(clientData);
    frame.ProcessWindowEvent(command);
    TestSupport::Settle();
}

// The format must hold exactly one integer placeholder: "Unbenannt%d.plw" with 3 gives
// "Unbenannt3.plw".
std::string Name(const char* format, int number)
{
    return wxString::Format(format, number).utf8_string();
}

TEST(DocumentPages, NewDocumentsAreNumberedOneAfterTheOther)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    // Each new panel starts in its outline dialog.
    DialogAnswer answer(wxID_OK);
    // The expected numbers are relative to this count. With 0 before, the two commands give
    // Unbenannt1.plw and Unbenannt2.plw.
    const int before = frame->UntitledCount();
    SendCommand(*frame.get(), wxID_NEW);
    SendCommand(*frame.get(), Cmd::ToolNew);
    // One outline dialog for each of the two commands, so both the standard id and the tool bar's
    // take the same way.
    EXPECT_EQ(answer.dialogIds, (std::vector<wxWindowID>{10052, 10052}));
    EXPECT_EQ(TabTexts(*frame.get()),
              (std::vector<std::string>{Name("Unbenannt%d.plw", before + 1), Name("Unbenannt%d.plw", before + 2)}));
    EXPECT_EQ(frame->GetTitle().utf8_string(), Name("Platewright [Unbenannt%d.plw]", before + 2));
    ASSERT_NE(frame->ActiveCanvas(), nullptr);
    EXPECT_TRUE(frame->ActiveCanvas()->IsUntitled());
    // The new panel has its outline, and the presets' view options.
    EXPECT_NE(frame->ActiveCanvas()->GetPanel()->GetBorder(), nullptr);
    EXPECT_EQ(frame->ActiveCanvas()->GetPanel()->GetSettings().GridSize, frame->NewPanelPresets().GridSize);
    // A closed document's number is not given again.
    frame->ClosePage(frame->ActiveCanvas());
    SendCommand(*frame.get(), wxID_NEW);
    // Only one page is left open when this one is made, yet it gets before + 3: the number comes
    // from a running count, not from the pages present.
    EXPECT_EQ(TabTexts(*frame.get()).back(), Name("Unbenannt%d.plw", before + 3));
    // Another window counts its own new documents.
    const ShownMainFrame other(store);
    SendCommand(*other.get(), wxID_NEW);
    // Starts at 1 although the first window is still open and has counted further.
    EXPECT_EQ(TabTexts(*other.get()), std::vector<std::string>{Name("Unbenannt%d.plw", 1)});
}

TEST(DocumentPages, APageNeedsAPanel)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    try {
        frame->AddCanvasPage("x.plw", true, nullptr);
        // Reached only if the call does not throw, and then fails the test.
        ADD_FAILURE() << "no error";
    } catch (const Halvorn::Bug& bug) {
        EXPECT_EQ(bug.Message(), "Panel is not supposed to be null.");
    }
    // The refusal has to come before the notebook is touched, or an empty page would be left
    // behind.
    EXPECT_EQ(frame->GetNotebook()->GetPageCount(), 0u);
}

TEST(DocumentPages, APanelFileAskedForTwiceOpensOnePage)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "Frontplatte.plw";
    ASSERT_TRUE(TestSupport::WritePanelFile(*TestSupport::PanelWithHoles({{20000, 20000}, {60000, 30000}}), file));

    const ShownMainFrame frame(store);
    const wxString path = wxString::FromUTF8(file.string());
    frame->CmdOpenFile(path);
    // The same file spelled with a "." in its path. Comparing the two path texts would miss the
    // match, so this checks that the file itself is recognised.
    frame->CmdOpenFile(wxString::FromUTF8((folder.path() / "." / "Frontplatte.plw").string()));
    TestSupport::Settle();
    // One entry for two requests, under the first spelling.
    EXPECT_EQ(frame->opened, std::vector<std::string>{file.string()});
    ASSERT_EQ(TabTexts(*frame.get()), std::vector<std::string>{"Frontplatte.plw"});
    EXPECT_EQ(frame->GetTitle(), "Platewright [Frontplatte.plw]");
    // The notebook hands out plain windows; the cast also proves that the page is a panel canvas
    // before it is used.
    auto* canvas = dynamic_cast<hvnCanvasPlatte*>(frame->GetNotebook()->GetPage(0));
    ASSERT_NE(canvas, nullptr);
    // A document read from a file has a name to save under and counts as unchanged, unlike a new
    // one.
    EXPECT_FALSE(canvas->IsUntitled());
    EXPECT_FALSE(canvas->GetPanel()->IsModified());
    EXPECT_EQ(canvas->GetFileName(), path);
    // The outline and both holes.
    EXPECT_EQ(Halvorn::PWCore::CollectElements(canvas->GetPanel().get(), true, false).size(), 3u);
}

TEST(DocumentPages, AFileThatCannotBeReadLeavesNoPage)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const TemporaryFolder folder;
    const std::filesystem::path text = folder.path() / "notes.plw";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the file is opened.
    std::ofstream(text) << "no panel";

    const ShownMainFrame frame(store);
    AddPage(*frame.get(), "kept.plw", false);
    // Three pages, with the middle one shown: a failed open that fell back to the first or the
    // last page would be noticed.
    hvnCanvasPlatte* shown = AddPage(*frame.get(), "shown.plw", false);
    AddPage(*frame.get(), "last.plw", false);
    // The user looks at the middle page when the open fails.
    frame->GetNotebook()->SetSelection(1);
    TestSupport::Settle();
    const wxString title = frame->GetTitle();
    // Set up after the pages are added, so that it records just the messages of the two opens
    // below.
    const PanelTest::LogRecorder log;
    frame->CmdOpenFile(wxString::FromUTF8((folder.path() / "missing.plw").string()));
    frame->CmdOpenFile(wxString::FromUTF8(text.string()));
    TestSupport::Settle();
    EXPECT_EQ(TabTexts(*frame.get()), (std::vector<std::string>{"kept.plw", "shown.plw", "last.plw"}));
    EXPECT_EQ(frame->GetNotebook()->GetSelection(), 1);
    EXPECT_EQ(frame->GetShownCanvas(), shown);
    EXPECT_EQ(frame->ActiveCanvas(), shown);
    EXPECT_EQ(frame->GetTitle(), title);
    // Two different messages in the order of the requests: the first file does not exist, the
    // second exists but holds no panel.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Kann die Datei '" + (folder.path() / "missing.plw").string() +
                                                          "' nicht finden.",
                                                      "Die Datei '" + text.string() + "' ist keine Frontplatte."}));
    // A failed open must not stay queued, or it could be tried again later.
    EXPECT_TRUE(frame->GetPendingOpens().empty());
}

TEST(DocumentPages, SavingKeepsTheFormerFileAsTheBackup)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "Frontplatte.plw";
    ASSERT_TRUE(TestSupport::WritePanelFile(*TestSupport::PanelWithHoles({{20000, 20000}}), file));
    // The former size is the yardstick for both files after saving: the backup must match it, the
    // new file with one more hole must exceed it.
    const auto formerSize = std::filesystem::file_size(file);

    const ShownMainFrame frame(store);
    frame->CmdOpenFile(wxString::FromUTF8(file.string()));
    ASSERT_NE(frame->ActiveCanvas(), nullptr);
    hvnCanvasPlatte* canvas = frame->ActiveCanvas();
    Halvorn::PWCore::Element* hole =
        canvas->GetPanel()->AppendElement(std::make_unique<Halvorn::PWCore::Hole>(canvas->GetPanel()));
    hole->SetPosition({70000, 30000});
    hole->Update();
    // Marks the panel as changed, which puts the asterisk on the tab; saving has to take both away
    // again.
    canvas->GetPanel()->SetModified();
    EXPECT_EQ(frame->GetNotebook()->GetPageText(0), "Frontplatte.plw*");

    // Any question would be answered with Cancel and recorded, so the empty list below shows that
    // saving under a known name asks nothing.
    const DialogAnswer none(wxID_CANCEL);
    SendCommand(*frame.get(), wxID_SAVE);
    EXPECT_TRUE(none.messages.empty());
    EXPECT_FALSE(canvas->GetPanel()->IsModified());
    EXPECT_EQ(frame->GetNotebook()->GetPageText(0), "Frontplatte.plw");
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "Frontplatte.bak"), formerSize);
    EXPECT_GT(std::filesystem::file_size(file), formerSize);
    // No file with this ending may remain next to the saved file and its backup.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Frontplatte.$$$"));
}

TEST(DocumentPages, CloseAllAsksEachModifiedPageAndKeepsTheOneCancelled)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    AddPage(*frame.get(), "first.plw", false);
    AddPage(*frame.get(), "second.plw", true);
    AddPage(*frame.get(), "third.plw", false);
    const DialogAnswer cancel(wxID_CANCEL);
    SendCommand(*frame.get(), wxID_CLOSE_ALL);
    // Stops the test if the count is wrong, since the next line reads the first message. The two
    // unmodified pages must not ask.
    ASSERT_EQ(cancel.messages.size(), 1u);
    EXPECT_EQ(cancel.messages[0], wxString::FromUTF8("Änderungen speichern in 'second.plw'?"));
    // Cancel keeps just the page it was given for: the third page, which comes after it, is closed
    // all the same. The quit behaves differently and closes nothing.
    EXPECT_EQ(TabTexts(*frame.get()), std::vector<std::string>{"second.plw*"});
}

// Answers the message boxes in turn with the answers given (the last one
// for any box after them) and keeps their messages.
class BoxAnswers : public wxModalDialogHook {
public:
    // The hook is in force from construction to destruction, so a block around the object limits
    // it to one attempt. The list must hold at least one answer, because the last one is repeated.
    explicit BoxAnswers(std::vector<int> answers) : answers_(std::move(answers)) { Register(); }
    ~BoxAnswers() override { Unregister(); }
    std::vector<std::string> messages;

protected:
    // Any return value other than wxID_NONE makes ShowModal return it at once without showing the
    // dialog, so the tests need no user.
    int Enter(wxDialog* dialog) override
    {
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog))
            messages.push_back(box->GetMessage().utf8_string());
        // The message just added is counted already, hence the minus 1. With the answers No and
        // Cancel, box 1 gives index 0 and No, box 2 gives index 1 and Cancel, and box 3 is held at
        // index 1 by the minimum.
        const std::size_t index = std::min(messages.size(), answers_.size()) - 1;
        return answers_[index];
    }
    // Pure virtual in the base class, so it has to be there even though nothing is to be done when
    // a dialog ends.
    void Exit(wxDialog*) override {}

private:
    std::vector<int> answers_;
};

TEST(DocumentPages, CancelInAnyPagesQuestionStopsTheQuitWithEveryPageOpen)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    ShownMainFrame frame(store);
    AddPage(*frame.get(), "first.plw", true);
    AddPage(*frame.get(), "second.plw", true);
    AddPage(*frame.get(), "third.plw", true);
    const std::vector<std::string> allThree = {"first.plw*", "second.plw*", "third.plw*"};
    {
        // "Nein" for the first page, "Abbrechen" for the second.
        const BoxAnswers answers({wxID_NO, wxID_CANCEL});
        // Two questions for three pages: Cancel ends the asking, so the third page is not reached.
        // The first page was let go with No but is still open, because closing begins only after
        // all answers are in.
        EXPECT_FALSE(frame.Close());
        EXPECT_EQ(answers.messages, (std::vector<std::string>{"Änderungen speichern in 'first.plw'?",
                                                              "Änderungen speichern in 'second.plw'?"}));
        EXPECT_EQ(TabTexts(*frame.get()), allThree);
    }
    {
        // The quit's menu command alike, cancelled on the third page.
        const BoxAnswers answers({wxID_NO, wxID_NO, wxID_CANCEL});
        // Asks all three pages again from the start; the No answers of the attempt before were not
        // remembered.
        SendCommand(*frame.get(), wxID_EXIT);
        EXPECT_EQ(answers.messages.size(), 3u);
        EXPECT_EQ(TabTexts(*frame.get()), allThree);
    }
    // Every page let go: the window closes.
    const BoxAnswers answers({wxID_NO});
    EXPECT_TRUE(frame.Close());
    EXPECT_EQ(answers.messages.size(), 3u);
}

TEST(DocumentPages, CancelInTheScriptManagersQuestionStopsTheQuitBeforeAnyPageCloses)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    // Declared before the window, so it is destroyed after it and the script folder outlasts the
    // script manager.
    const ScratchScriptFolder scripts;
    ShownMainFrame frame(store);
    AddPage(*frame.get(), "first.plw", true);
    AddPage(*frame.get(), "second.plw", true);
    // Created with new and not deleted here: a wxWidgets top-level window is destroyed through its
    // parent or its own closing.
    auto* manager =
        new ScriptingFrame(PanelTest::TestSettings(), frame->GetScriptSession().get(), frame.get(), 10324,
                           "Platewright Scripting", wxDefaultPosition, wxSize(900, 700), wxDEFAULT_FRAME_STYLE);
    manager->Show();
    std::filesystem::create_directories(scripts.scripts());
    const std::filesystem::path script = scripts.scripts() / "drill.pwjs";
    std::ofstream(script) << "var drilled = 7;\n";
    ASSERT_TRUE(manager->LoadScript(wxString::FromUTF8(script.string())));
    // Changes the editor's text but not the file, which makes the script manager a further one to
    // ask at the quit.
    manager->GetEditor()->AppendText("drilled += 3;\n");
    TestSupport::Settle();
    {
        // "Nein" for both pages, "Abbrechen" for the script.
        const BoxAnswers answers({wxID_NO, wxID_NO, wxID_CANCEL});
        EXPECT_FALSE(frame.Close());
        // The pages are asked first and the script last, so the size is checked before the third
        // message is read.
        ASSERT_EQ(answers.messages.size(), 3u);
        EXPECT_EQ(answers.messages[2], "drill.pwjs geändert, speichern?");
    }
    EXPECT_EQ(TabTexts(*frame.get()), (std::vector<std::string>{"first.plw*", "second.plw*"}));
    // The script manager is still the same window with its edit unsaved; the cancelled quit
    // neither closed it nor lost the change.
    EXPECT_EQ(wxWindow::FindWindowById(10324), manager);
    EXPECT_TRUE(manager->GetEditor()->GetModify());
    {
        // "Nein" everywhere: the window closes, and the script manager asks
        // nothing more on its way.
        const BoxAnswers answers({wxID_NO});
        EXPECT_TRUE(frame.Close());
        // Two pages and one script give three questions. A fourth would mean that the script
        // manager asked again while closing.
        EXPECT_EQ(answers.messages.size(), 3u);
    }
    std::ifstream written(script);
    // The No was honoured: the file holds the loaded line without the appended one.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "var drilled = 7;\n");
}

TEST(DocumentPages, CloseAllFromACanvasKeepsThatCanvas)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    AddPage(*frame.get(), "first.plw", false);
    hvnCanvasPlatte* kept = AddPage(*frame.get(), "kept.plw", false);
    AddPage(*frame.get(), "third.plw", false);
    // The canvas to keep travels as the command's client data. It is the middle page, so pages on
    // both sides of it have to go.
    SendCommand(*frame.get(), wxID_CLOSE_ALL, kept);
    EXPECT_EQ(TabTexts(*frame.get()), std::vector<std::string>{"kept.plw"});
}

TEST(DocumentPages, ClosingTheLastPageLeavesTheWindowWithoutDocument)
{
    const TestSettingsStore store;
    // At this level the title carries the version, unlike at level 0, where it is just the name
    // and the document.
    const AdminLevel admin(1);
    const ShownMainFrame frame(store);
    AddPage(*frame.get(), "a.plw", false);
    hvnCanvasPlatte* last = AddPage(*frame.get(), "b.plw", true);
    EXPECT_EQ(frame->GetTitle(), "Platewright 6.6.2 b [b.plw*]");
    ASSERT_NE(frame->GetPropertyPane(), nullptr);
    EXPECT_EQ(frame->GetPropertyPane()->Panel, last->GetPanel());

    // The canvas's close asks to save; "no" lets the page go.
    {
        const DialogAnswer no(wxID_NO);
        SendCommand(*frame.get(), wxID_CLOSE);
        // One question for one modified page; the page left over is unmodified and is not asked
        // about.
        EXPECT_EQ(no.messages.size(), 1u);
    }
    EXPECT_EQ(TabTexts(*frame.get()), std::vector<std::string>{"a.plw"});
    EXPECT_EQ(frame->GetTitle(), "Platewright 6.6.2 b [a.plw]");
    // The scripts see the page's panel.
    ASSERT_NE(frame->GetScriptSession(), nullptr);
    ASSERT_NE(frame->ActiveCanvas(), nullptr);
    // Gives the scripts the remaining page's panel. The check after it makes sure the session
    // really has one, so that finding none after the close means something.
    frame->GetScriptSession()->SetScriptFrontpanel(frame->ActiveCanvas()->GetPanel(), "a", nullptr);
    ASSERT_TRUE(frame->GetScriptSession()->CurrentFrontpanel());
    // No answer is prepared here: the page is unmodified, so its close must not open a box.
    SendCommand(*frame.get(), wxID_CLOSE);
    EXPECT_EQ(frame->GetNotebook()->GetPageCount(), 0u);
    // The last view's end let go of the panel the scripts saw.
    EXPECT_FALSE(frame->GetScriptSession()->CurrentFrontpanel());
    EXPECT_EQ(frame->GetTitle(), "Platewright 6.6.2 b");
    // Everything that followed the document has to be empty now: the property pane, the error
    // list, the current canvas and the list of open canvases.
    EXPECT_EQ(frame->GetPropertyPane()->Panel, nullptr);
    EXPECT_FALSE(frame->GetAuiManager().GetPane("ErrorListCtrl").IsShown());
    EXPECT_EQ(frame->ActiveCanvas(), nullptr);
    EXPECT_EQ(frame->OpenCanvases().Count(), 0u);
    // Closing without a document does nothing.
    SendCommand(*frame.get(), wxID_CLOSE);
}

TEST(DocumentPages, AnExchangeFileThatIsNotReadLeavesNoPage)
{
    const TestSettingsStore store;
    const AdminLevel admin(2);
    const ShownMainFrame frame(store);
    // The file dialog is cancelled.
    const DialogAnswer cancel(wxID_CANCEL);
    SendCommand(*frame.get(), Cmd::OpenXml);
    // Exactly one dialog: after the cancelled file choice nothing more is asked, and no empty page
    // was made in advance.
    EXPECT_EQ(cancel.dialogIds.size(), 1u);
    EXPECT_EQ(frame->GetNotebook()->GetPageCount(), 0u);
}

TEST(DocumentPages, AChangedPageMovesTheTitleAndTheCurrentCanvas)
{
    const TestSettingsStore store;
    const AdminLevel admin(0);
    const ShownMainFrame frame(store);
    hvnCanvasPlatte* first = AddPage(*frame.get(), "first.plw", false);
    hvnCanvasPlatte* second = AddPage(*frame.get(), "second.plw", false);
    // The page added last is the selected one, so selecting the first below is a real change.
    EXPECT_EQ(frame->GetSelectedCanvas(), second);
    frame->GetNotebook()->SetSelection(0);
    EXPECT_EQ(frame->GetSelectedCanvas(), first);
    EXPECT_EQ(frame->ActiveCanvas(), first);
    EXPECT_EQ(frame->GetTitle(), "Platewright [first.plw]");
    // The property pane has to follow the page as well, or it would show and edit the panel of a
    // page no longer in front.
    EXPECT_EQ(frame->GetPropertyPane()->Panel, first->GetPanel());
}

} // namespace
