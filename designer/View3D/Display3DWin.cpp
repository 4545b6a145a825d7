/*
 * Connects a 3D window with the builder that computes its model on a worker thread. Open makes the
 * view, starts the build and puts the view into the list. The builder reports through
 * Display3DWinAnswer and Display3DWinError, which store or copy the data under a lock and queue an
 * event; OnAnswerEvent and OnErrorEvent then work on the GUI thread. Each build has a number that
 * its events carry, so that those of a cancelled build are ignored. CloseView and CancelBuild find
 * their view by its ViewContext, and a builder no longer needed goes to DeferredRelease.
 */
#include "View3D/Display3DWin.h"

#include "View3D/DeferredRelease.h"
#include "View3D/OCC3DFrame.h"
#include "dlgOther/Common/DialogHost.h"

#include "Other/UserNotices.h"
#include "Other/WindowState.h"
#include "Panel/PanelDisplayManager.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <vector>

#include <wx/app.h>
#include <wx/log.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

namespace Halvorn::PWCore {

wxDEFINE_EVENT(EVT_3DWIN_ANSWER, wxCommandEvent);
wxDEFINE_EVENT(EVT_3DWIN_ERROR, wxCommandEvent);

// clang-format off
wxBEGIN_EVENT_TABLE(Display3DWin, wxEvtHandler)
    EVT_COMMAND(wxID_ANY, EVT_3DWIN_ANSWER, Display3DWin::OnAnswerEvent)
    EVT_COMMAND(wxID_ANY, EVT_3DWIN_ERROR, Display3DWin::OnErrorEvent)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

const wxString& FailedBuildText()
{
    return wxGetTranslation(L"Während der Berechnung der 3D-Darstellung ist ein Fehler aufgetreten!");
}

constexpr long FrameStyle = wxCAPTION | wxSYSTEM_MENU | wxRESIZE_BORDER | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX;

} // namespace

// Keeps the latest result and queues an event that carries just the build number. The test of
// owner_ and the queuing share one lock with Detach, so the view can't go away between them.
void Display3DWinAnswer::Answer(BuildResult& result, const BuildProgress& progress)
{
    std::lock_guard lock(mutex_);
    if (owner_ == nullptr)
        return;
    progress_ = progress;
    result_.flags = result.flags;
    result_.scene = result.scene;
    result_.shape = result.shape;
    result_.hints = std::move(result.hints);
    // A moved-from container has no defined content, so it is cleared and the builder goes on with
    // an empty list.
    result.hints.clear();
    result_.uncut = result.uncut;
    // The count lets OnAnswerEvent see whether a result newer than the shown one has come in.
    ++answers_;
    auto* event = new wxCommandEvent(EVT_3DWIN_ANSWER);
    event->SetInt(build_);
    owner_->QueueEvent(event);
}

// Waits for an Answer under way and keeps later ones from reaching the view. This is needed
// because the builder, with its hold on this object, can live on in DeferredRelease after the
// window has gone.
void Display3DWinAnswer::Detach()
{
    std::lock_guard lock(mutex_);
    owner_ = nullptr;
}

void Display3DWinError::OnError(const wxString& message)
{
    std::lock_guard lock(mutex_);
    if (owner_ == nullptr)
        return;
    auto* event = new wxCommandEvent(EVT_3DWIN_ERROR);
    event->SetInt(build_);
    // The event carries a bare pointer to a copy of its own, so no text data is shared between the
    // threads. OnErrorEvent takes it over and frees it.
    event->SetClientData(new wxString(message.Clone()));
    owner_->QueueEvent(event);
}

void Display3DWinError::Detach()
{
    std::lock_guard lock(mutex_);
    owner_ = nullptr;
}

