// The 3D views of the open panels: each view's controller ties its window
// to a progressive model builder registered (inactive) in the panel view,
// takes the builder's answers and errors over to the GUI thread and shows
// them. The list of open views is its owner's (the design program's
// context hands its own to the main window), handed to each view.
#pragma once

#include "Model3D/BuildAnswers.h"
#include "Model3D/Model3dBuilder.h"
#include "View3D/OpenViewList.h"
#include "dlgOther/View3D/Win3DOptions.h"

#include <cstdint>
#include <memory>
#include <mutex>

#include <wx/event.h>

class DialogHost;
class wxConfigBase;

namespace Halvorn::PWCore {

class DeferredRelease;
class OCC3DFrame;
class PanelDisplayManager;
class Platte;

// What a controller shares with its window: the panel view, the view's
// builder (not owned) and the list of open views it is in.
struct ViewContext {
    std::shared_ptr<PanelDisplayManager> registry;
    Model3dBuilder* builder = nullptr;
    // The record the window starts from and its settings change "as
    // default", shared with the main window.
    std::shared_ptr<Win3DOptions> options;
    // The list the view is in, which its owner keeps; expired once the
    // owner has let it go.
    std::weak_ptr<OpenViewList> views;
    // The same panel view, builder and options record.
    friend bool operator==(const ViewContext& a, const ViewContext& b)
    {
        return a.registry == b.registry && a.builder == b.builder && a.options == b.options;
    }
};

// The builder's answers, kept until the GUI thread shows them: only the last
// one.
class Display3DWinAnswer : public VirtualAnswer {
public:
    // The owner's builder of the number: the number travels with every event.
    Display3DWinAnswer(Display3DWin* owner, int build) : owner_(owner), build_(build) {}
    // Keeps the progress and the result (its hints taken over) and queues an
    // answer event of its build number to the owner; nothing once detached.
    void Answer(BuildResult& result, const BuildProgress& progress) override;
    void Detach();

private:
    friend class Display3DWin;
    Display3DWin* owner_;
    int build_;
    std::mutex mutex_;
    BuildProgress progress_;
    BuildResult result_;
    // How many answers came, so that the owner shows each result once.
    std::uint64_t answers_ = 0;
};

// The builder's failures, queued to the owner as error events.
class Display3DWinError : public VirtualOnError {
public:
    Display3DWinError(Display3DWin* owner, int build) : owner_(owner), build_(build) {}
    // Queues an error event of its build number with the message; nothing
    // once detached.
    void OnError(const wxString& message) override;
    void Detach();

private:
    Display3DWin* owner_;
    int build_;
    std::mutex mutex_;
};

wxDECLARE_EVENT(EVT_3DWIN_ANSWER, wxCommandEvent);
wxDECLARE_EVENT(EVT_3DWIN_ERROR, wxCommandEvent);

class Display3DWin : public wxEvtHandler {
public:
    // Makes the window on the dialogs' host (which must outlive it; hidden,
    // its state restored under the name from the host's settings store; 600
    // × 500 when none is stored or without store), the builder, and
    // registers the builder inactive in the panel view; StartViewer sets the
    // window up. Its builders go to the releases (which it shares) when they
    // are done with. The view belongs in the list (its maker enters it),
    // which its closing leaves.
    Display3DWin(const std::shared_ptr<OpenViewList>& views, std::shared_ptr<PanelDisplayManager> registry,
                 wxWindow* parent, const wxString& stateName, std::shared_ptr<Win3DOptions> options,
                 std::shared_ptr<DeferredRelease> releases, DialogHost& dialogs);
    // Starts the window's viewer and shows the window, expecting the model
    // (OCC3DFrame::ExpectModel). Throws when the viewer cannot start:
    // the builder has then left the panel view and its answers, and the
    // window is destroyed.
    void StartViewer();
    // Detaches the callbacks and hands the builder to its releases.
    ~Display3DWin() override;

    // The "3D-Ansicht" command: rebuilds and raises the panel view's 3D view
    // when it has one; otherwise opens one into the list of open views
    // ("3D-%zu" of the list's views plus 1), mints the panel into its builder, so that the model is built while
    // the viewer starts, titles it with the display name and shows it, with
    // the model when it came while the viewer started. A
    // viewer that cannot start is logged and boxed; no view is left behind
    // then. The window starts from the options record and shares it (null:
    // a record of the defaults of its own), and keeps its placement in the
    // settings store of the dialogs' host (none: nowhere), whose help and
    // store its help, hints and options use. Its builders are released off the GUI
    // thread by the releases (the program's, which it shares).
    static void Open(const std::shared_ptr<OpenViewList>& views, const std::shared_ptr<PanelDisplayManager>& registry,
                     wxWindow* parent, const wxString& displayName, std::shared_ptr<Win3DOptions> options,
                     std::shared_ptr<DeferredRelease> releases, DialogHost& dialogs);
    // Status field 1 of every view of the panel in the list: " " and the
    // name.
    static void SetPanelTitle(const OpenViewList& views, const std::shared_ptr<Platte>& panel, const wxString& name);
    // Raises every view of the panel in the list.
    static void RaiseViews(const OpenViewList& views, const std::shared_ptr<Platte>& panel);
    // Applies the options to the canvas of every view in the list, without
    // refitting.
    static void ApplyOptionsToAll(const OpenViewList& views, const Win3DOptions& options);
    // The builder leaves the panel view; the view's window state is saved
    // under "3D-<position>" for its positions 1 to 5 in the context's list
    // in the store the view was made with, the window closed when asked (and
    // not being deleted), and the view dropped from the list.
    static void CloseView(const ViewContext& context, bool closeFrame);
    // The "Abbrechen" of the view of the context: its model stops growing.
    // The build in progress leaves the panel view and is released off the
    // GUI thread (by the view's releases), its later answers and errors dropped; a
    // fresh idle builder takes its place, so that F5 builds anew. The shown
    // model and the status text stay, the progress pane hides and the
    // cursor is the arrow. Nothing without such a view in the context's
    // list.
    static void CancelBuild(const ViewContext& context);

    OCC3DFrame* Frame() const { return frame_; }
    const std::shared_ptr<ViewContext>& Context() const { return context_; }

    void OnAnswerEvent(wxCommandEvent& event);
    void OnErrorEvent(wxCommandEvent& event);

private:
    void ShowAnswer();
    // A builder of the current build number with its receivers, registered
    // inactive in the panel view.
    void MakeBuilder();
    // Detaches the receivers and hands the builder over to the releases.
    void ReleaseBuilder();

    std::shared_ptr<DeferredRelease> releases_;
    std::shared_ptr<ViewContext> context_;
    OCC3DFrame* frame_ = nullptr;
    // Where the window's placement is kept (not owned); null for nowhere.
    wxConfigBase* settingsStore_ = nullptr;
    std::shared_ptr<Display3DWinAnswer> answer_;
    std::shared_ptr<Display3DWinError> error_;
    std::shared_ptr<Model3dBuilder> builder_;
    bool firstAnswerPending_ = true;
    // The answer count of the result shown: the events queued while the
    // window was busy all carry the last result, which is shown once.
    std::uint64_t shownAnswers_ = 0;
    // The number of the current builder (0 first, one more after each
    // cancel); events of earlier ones are dropped.
    int build_ = 0;

    wxDECLARE_EVENT_TABLE();
};

} // namespace Halvorn::PWCore
