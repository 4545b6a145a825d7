/*
 * Ties one panel to the displays that show it and turns redraw requests into calls of the panel's
 * own drawing. Both Create overloads end in the one that refuses a null panel, so the drawing
 * methods use the panel pointer without checking it. Requests that name a display go through Find,
 * which rejects an unregistered one before anything is drawn or flipped, while the redraw of the
 * active models walks the registered list directly. That list holds bare pointers, so an entry
 * left behind by a destroyed display would be dereferenced at the next walk.
 */
#include "Panel/PanelDisplayManager.h"

#include "Display/ModelDisplay.h"
#include "Panel/Platte.h"
#include "Support/Goof.h"

#include <algorithm>

namespace Halvorn::PWCore {

std::shared_ptr<PanelDisplayManager> PanelDisplayManager::Create(std::shared_ptr<Platte> panel,
                                                                 const wxString& fileName)
{
    if (!panel)
        throw Bug("Panel is not supposed to be null.", wxString());
    // The constructor is public for make_shared; the private Key keeps outside code from calling
    // it directly.
    return std::make_shared<PanelDisplayManager>(Key(), std::move(panel), fileName);
}

std::shared_ptr<PanelDisplayManager> PanelDisplayManager::Create(const GlobalSettingsRecord& programSettings,
                                                                 const wxString& fileName)
{
    // Made through the shared-pointer factory, so that the panel's
    // reference to itself is set.
    return Create(std::make_shared<Platte>(programSettings), fileName);
}

PanelDisplayManager::PanelDisplayManager(Key, std::shared_ptr<Platte> panel_, const wxString& fileName_)
    : panel(std::move(panel_)), fileName(fileName_, wxPATH_NATIVE), documentName(fileName.GetName())
{
}

PanelDisplayManager::~PanelDisplayManager()
{
    // Cancelling comes first, while the caches and the panel still exist; the callback comes last,
    // when this manager's share of the panel is gone. Another holder of the shared pointer can
    // still keep the panel alive.
    for (auto& [hash, cache] : bitmapCaches)
        cache.CancelAll(BitmapCache::Asynchronous);
    panel.reset();
    if (onEnd)
        onEnd();
}

void PanelDisplayManager::Add(const DisplayEntry& entry)
{
    if (std::find(displays.begin(), displays.end(), entry) == displays.end())
        displays.push_back(entry);
}

void PanelDisplayManager::Remove(const DisplayEntry& entry)
{
    displays.remove(entry);
}

std::list<PanelDisplayManager::DisplayEntry>::iterator PanelDisplayManager::Find(const Display& display)
{
    // Compares addresses, so the flag plays no part. The iterator is mutable, which lets
    // ToggleActive flip the flag inside the list and hand back a copy of the changed entry.
    const auto it = std::find_if(displays.begin(), displays.end(),
                                 [&](const DisplayEntry& entry) { return entry.display == &display; });
    if (it == displays.end())
        throw Error("Display is not managed by this instance");
    return it;
}

void PanelDisplayManager::DrawPanelInto(Display& display)
{
    // The reverse side's elements are included for the 3D models.
    panel->DrawTo(display, panel->GetSettings().ViewOrg, true);
}

void PanelDisplayManager::Redraw(Display& display)
{
    Find(display);
    DrawPanelInto(display);
}

PanelDisplayManager::DisplayEntry PanelDisplayManager::ToggleActive(Display& display)
{
    const auto it = Find(display);
    it->active = !it->active;
    return *it;
}

void PanelDisplayManager::RedrawActiveModels()
{
    for (const DisplayEntry& entry : displays)
        if (entry.active && dynamic_cast<ModelDisplay*>(entry.display))
            DrawPanelInto(*entry.display);
}

Display* PanelDisplayManager::FindModelBuilder() const
{
    for (const DisplayEntry& entry : displays)
        if (dynamic_cast<ModelDisplay*>(entry.display))
            return entry.display;
    return nullptr;
}

} // namespace Halvorn::PWCore