// Makes the frame, its remembered place and a builder, but doesn't start the build; Open does that
// through the registry. Without options the view gets its own copy of the defaults.
Display3DWin::Display3DWin(const std::shared_ptr<OpenViewList>& views, std::shared_ptr<PanelDisplayManager> registry,
                           wxWindow* parent, const wxString& stateName, std::shared_ptr<Win3DOptions> options,
                           std::shared_ptr<DeferredRelease> releases, DialogHost& dialogs)
    : releases_(std::move(releases)),
      context_(std::make_shared<ViewContext>(ViewContext{
          std::move(registry), nullptr,
          options != nullptr ? std::move(options) : std::make_shared<Win3DOptions>(DefaultWin3DOptions), views})),
      settingsStore_(dialogs.ProgramSettingsStore())
{
    frame_ = new OCC3DFrame(dialogs, parent, 10000, wxGetTranslation("3D-Ansicht"), wxDefaultPosition, wxSize(600, 500),
                            FrameStyle);
    firstAnswerPending_ = true;
    RestoreWindowState(settingsStore_, frame_, stateName, nullptr, false, false, wxSize(600, 500));
    MakeBuilder();
}

// Gives the view a new builder with new answer and error objects, stamped with the current build_.
// The count of shown answers starts over with them. The context and the registry hold the builder
// by bare pointer, so its entry must leave the registry before the builder is released.
void Display3DWin::MakeBuilder()
{
    answer_ = std::make_shared<Display3DWinAnswer>(this, build_);
    error_ = std::make_shared<Display3DWinError>(this, build_);
    shownAnswers_ = 0;
    builder_ = std::make_shared<Model3dBuilder>(context_->registry->panel->GetProgramSettings(), answer_, error_, true);
    context_->builder = builder_.get();
    context_->registry->Add({builder_.get(), false});
}

void Display3DWin::ReleaseBuilder()
{
    // The order matters: detached first, so that the builder can't queue further events, then
    // handed over, and StartLast after the view's own references are gone, so that the destructor
    // doesn't run on this thread.
    error_->Detach();
    answer_->Detach();
    releases_->HandOver(std::move(builder_));
    error_.reset();
    answer_.reset();
    builder_.reset();
    releases_->StartLast();
}

void Display3DWin::StartViewer()
{
    try {
        frame_->SetViewContext(context_);
        // The model grows from here on, unless an answer came already.
        if (firstAnswerPending_)
            frame_->ExpectModel();
    } catch (...) {
        // Undoes the construction. The registry entry goes while builder_ still gives its key, and
        // frame_ is cleared because Destroy ends the window. The exception goes on to Open, which
        // reports it.
        context_->registry->Remove({builder_.get(), false});
        ReleaseBuilder();
        frame_->Destroy();
        frame_ = nullptr;
        throw;
    }
}

Display3DWin::~Display3DWin()
{
    // The pointers may be null already, as ReleaseBuilder resets them when StartViewer fails.
    // Detaching a second time in ReleaseBuilder changes nothing.
    if (error_)
        error_->Detach();
    if (answer_)
        answer_->Detach();
    if (builder_)
        ReleaseBuilder();
    context_.reset();
}

void Display3DWin::Open(const std::shared_ptr<OpenViewList>& views,
                        const std::shared_ptr<PanelDisplayManager>& registry, wxWindow* parent,
                        const wxString& displayName, std::shared_ptr<Win3DOptions> options,
                        std::shared_ptr<DeferredRelease> releases, DialogHost& dialogs)
{
    if (registry == nullptr || views == nullptr)
        return;
    // A registry that has a model builder already has its view: that one is rebuilt and raised,
    // and no second one is made.
    if (Display* existing = registry->FindModelBuilder()) {
        registry->Redraw(*existing);
        RaiseViews(*views, registry->panel);
        return;
    }
    // The state name counts from the views already open: with two open, the new one restores
    // "3D-3". CloseView saves under names of the same form.
    std::shared_ptr<Display3DWin> view =
        std::make_shared<Display3DWin>(views, registry, parent, wxString::Format("3D-%zu", views->size() + 1),
                                       std::move(options), std::move(releases), dialogs);
    // The builder's worker builds the model while the viewer starts.
    registry->Redraw(*view->builder_);
    // The name goes in while the window is hidden: a status text changed
    // in a shown window redraws the canvas beside it as well.
    if (wxStatusBar* status = view->frame_->GetStatusBar())
        status->SetStatusText(" " + displayName, 1);
    try {
        view->StartViewer();
    } catch (const Halvorn::Goof& goof) {
        wxLogError("%s", goof.Message());
        ShowMessageBox(registry->panel->GetProgramSettings(), FailedBuildText(), "Message", wxOK | wxCENTRE);
        // The view isn't in the list yet, so its one owner is the local pointer, and returning
        // here frees it.
        return;
    }
    // A model built while the viewer started is shown at once, as its
    // queued answer event would show it: the window's first paint, which
    // would otherwise copy the empty picture to it, then draws the model.
    // The queued event finds it shown.
    wxCommandEvent arrived(EVT_3DWIN_ANSWER);
    arrived.SetInt(view->build_);
    // When no answer has come yet, the counts are equal and the call returns without touching the
    // window.
    view->OnAnswerEvent(arrived);
    wxSafeYield();
    // The entry holds the shared pointer that keeps the view alive from here on, until CloseView
    // erases it.
    views->push_back({view.get(), view});
    SetPanelTitle(*views, registry->panel, displayName);
    view->frame_->Show(true);
    // The greeting with the mouse and keys, unless the user switched it off.
    view->frame_->ShowQuickInfo(false);
}

