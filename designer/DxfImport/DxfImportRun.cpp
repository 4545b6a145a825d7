// Leaving the options page: the recognition run on a thread of its own
// under a progress dialog that can be cancelled, its failures, and the lists
// and page order it leaves behind.
#include "DxfImport/DxfImportController.h"

#include "dlgOther/Import/DxfImportOptionsPanel.h"
#include "dlgOther/Import/DxfImportPages.h"
#include "dlgOther/Import/DxfImportWizard.h"
#include "dlgOther/Import/ImportLists.h"
#include "dlgOther/Import/PathCanvas.h"
#include "dlgOther/Panes/ElementTreeDataModel.h"

#include "Import/ElementTree.h"
#include "Other/UserNotices.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include <wx/choice.h>
#include <wx/evtloop.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/timer.h>
#include <boost/signals2/connection.hpp>

namespace {

// The progress dialog of one run, gone with the block that made it.
class RunProgress {
public:
    // The slot is the controller's own pointer, held by reference. While this object lives,
    // OnImportProgress reaches the dialog through it; before and after, the pointer is null and
    // that method does nothing.
    RunProgress(wxWindow* parent, wxProgressDialog*& slot) : slot_(slot)
    {
        slot_ = new wxProgressDialog(wxGetTranslation(L"Import Fortschrittsanzeige"), wxGetTranslation(L"Starte..."),
                                     100, parent, wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_SMOOTH);
    }
    // Runs on each way out of the block, exceptions included. Unwinding comes before the catch
    // body, so the modal progress dialog is gone when a message box about the failure opens.
    ~RunProgress()
    {
        delete slot_;
        slot_ = nullptr;
    }
    // A copy would delete the same dialog a second time.
    RunProgress(const RunProgress&) = delete;
    RunProgress& operator=(const RunProgress&) = delete;

private:
    wxProgressDialog*& slot_;
};

// A timer that calls its function.
class Ticker : public wxTimer {
public:
    explicit Ticker(std::function<void()> tick) : tick_(std::move(tick)) {}
    // A wxTimer fires through the event loop of the window thread, so the function may touch
    // windows.
    void Notify() override { tick_(); }

private:
    std::function<void()> tick_;
};

// The last progress the run announced, handed from its thread to the
// window thread.
struct Announced {
    // Guards both text and percent, so that a reader gets the pair from one and the same
    // announcement.
    std::mutex mutex;
    wxString text;
    int percent = 0;
};

// How often the window thread shows the progress and looks for a cancel.
constexpr int ProgressInterval = 50;

wxString FailureText(const wxString& reason)
{
    return wxGetTranslation(L"Der Import ist fehlgeschlagen.\n") + wxGetTranslation(L"Grund: ") + reason;
}

} // namespace

