// What the command states read of the current page (its panel's selection,
// undo history, tool, view options and printing) and of the main window
// (which of its panes are shown), taken once per refresh.
#pragma once

#include "Panel/Model/PanelSettings.h"

#include <cstdint>
#include <optional>

class hvnCanvasPlatte;
struct GlobalSettingsRecord;

namespace Halvorn::PWCore {
class Platte;
}

// The main window's panes that its pane commands show and hide: whether
// each is shown.
struct ShownPanes {
    bool properties = false; // "Properties"
    bool macros = false;     // "Macros"
    bool messages = false;   // "ErrorListCtrl"
    bool orderData = false;  // "AuftragsdatenAuiPane"
};

struct PageState {
    bool document = false;
    hvnCanvasPlatte* canvas = nullptr;
    Halvorn::PWCore::Platte* panel = nullptr;
    int selected = 0;
    int undoCount = 0;
    int undoKind = 0;
    int redoCount = 0;
    int redoKind = 0;
    int repeatKind = 0;
    bool allScalable = false;
    bool canMirror = false;
    bool nested = false;
    bool groupSelected = false;
    bool canSave = false;
    bool printable = false;
    bool convertible = false; // the flattened selection has a hole, a cut-out or a pocket
    bool holesOrCutouts = false;
    bool pockets = false;
    bool combineWithOutline = false;
    bool combineToNew = false;
    int tool = 0;
    int toolParameter = 0;
    // 1 to 4 (mouse, manual, by snap point, relative to it); 0 without a
    // document.
    int coordinateInputMode = 0;
    Halvorn::PWCore::PanelSettings view{};
    // The open documents of the program, current or not.
    int openDocuments = 0;
    // The main window's, which the main window gives; all hidden in a state
    // read of a page alone.
    ShownPanes panes{};
    // The program's settings record, which the main window gives (the
    // program-wide view toggles and the web-shop mode are read there); null
    // in a state read of a page alone, where those read as off.
    const GlobalSettingsRecord* settings = nullptr;

    // Insertion of the element type with the canvas's insertion tool.
    bool Inserts(std::uint32_t type) const;
    // Whether the canvas wants a point: it places an element or sets its
    // origin.
    bool WantsPoint() const;
    // The production flags the whole selection shares, and its common
    // priority (0 to 3, -1 when the elements differ); both 0 without a
    // document. Read at the first ask, which only the administrator's items
    // make.
    std::int32_t ProductionFlags() const;
    std::int32_t Priority() const;

private:
    struct Production {
        std::int32_t flags = 0;
        std::int32_t priority = 0;
    };
    const Production& ReadProduction() const;
    mutable std::optional<Production> production_;
};

// The state of the canvas's page, of a window with the number of open
// documents; every count and flag 0 or false for null but the open
// documents.
PageState ReadPageState(hvnCanvasPlatte* canvas, int openDocuments);
// The part of it that tells the canvas's tool: the document, canvas and
// panel, the tool and its parameter and the coordinate-input mode; the
// rest as for null.
PageState ReadToolState(hvnCanvasPlatte* canvas);