void Display3DWin::SetPanelTitle(const OpenViewList& views, const std::shared_ptr<Platte>& panel, const wxString& name)
{
    // Reaches each open view of the panel, so a changed name shows in all of them. Field 1 holds
    // the name; field 0 belongs to the progress text of ShowAnswer.
    for (const OpenView& open : views)
        if (open.view->context_->registry->panel == panel && open.view->frame_->GetStatusBar() != nullptr)
            open.view->frame_->GetStatusBar()->SetStatusText(" " + name, 1);
}

void Display3DWin::RaiseViews(const OpenViewList& views, const std::shared_ptr<Platte>& panel)
{
    try {
        for (const OpenView& open : views)
            if (open.view->context_->registry->panel == panel)
                open.view->frame_->Raise();
    } catch (...) {
    }
}

void Display3DWin::ApplyOptionsToAll(const OpenViewList& views, const Win3DOptions& options)
{
    try {
        for (const OpenView& open : views)
            open.view->frame_->Canvas()->ApplyOptions(options, -1);
    } catch (...) {
    }
}

void Display3DWin::CloseView(const ViewContext& context, bool closeFrame)
{
    if (context.registry != nullptr && context.builder != nullptr)
        context.registry->Remove({context.builder, false});
    // The context holds the list weakly, so a window closing after the list has gone finds null
    // here and has nothing left to do.
    const std::shared_ptr<OpenViewList> list = context.views.lock();
    if (list == nullptr)
        return;
    OpenViewList& views = *list;
    // The place in the list, from 1, names the saved state: the first view is kept as "3D-1", and
    // views from the sixth on aren't saved. When one closes, those behind it move up a place.
    unsigned position = 1;
    for (auto it = views.begin(); it != views.end(); ++it, ++position) {
        if (!(*it->view->context_ == context))
            continue;
        OCC3DFrame* frame = it->view->frame_;
        if (position <= 5)
            SaveWindowState(it->view->settingsStore_, frame, wxString::Format("3D-%u", position), nullptr);
        if (closeFrame && !frame->IsBeingDeleted())
            frame->Close(false);
        // This can free the view, and with it the context the parameter may refer to, so the
        // method returns at once and touches neither again.
        views.erase(it);
        return;
    }
}

void Display3DWin::CancelBuild(const ViewContext& context)
{
    const std::shared_ptr<OpenViewList> views = context.views.lock();
    if (views == nullptr)
        return;
    for (const OpenView& open : *views) {
        Display3DWin& view = *open.view;
        if (!(*view.context_ == context) || !view.builder_)
            continue;
        view.context_->registry->Remove({view.builder_.get(), false});
        view.ReleaseBuilder();
        // Raised before MakeBuilder, so that the new objects carry the new number: an event still
        // queued with 3 is ignored once build_ is 4.
        ++view.build_;
        // The new builder is registered but not started, so the view is ready for the next build
        // that the registry asks for.
        view.MakeBuilder();
        view.frame_->HideProgress();
        // The same mode that ShowAnswer sets after a complete answer.
        view.frame_->Canvas()->SetCursorMode(2);
        return;
    }
}