// Returns true only if recognition ran through and left at least one element. Invalid input, a
// cancel, a failure and an empty result each show a message and return false. Scale and unit are
// already written to the model by then and are not taken back.
bool DxfImportController::LeaveOptionsPage()
{
    OptionsPage* page = wizard_->m_optionsPage;
    if (page->HasErrors()) {
        page->ShowErrorList(true);
        wxMessageBox(wxGetTranslation(L"Bitte beheben Sie zunächst die ungültigen Eingaben."), wxMessageBoxCaptionStr,
                     wxOK | wxCENTRE, nullptr);
        return false;
    }
    page->ShowErrorList(false);
    // Has to be taken before the scale fields and the unit reach the model; afterwards the old
    // scale could no longer be computed for the view correction.
    const Halvorn::Transformation oldScaling = Halvorn::DxfImportModel::MakeScaling(model_.ComputeScale());
    SyncScaleFields();
    // Without a choice (an unrecognised unit the user did not pick) the
    // model keeps its unit.
    if (const int unit = optionsPanel_->m_unitChoice->GetSelection(); unit != wxNOT_FOUND)
        model_.Options.DrawingUnit = unit;
    const Halvorn::Transformation newScaling = Halvorn::DxfImportModel::MakeScaling(model_.ComputeScale());
    // A drawing point stays where the options canvas showed it.
    recognitionView_.SetTransformation(Halvorn::Transformation::Compose(
        optionsView_.GetTransformation(),
        Halvorn::Transformation::Compose(oldScaling, Halvorn::Transformation::Inverse(newScaling))));
    RedrawPreviews(false);

    try {
        RunProgress progress(wizard_, progress_);
        RunRecognition();
        // The order matters: the run makes the tree anew, so the tree model, the canvas and the
        // lists can be filled only after it.
        ReplaceTreeModel();
        DrawChosenElements(recognitionCanvas_);
        FillImportErrorList();
        // Crosses count as the reference only if some were found and their recognition is switched
        // on. Drawing the recognition canvas before this line does no harm, since the option is
        // consulted for the reference canvas alone.
        model_.Options.UseCrossReference = !model_.ReferenceCrosses.empty() && model_.Options.RecogniseCrosses;
        ElementRecognitionPage* recognition = wizard_->m_recognitionPage;
        ReferencePointPage* reference = wizard_->m_referencePage;
        if (mode_ != OutlineOfDialog) {
            // The reference page follows for a free contour, for import mode 2, and for mode 0
            // with usable crosses. A new panel in mode 1 ends with the recognition page. The link
            // is set on each run, because going back and changing the options can change the
            // answer.
            const bool chained = mode_ == FreeContourIntoPanel || model_.Options.ImportMode == 2 ||
                                 (model_.Options.ImportMode == 0 && model_.Options.UseCrossReference);
            if (chained) {
                recognition->SetNext(reference);
                reference->SetPrev(recognition);
            } else {
                recognition->SetNext(nullptr);
            }
        }
        FillReferenceCrossList();
    } catch (const Halvorn::AbortError&) {
        wxMessageBox(wxGetTranslation(L"Der Import wurde abgebrochen.\n"), wxGetTranslation(L"Abbruch"),
                     wxOK | wxCENTRE, wizard_);
        return false;
    } catch (const Halvorn::Error& error) {
        wxMessageBox(FailureText(Halvorn::JoinTexts(error, "\n")), wxGetTranslation(L"Fehler"), wxOK | wxICON_ERROR,
                     wizard_);
        return false;
    } catch (const std::exception& error) {
        wxMessageBox(FailureText(wxString(error.what(), wxConvLibc)), wxGetTranslation(L"Fehler"), wxOK | wxICON_ERROR,
                     wizard_);
        return false;
    } catch (...) {
        wxMessageBox(FailureText(wxGetTranslation(L"Unbekannter Fehler")), wxGetTranslation(L"Fehler"),
                     wxOK | wxICON_ERROR, wizard_);
        return false;
    }
    // A drawing that gives nothing is refused here, not by a Finish that
    // closes the wizard without a word.
    if (!HasImportableElements()) {
        wxMessageBox(wxGetTranslation(L"Aus der DXF-Datei konnte nichts übernommen werden: Sie enthält keine "
                                      L"Kontur, aus der sich ein Element machen lässt."),
                     wxGetTranslation(L"DXF-Importassistent"), wxOK | wxICON_WARNING, wizard_);
        return false;
    }
    return true;
}

// Keeps the window thread in an event loop of its own while the model works on a second thread. It
// returns after that thread has ended, and throws on the window thread whatever the run threw.
void DxfImportController::RunRecognition()
{
    // The tree control lets go of the model's tree, which the run makes
    // anew on its thread; the tree is shown again once it is done.
    if (treeModel_ != nullptr) {
        treeModel_->SetTree(nullptr);
        treeModel_->Cleared();
    }
    cancelShown_ = false;
    Announced announced;
    // The run's thread only notes what it announces; the window thread
    // shows it.
    boost::signals2::scoped_connection reports =
        model_.Progress.ProgressSignal.connect([this, &announced](const wxString& text, int) {
            const std::lock_guard<std::mutex> lock(announced.mutex);
            announced.text = text;
            announced.percent = static_cast<int>(model_.Progress.PercentWithSteps());
        });
    std::exception_ptr failure;
    std::atomic<bool> done{false};
    wxGUIEventLoop loop;
    runLoop_ = &loop;
    // A posted endLoop can arrive after its loop has already ended. The number keeps such a late
    // call from run 1 from stopping the loop of run 2.
    const std::uint64_t run = ++runs_;
    const auto endLoop = [this, run] {
        if (runs_ == run && runLoop_ != nullptr && runLoop_->IsRunning())
            runLoop_->Exit();
    };
    Ticker ticker([&] {
        wxString text;
        int percent = 0;
        {
            const std::lock_guard<std::mutex> lock(announced.mutex);
            text = announced.text;
            percent = announced.percent;
        }
        // Before the first announcement there is no text to show; then the dialog is touched only
        // to handle a cancel.
        if (!text.empty() || (progress_ != nullptr && progress_->WasCancelled()))
            OnImportProgress(text, percent);
        // A second way to end the loop besides the posted call. It is tried again at each tick, so
        // a posted call that comes while the loop is not running does not leave the window thread
        // waiting.
        if (done)
            endLoop();
    });
    std::thread worker([this, &failure, &done, endLoop] {
        try {
            model_.Run();
            model_.Elements.GroupByDescription();
        } catch (...) {
            // An exception leaving a thread's function would end the program, so it is stored and
            // carried across.
            failure = std::current_exception();
        }
        // Set after the failure is stored, on success and on failure alike; without it a failed
        // run would keep the loop going.
        done = true;
        CallAfter(endLoop);
    });
    ticker.Start(ProgressInterval);
    loop.Run();
    ticker.Stop();
    // The thread refers to failure and done, which live in this function, so it must have ended
    // before they go. The join also makes reading failure below free of a race.
    worker.join();
    runLoop_ = nullptr;
    if (failure)
        std::rethrow_exception(failure);
}

