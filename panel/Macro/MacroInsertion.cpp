// Inserting a stored macro into a panel, by ID or by a path of names.
#include "Macro/MacroDatabase.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Model/PanelFileReader.h"
#include "Panel/Platte.h"

#include <vector>

#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/translation.h>

using Halvorn::PWCore::Element;
using Halvorn::PWCore::Platte;

// With insert, the panel keeps the element and the returned pointer only refers to it; without
// insert, the caller receives an element it has to delete. Null covers a missing panel, an unknown
// ID, data without elements, a read error and a refused insertion.
Element* MacroDatabase::InsertMacro(std::int32_t macroId, const std::shared_ptr<Platte>& panel,
                                    const std::optional<Position>& point, bool insert)
{
    if (!panel)
        return nullptr;
    std::unique_ptr<Element> element;
    try {
        wxSQLite3ResultSet rows =
            connection_.ExecuteQuery(wxString::Format("SELECT ID, ObjectData FROM Objects WHERE ID=%d", macroId));
        if (!rows.NextRow())
            return nullptr;
        int size = 0;
        const unsigned char* blob = rows.GetBlob(1, size);
        // The bytes are copied because the blob pointer belongs to the result set, which is
        // finalized before the reader runs. A null or empty blob gives an empty vector.
        const std::vector<std::uint8_t> data(blob, blob + (blob && size > 0 ? size : 0));
        rows.Finalize();
        panel->GetContourFiles().ResetLoadIndices();
        panel->GetHPGLFiles().ResetLoadIndices();
        panel->GetGraphFiles().ResetLoadIndices();
        bool& graphicsInFile = panel->GetSettings().GraphicsInFile;
        const bool wasInFile = graphicsInFile;
        // The reference leads into the panel's own settings, so the old value is put back on the
        // normal path and on any exception; otherwise inserting a macro would change the panel's
        // setting.
        graphicsInFile = true;
        try {
            Halvorn::PWCore::TCodeRead reader(data.data(), data.size(), false);
            reader.ReadPanelInfo(nullptr);
            if (reader.GetCount() > 0)
                element = Halvorn::PWCore::ReadElement(*panel, reader);
        } catch (...) {
            graphicsInFile = wasInFile;
            throw;
        }
        graphicsInFile = wasInFile;
    } catch (const wxSQLite3Exception& error) {
        ShowError(error, wxString());
        return nullptr;
    } catch (const Halvorn::PWCore::TLoadError& error) {
        wxLogError(wxGetTranslation(L"Das gespeicherte Makroelement %d kann nicht gelesen werden (Fehler %d)."),
                   macroId, error.GetCode());
        return nullptr;
    }
    if (!element)
        return nullptr;
    element->SetCreated(true);
    if (point)
        element->SetPosition(*point);
    if (!insert)
        return element.release();
    Element* inserted = element.get();
    // The smart pointer lets go only after the insertion succeeded, so a refused element is
    // destroyed here.
    if (!panel->InsertElement(inserted, true, true, true, true))
        return nullptr;
    element.release();
    return inserted;
}

Element* MacroDatabase::InsertMacroByPath(const wxString& path, const std::shared_ptr<Platte>& panel,
                                          const std::optional<Position>& point, bool insert)
{
    const wxArrayString parts = wxStringTokenize(path, "/", wxTOKEN_STRTOK);
    std::int32_t current = -1;
    // For "A/B/C", A is looked up below -1 (the top level), B below A, and C as a macro in B.
    // Empty parts are dropped, so "/A//B" equals "A/B".
    for (std::size_t index = 0; index < parts.size(); ++index) {
        current = index + 1 < parts.size() ? FindCategoryByName(current, parts[index])
                                           : FindObjectByName(current, parts[index]);
        if (current == -1)
            return nullptr;
    }
    return InsertMacro(current, panel, point, insert);
}
