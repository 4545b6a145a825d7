// A drawing imported the import controller's way for a new panel, without
// windows: read, recognised, its equal elements grouped, the selection
// applied and the elements taken over into a new panel.
#pragma once

#include "BenchSettings.h"
#include "Import/DxfImportModel.h"
#include "Panel/Model/Element.h"
#include "Panel/Platte.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <wx/string.h>

namespace BenchImport {

struct Imported {
    std::shared_ptr<Halvorn::PWCore::Platte> panel;
    // The elements taken over from the import's preview.
    std::size_t taken = 0;
};

// The drawing at `path` in a new panel, imported in `mode` (the default
// options' mode when none), each element taken over selected when `select`
// is set. The import's Goof when it refuses the drawing.
inline Imported IntoNewPanel(const wxString& path, std::optional<std::int32_t> mode, bool select)
{
    Halvorn::DxfImportModel model(Bench::BenchSettings(), Halvorn::DefaultImportOptions(),
                                  Halvorn::ImportPanelOptions{}, false);
    if (mode)
        model.Options.ImportMode = *mode;
    model.LoadFile(path);
    model.Run();
    model.Elements.GroupByDescription();
    model.ApplySelection(true);
    Imported result;
    result.panel = std::make_shared<Halvorn::PWCore::Platte>(Bench::BenchSettings());
    std::vector<Halvorn::PWCore::Element*> elements;
    for (Halvorn::PWCore::Element* e = model.PreviewPanel->GetFirstElement(); e != nullptr; e = e->GetNext())
        elements.push_back(e);
    for (Halvorn::PWCore::Element* element : elements)
        result.panel->TakeOverElement(element, select);
    result.taken = elements.size();
    return result;
}

} // namespace BenchImport