// Shows a step and tells whether the run may go on. Called from the ticker, hence on the window
// thread.
bool DxfImportController::OnImportProgress(const wxString& message, int percent)
{
    if (progress_ == nullptr)
        return true;
    // Once the dialog is cancelled it gets no further Update. The percentage is held within the
    // dialog's range, so 104 is shown as 100.
    if (!progress_->WasCancelled() && progress_->Update(std::clamp(percent, 0, 100), message))
        return true;
    // This is a request; the dialog stays open and pulses until the run's thread has really ended.
    model_.Progress.RequestAbort();
    // The note is appended to the dialog's present message. Without this flag it would be appended
    // again at each tick.
    if (cancelShown_) {
        progress_->Pulse();
    } else {
        cancelShown_ = true;
        progress_->Pulse(progress_->GetMessage() + " - " +
                         wxGetTranslation(L"Abbruch, warte auf laufende Prozesse..."));
    }
    return false;
}

// The list takes up room only when there are problems, so the panel is laid out again on both
// paths.
void DxfImportController::FillImportErrorList()
{
    errorList_->DeleteAllItems();
    wxWindow* panel = wizard_->m_recognitionPage->m_errorPanel;
    if (model_.Problems.empty()) {
        errorList_->Hide();
        panel->Layout();
        return;
    }
    errorList_->Show();
    for (const Halvorn::ImportProblem& problem : model_.Problems)
        errorList_->AppendMessage(Halvorn::JoinTexts(Halvorn::ProblemError(problem), "\n"));
    panel->Layout();
    ShowHintMessage(model_.PreviewPanel->GetProgramSettings(), 10014, false, wizard_);
}

void DxfImportController::FillReferenceCrossList()
{
    crossList_->DeleteAllItems();
    // The same condition as for UseCrossReference in LeaveOptionsPage, so the list is visible
    // exactly when crosses can serve as the reference.
    if (model_.ReferenceCrosses.empty() || !model_.Options.RecogniseCrosses) {
        crossList_->Hide();
        referencePanel_->Layout();
        return;
    }
    // The shown numbers start at 1 and follow the order in which the model gives the points.
    int number = 1;
    for (const Halvorn::Point<double, 0u>& centre : model_.GetReferenceCrossPoints(true))
        crossList_->AppendCross(number++, centre.x, centre.y);
    crossList_->Show();
    referencePanel_->Layout();
}

// Check marks do not count here: a drawing whose elements are all unchecked still passes.
bool DxfImportController::HasImportableElements() const
{
    for (const Halvorn::ElementTree::Node& node : model_.Elements.Nodes())
        if (node.value.kind == Halvorn::ElementNodeKind && node.value.element != nullptr)
            return true;
    return false;
}

// An outline is needed for the outline dialog in each import mode, and for a new panel unless the
// mode is 2. A free contour going into a panel does without. One border element is enough, checked
// or not.
bool DxfImportController::LacksNeededOutline() const
{
    const bool needed = mode_ == OutlineOfDialog || (mode_ == NewPanel && model_.Options.ImportMode != 2);
    if (!needed)
        return false;
    for (const Halvorn::ElementTree::Node& node : model_.Elements.Nodes())
        if (node.value.kind == Halvorn::ElementNodeKind && node.value.element != nullptr &&
            node.value.element->GetType() == Halvorn::PWCore::ElementTypeNumber::Border)
            return false;
    return true;
}
