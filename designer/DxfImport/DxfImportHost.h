// What a DXF import asks of the main window it runs for, beyond what its
// canvases ask: the presets of a new panel, the remembered folder of DXF
// drawings and the selected document. The main window implements it.
#pragma once

#include "Canvas/CanvasHost.h"

#include <wx/string.h>

namespace Halvorn::PWCore {
struct PanelSettings;
}

class DxfImportHost : public CanvasHost {
public:
    // The view options every new panel starts from.
    virtual Halvorn::PWCore::PanelSettings& NewPanelPresets() = 0;
    // The remembered folder of the DXF file dialog, which the import reads
    // and sets.
    virtual wxString& DxfImportFolder() = 0;
    // The canvas of the selected document page; null without one.
    virtual hvnCanvasPlatte* SelectedDocument() const = 0;
};
