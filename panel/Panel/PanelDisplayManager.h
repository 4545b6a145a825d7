// What one panel view keeps: the panel document, the name of its file, the
// bitmap caches of the PDF graphics drawn in the view and the displays that
// show the panel (the canvas's 2D display and the model builders of the 3D
// views opened on it). It draws the panel into a registered display on
// request and brings the active 3D models up to date after a change.
//
// The manager owns no display: each display registers itself and removes
// itself before it is destroyed. It is held by shared pointers (the canvas
// and each 3D view of the panel) and used on the user-interface thread only.
#pragma once

#include "Display/DrawAreaScreen.h"

#include <wx/filename.h>
#include <wx/string.h>

#include <functional>
#include <list>
#include <memory>

struct GlobalSettingsRecord;

namespace Halvorn::PWCore {

class Display;
class Platte;

class PanelDisplayManager {
    struct Key {
        explicit Key() = default;
    };

public:
    // A registered display (not owned) and whether it is drawn after each
    // change of the panel. Entries are equal when their displays are.
    struct DisplayEntry {
        Display* display = nullptr;
        bool active = false;
        friend bool operator==(const DisplayEntry& a, const DisplayEntry& b) { return a.display == b.display; }
    };

    // The manager of the panel kept in the file of the given full path
    // (empty for a new panel). Throws Halvorn::Bug for an empty panel: the
    // caller makes it on its program's settings record.
    static std::shared_ptr<PanelDisplayManager> Create(std::shared_ptr<Platte> panel, const wxString& fileName);
    // The manager of a new empty panel made on the program's settings record
    // (which must outlive the panel), kept in the file of the given full
    // path (empty for a new panel).
    static std::shared_ptr<PanelDisplayManager> Create(const GlobalSettingsRecord& programSettings,
                                                       const wxString& fileName);

    PanelDisplayManager(Key, std::shared_ptr<Platte> panel, const wxString& fileName);
    PanelDisplayManager(const PanelDisplayManager&) = delete;
    PanelDisplayManager& operator=(const PanelDisplayManager&) = delete;
    // Cancels the caches' open tile requests without waiting for them,
    // releases the panel, then calls onEnd when it is set. The displays are
    // not touched.
    ~PanelDisplayManager();

    // Appends the entry; nothing when its display is already registered
    // (the stored flag stays).
    void Add(const DisplayEntry& entry);
    // Removes the entry of the entry's display (its flag is not compared);
    // nothing for an unknown display.
    void Remove(const DisplayEntry& entry);
    // Draws the panel into the registered display (active or not), with the
    // panel's reference-point option and the reverse side included. Throws
    // Halvorn::Error "Display is not managed by this instance" for a display
    // that is not registered; errors of the drawing propagate.
    void Redraw(Display& display);
    // Flips the registered display's flag and gives its entry; throws as
    // Redraw for a display that is not registered.
    DisplayEntry ToggleActive(Display& display);
    // Draws the panel, as Redraw does, into every active model builder in
    // order of registration; 2D displays are never drawn here. A failing
    // drawing stops the walk.
    void RedrawActiveModels();
    // The first registered model builder, active or not; null when none.
    Display* FindModelBuilder() const;

    const std::list<DisplayEntry>& Displays() const { return displays; }

    // The panel of the view; never empty.
    std::shared_ptr<Platte> panel;
    // The caches of the PDF graphics drawn in the view, by printable hash.
    PageBitmapCaches bitmapCaches;
    // The panel's file; empty for a new panel.
    wxFileName fileName;
    // The document's name for scripts: at first the file's name without
    // folder and extension (empty for a new panel).
    wxString documentName;
    // Called once when the view ends, after its panel is released; set by
    // the program that makes the view (the design program's lets go of the
    // panel its scripts see). Empty: nothing is called.
    std::function<void()> onEnd;

private:
    // The registered display's entry; Halvorn::Error for another display.
    std::list<DisplayEntry>::iterator Find(const Display& display);
    void DrawPanelInto(Display& display);

    std::list<DisplayEntry> displays;
};

} // namespace Halvorn::PWCore