void Display3DWin::OnAnswerEvent(wxCommandEvent& event)
{
    // An answer of a cancelled build, queued before the cancel.
    if (event.GetInt() != build_ || !answer_)
        return;
    {
        // The block ends the lock before ShowAnswer takes it again. Two answers may arrive before
        // the first event is handled: that event shows the second result and sets shownAnswers_ to
        // 2, and the other event returns here.
        std::lock_guard lock(answer_->mutex_);
        if (answer_->answers_ == shownAnswers_)
            return;
    }
    frame_->RemoveShapes();
    try {
        ShowAnswer();
    } catch (...) {
        // Whatever went wrong while showing, the program goes on: the view
        // closes and the user is told.
        wxLogError("Shape can not be rendered!");
        // Fetched before Close, which can lead to CloseView and the end of this view; after it no
        // member is used.
        const GlobalSettingsRecord& settings = context_->registry->panel->GetProgramSettings();
        frame_->Close(false);
        ShowMessageBox(settings, FailedBuildText(), "Message", wxOK | wxCENTRE);
    }
}

void Display3DWin::ShowAnswer()
{
    if (!answer_)
        return;
    std::vector<std::int32_t> hints;
    {
        // Held while the result is read, so that the count, the scene and the progress belong to
        // the same answer and the builder can't replace them halfway.
        std::lock_guard lock(answer_->mutex_);
        BuildResult& result = answer_->result_;
        shownAnswers_ = answer_->answers_;
        OciCanvas* canvas = frame_->Canvas();
        const bool complete = (result.flags & AnswerFlags::AnswerComplete) != 0;
        // Compared as a whole: an answer with further flags beside AnswerComplete sets mode 1 here
        // as well and gets mode 2 once its scene is shown.
        if (result.flags != AnswerFlags::AnswerComplete)
            canvas->SetCursorMode(1);
        if (wxStatusBar* status = frame_->GetStatusBar())
            status->SetStatusText(complete
                                      ? wxString()
                                      : " " + wxString::Format(wxGetTranslation("%d von %d Elementen wurden erstellt."),
                                                               static_cast<int>(answer_->progress_.done),
                                                               static_cast<int>(answer_->progress_.total)),
                                  0);
        // The pane first: a window layout that repaints the canvas at once
        // then draws it empty, not the new scene as well.
        if (complete)
            frame_->HideProgress();
        else
            frame_->ShowProgress(answer_->progress_.done, answer_->progress_.total);
        // The first picture is drawn once, from the initial camera.
        canvas->ShowScene(result.scene, !firstAnswerPending_);
        if (complete)
            canvas->SetCursorMode(2);
        // The camera is set and the window takes the focus for the first answer alone; later ones
        // leave the user's view as it is.
        if (firstAnswerPending_) {
            frame_->SetFocus();
            canvas->InitialView();
            firstAnswerPending_ = false;
        }
        // Each hint once, though later events show the same result again.
        if (complete) {
            hints.assign(result.hints.begin(), result.hints.end());
            result.hints.clear();
        }
    }
    // The hints are modal: shown without the answer's lock, so that answers
    // arriving meanwhile neither block the builder nor this thread.
    for (std::int32_t hint : hints)
        ShowHintMessage(context_->registry->panel->GetProgramSettings(), hint, false, nullptr);
}

void Display3DWin::OnErrorEvent(wxCommandEvent& event)
{
    // Takes the text over before the build number is tested, so that the message of a cancelled
    // build is freed too.
    std::unique_ptr<wxString> message(static_cast<wxString*>(event.GetClientData()));
    event.SetClientData(nullptr);
    if (event.GetInt() != build_)
        return;
    if (message != nullptr)
        ShowMessageBox(context_->registry->panel->GetProgramSettings(), *message, "Message", wxOK | wxCENTRE);
    // A failed build closes its window, after the user has dismissed the message.
    frame_->Close(false);
}

} // namespace Halvorn::PWCore
