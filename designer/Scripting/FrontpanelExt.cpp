/*
 * Ties a script's panel handle to the document window that shows its panel. AddFrontpanel opens a
 * page and stores the session and the page in the handle; from then on SetOrigin and SetGrid reach
 * the window through LiveCanvas. LiveCanvas looks the stored canvas up among the host window's
 * open canvases before it hands it out, so a pointer to a closed window is compared but not
 * followed. The two create functions set the session and leave the canvas null, so a new handle
 * behaves like its base until it is added.
 */
#include "Scripting/FrontpanelExt.h"

#include "Panel/Platte.h"
#include "Scripting/DesignerScriptSession.h"
#include "Scripting/Facade/ScriptUnits.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace Halvorn::Scripting {

namespace {

// Compares addresses only and does not dereference canvas, so a pointer whose window has gone may
// be passed in. Without a Canvases callback nothing counts as open.
bool IsOpen(const ScriptHostWindow& host, const ScriptHost* canvas)
{
    if (canvas == nullptr || !host.Canvases)
        return false;
    const std::vector<ScriptHost*> open = host.Canvases();
    return std::find(open.begin(), open.end(), canvas) != open.end();
}

// The open documents' display names, each cut at its last "*".
std::vector<wxString> ShownTitles(const ScriptHostWindow& host)
{
    std::vector<wxString> titles;
    if (!host.Canvases)
        return titles;
    for (ScriptHost* canvas : host.Canvases()) {
        wxString shown = canvas->GetDisplayName();
        // The second argument makes the search start from the right end.
        const int star = shown.Find('*', true);
        if (star != wxNOT_FOUND)
            shown.Truncate(static_cast<std::size_t>(star));
        titles.push_back(shown);
    }
    return titles;
}

// Whether none of the titles equals the file name, ignoring case.
bool IsFreeTitle(const std::vector<wxString>& titles, const wxString& fileName)
{
    return std::none_of(titles.begin(), titles.end(),
                        [&](const wxString& title) { return title.CmpNoCase(fileName) == 0; });
}

} // namespace

ScriptHost* CanvasShowing(const ScriptHostWindow& host, const std::shared_ptr<PWCore::Platte>& panel)
{
    if (!panel || !host.Canvases)
        return nullptr;
    // Matches by identity of the panel object, not by its content; the first match in the host's
    // order wins.
    for (ScriptHost* canvas : host.Canvases())
        if (canvas->GetPanel() == panel)
            return canvas;
    return nullptr;
}

void FrontpanelExt::SetOrigin(double x, double y)
{
    ScriptHost* shown = LiveCanvas();
    if (shown == nullptr) {
        ::Scripting::Frontpanel::SetOrigin(x, y);
        return;
    }
    // The canvas takes whole micrometres: 12.5 mm becomes 12500.
    shown->SetOrigin(Point<long, 3u>(::Scripting::Thousandths(x), ::Scripting::Thousandths(y)));
}

void FrontpanelExt::SetGrid(bool on)
{
    ::Scripting::Frontpanel::SetGrid(on);
    ScriptHost* shown = LiveCanvas();
    if (shown == nullptr)
        return;
    // The base has already stored the flag, so this redraw shows the new state; without a live
    // canvas the flag is still set.
    shown->RecalcAndRefresh();
    if (session->HostWindow().UpdateCommandStates)
        session->HostWindow().UpdateCommandStates();
}

ScriptHost* FrontpanelExt::LiveCanvas() const
{
    // The session test must stay first, because HostWindow is called through that pointer.
    return session != nullptr && IsOpen(session->HostWindow(), canvas) ? canvas : nullptr;
}

std::shared_ptr<::Scripting::Frontpanel> CreateFrontpanelExt(const DesignerScriptSession& session)
{
    auto handle =
        std::make_shared<FrontpanelExt>(std::make_shared<PWCore::Platte>(session.GetProgramSettings()), wxString());
    // LiveCanvas needs the session to find the open canvases; without it the handle would count as
    // not shown even after a page exists.
    handle->session = &session;
    return handle;
}

std::shared_ptr<::Scripting::Frontpanel> CreateFrontpanelExtEx(const DesignerScriptSession& session,
                                                               const wxString& name, double thickness, double width,
                                                               double height, std::int32_t material,
                                                               std::int32_t colour)
{
    auto handle =
        std::make_shared<FrontpanelExt>(session.GetProgramSettings(), name, thickness, width, height, material, colour);
    handle->session = &session;
    return handle;
}

bool AddFrontpanel(DesignerScriptSession& session, const std::shared_ptr<::Scripting::Frontpanel>& handle)
{
    const ScriptHostWindow& host = session.HostWindow();
    if (!handle || !handle->panel || !host.AddCanvasPage)
        return false;
    auto* ext = dynamic_cast<FrontpanelExt*>(handle.get());
    // A FrontpanelExt is asked for its own canvas, so a handle whose window was closed can be
    // added again. A plain handle remembers no canvas and is looked up by its panel instead.
    if (ext != nullptr ? ext->LiveCanvas() != nullptr : CanvasShowing(host, handle->panel) != nullptr)
        return false;
    handle->panel->UpdateExtents(false, false, Box());
    // The default is written into the handle itself, so the file name below and the session's
    // entry use the same name.
    if (handle->name.empty())
        handle->name = _("Unbenannt");
    const std::vector<wxString> titles = ShownTitles(host);
    wxString fileName = handle->name + ".plw";
    // With "A.plw" and "a-1.plw" open, the name "A" fails twice and ends as "A-2.plw". The limit
    // is tested before a new name is made, so "-999" is the last one tried.
    for (int i = 1; !IsFreeTitle(titles, fileName); ++i) {
        if (i > 999) {
            wxLogError("AddFrontpanel: No more panel titles.");
            return false;
        }
        fileName = wxString::Format("%s-%d.plw", handle->name, i);
    }
    ScriptHost* page = host.AddCanvasPage(fileName, true, handle->panel);
    if (page == nullptr)
        return false;
    handle->panel->ClearModified(false);
    // Must follow ClearModified, so that the panel ends up marked modified before the page title
    // is updated.
    handle->panel->SetModified();
    if (host.UpdatePageTitle)
        host.UpdatePageTitle(page);
    if (host.SetFrameTitle)
        host.SetFrameTitle(wxString());
    page->RecalcAndRefresh();
    // Set only once the page exists, so the failing returns above leave the handle's session and
    // canvas as they were.
    if (ext != nullptr) {
        ext->session = &session;
        ext->canvas = page;
    }
    session.SetScriptFrontpanel(handle->panel, handle->name, page);
    // Comes last because pending events run inside this call and should find the handle and the
    // session already pointing at the page. User input to the windows is disabled meanwhile.
    wxSafeYield(nullptr, false);
    return true;
}

} // namespace Halvorn::Scripting
