#include "Other/WindowState.h"

#include "Other/GlobalSettings.h"

#include <algorithm>
#include <memory>

#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/config.h>
#include <wx/display.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

namespace {

bool Contains(const wxRect& area, int x, int y)
{
    return area.x <= x && x < area.x + area.width && area.y <= y && y < area.y + area.height;
}

// The last area that contains the point, or null.
const wxRect* LastContaining(const std::vector<wxRect>& areas, int x, int y)
{
    const wxRect* found = nullptr;
    for (const wxRect& area : areas) {
        if (Contains(area, x, y))
            found = &area;
    }
    return found;
}

std::vector<wxRect> DisplayClientAreas()
{
    std::vector<wxRect> areas;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        areas.push_back(wxDisplay(i).GetClientArea());
    return areas;
}

// A window maximised before it is first mapped has no normal size with the
// window manager: restored, it shrinks to what its contents need (a main
// window showing only its property pane). The first time it leaves the
// maximised state smaller than the normal size it was given, it takes that
// size back; later restores are the window manager's.
void KeepNormalSizeForRestoring(wxTopLevelWindow* window, const wxRect& normal)
{
    struct Watch {
        bool seenMaximized = false;
        bool done = false;
    };
    auto watch = std::make_shared<Watch>();
    window->Bind(wxEVT_SIZE, [window, normal, watch](wxSizeEvent& event) {
        event.Skip();
        if (watch->done)
            return;
        // The maximised state can arrive after the size that comes with it.
        window->CallAfter([window, normal, watch] {
            if (watch->done || window->IsIconized())
                return;
            if (window->IsMaximized()) {
                watch->seenMaximized = true;
                return;
            }
            if (!watch->seenMaximized)
                return;
            watch->done = true;
            const wxSize size = window->GetSize();
            if (size.x < normal.width || size.y < normal.height)
                window->SetSize(normal);
        });
    });
}

// Whether a window's asked place was checked, and the timer of the check
// after it was shown.
struct PlaceWatch {
    bool done = false;
    wxTimer timer;
};

void CheckAskedPlace(wxTopLevelWindow* window, const wxPoint& asked, PlaceWatch& watch)
{
    if (watch.done || !window->IsShownOnScreen())
        return;
    watch.done = true;
    watch.timer.Stop();
    // At the size it has now: while the window manager places it, it may
    // pass the window through other sizes before the move comes (seen with
    // openbox: a few pixels, which the least size then raised).
    if (!window->IsMaximized() && !window->IsIconized() && window->GetPosition() != asked) {
        const wxSize size = window->GetSize();
        window->CallAfter([window, asked, size] { window->SetSize(wxRect(asked, size)); });
    }
}

} // namespace

void KeepPlaceAskedFor(wxTopLevelWindow* window, const wxPoint& asked)
{
    // Held by the window's handlers; the timer's own sees it without
    // holding it, so that it goes with the window.
    auto watch = std::make_shared<PlaceWatch>();
    const std::weak_ptr<PlaceWatch> seen = watch;
    watch->timer.Bind(wxEVT_TIMER, [window, asked, seen](wxTimerEvent&) {
        if (const std::shared_ptr<PlaceWatch> held = seen.lock())
            CheckAskedPlace(window, asked, *held);
    });
    window->Bind(wxEVT_MOVE, [window, asked, watch](wxMoveEvent& event) {
        event.Skip();
        CheckAskedPlace(window, asked, *watch);
    });
    window->Bind(wxEVT_SHOW, [watch](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown() && !watch->done)
            watch->timer.StartOnce(1000);
    });
    if (window->IsShown())
        watch->timer.StartOnce(1000);
}

wxString WindowStateGroup(const wxString& name)
{
    return SettingsRoot + "/WindowState/" + name;
}

WindowFit FitWindowToDisplays(const wxRect& window, const std::vector<wxRect>& clientAreas)
{
    WindowFit fit;
    fit.size = window.GetSize();
    if (clientAreas.empty())
        return fit;
    int x = window.x;
    int y = window.y;
    const wxRect* topLeft = LastContaining(clientAreas, x, y);
    const wxRect* topRight = LastContaining(clientAreas, x + window.width - 1, y);
    // No larger than the area it is shown on, so that its title bar and its
    // far edges stay on the screen.
    const wxRect* home = topLeft != nullptr ? topLeft : topRight;
    const wxRect& limit = home != nullptr ? *home : clientAreas.front();
    const int w = std::min(window.width, limit.width);
    const int h = std::min(window.height, limit.height);
    fit.size = wxSize(w, h);
    const bool shrunk = w != window.width || h != window.height;
    const wxRect* bottomRight = LastContaining(clientAreas, x + w - 1, y + h - 1);

    if (topLeft != nullptr && bottomRight != nullptr) {
        if (shrunk) {
            fit.kind = WindowFit::Moved;
            fit.position = wxPoint(x, y);
        }
        return fit;
    }
    if (topLeft != nullptr) {
        if (x + w > topLeft->GetRight() + 1)
            x = std::max(topLeft->x, topLeft->GetRight() + 1 - 1 - w);
        if (y + h > topLeft->GetBottom() + 1)
            y = std::max(topLeft->y, topLeft->GetBottom() + 1 - 1 - h);
    } else if (bottomRight != nullptr) {
        x = std::max(x, bottomRight->x);
        y = std::max(y, bottomRight->y);
    } else if (topRight != nullptr) {
        x = std::max(x, topRight->x);
        if (y + h > topRight->GetBottom() + 1)
            y = std::max(topRight->y, topRight->GetBottom() + 1 - 1 - h);
    } else {
        fit.kind = WindowFit::Centred;
        return fit;
    }
    fit.kind = WindowFit::Moved;
    fit.position = wxPoint(x, y);
    return fit;
}

void SaveWindowState(wxConfigBase* store, wxTopLevelWindow* window, const wxString& name, wxAuiManager* manager)
{
    if (store == nullptr || window == nullptr)
        return;
    const wxString group = WindowStateGroup(name);
    const wxRect rect = window->GetRect();
    const bool maximized = window->IsMaximized();
    store->Write(group + "/Maximized", maximized);
    store->Write(group + "/Visible", window->IsShown());
    store->Write(group + "/X", static_cast<long>(rect.x));
    store->Write(group + "/Y", static_cast<long>(rect.y));
    if (!maximized) {
        store->Write(group + "/Width", static_cast<long>(rect.width));
        store->Write(group + "/Height", static_cast<long>(rect.height));
    }
    store->Flush();
    if (manager != nullptr)
        SavePerspective(store, manager, name);
}

std::optional<wxPoint> RestoreWindowState(wxConfigBase* store, wxTopLevelWindow* window, const wxString& name,
                                          wxAuiManager* manager, bool defaultMaximized, bool defaultShown,
                                          const wxSize& defaultSize)
{
    if (store == nullptr || window == nullptr)
        return std::nullopt;
    const wxString group = WindowStateGroup(name);
    long x = 0;
    long y = 0;
    const bool placed = store->Read(group + "/X", &x) && store->Read(group + "/Y", &y);
    if (placed)
        window->Move(static_cast<int>(x), static_cast<int>(y));

    // The normal size comes first: a maximised window returns to it when
    // the user restores it.
    long width = 0;
    long height = 0;
    if (store->Read(group + "/Width", &width) && store->Read(group + "/Height", &height))
        window->SetSize(static_cast<int>(width), static_cast<int>(height));
    else
        window->SetSize(defaultSize);
    const WindowFit fit = FitWindowToDisplays(window->GetRect(), DisplayClientAreas());
    std::optional<wxPoint> place;
    if (placed)
        place = wxPoint(static_cast<int>(x), static_cast<int>(y));
    if (fit.kind == WindowFit::Moved) {
        window->SetSize(wxRect(fit.position, fit.size));
        place = fit.position;
    } else if (fit.kind == WindowFit::Centred) {
        place.reset();
        window->SetSize(fit.size);
        window->CentreOnScreen();
    }
    bool maximized = defaultMaximized;
    store->Read(group + "/Maximized", &maximized, defaultMaximized);
    if (maximized) {
        KeepNormalSizeForRestoring(window, window->GetRect());
        place.reset();
    }
    window->Maximize(maximized);

    bool shown = defaultShown;
    store->Read(group + "/Visible", &shown, defaultShown);
    if (shown)
        window->Show();
    if (manager != nullptr)
        RestorePerspective(store, manager, name);
    return place;
}

void SavePerspective(wxConfigBase* store, wxAuiManager* manager, const wxString& name)
{
    if (store == nullptr || manager == nullptr)
        return;
    store->Write(WindowStateGroup(name) + "/Perspective", manager->SavePerspective());
    store->Flush();
}

void RestorePerspective(wxConfigBase* store, wxAuiManager* manager, const wxString& name)
{
    if (store == nullptr || manager == nullptr)
        return;
    const wxString perspective = store->Read(WindowStateGroup(name) + "/Perspective", wxString());
    if (!perspective.empty()) {
        manager->LoadPerspective(perspective, false);
        manager->Update();
    }
}

bool BringToFront(wxTopLevelWindow* window)
{
    if (window == nullptr)
        return false;
    if (window->IsIconized())
        window->Iconize(false);
    if (window->IsActive())
        return true;
    window->Raise();
    // The toolkit asks for attention through the running event loop; there
    // is none before the program's loop starts.
    const wxAppConsole* app = wxAppConsole::GetInstance();
    if (!window->IsActive() && app != nullptr && app->GetMainLoop() != nullptr)
        window->RequestUserAttention();
    return window->IsActive();
}
