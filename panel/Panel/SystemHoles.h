// System holes: ready-made sets of holes, D-holes, cut-outs and pockets for
// the front panels of standard housings. Each INI file of the special
// folder describes one family: in "Main" its name and hint ("Name",
// "Hinweis", each also with the language code appended), and one section
// per panel size ("100x50", "160.5x128.4": width x height in millimetres)
// whose values, except "ProduktNr", joined in key order form a placement
// text. A value may name another section in square brackets, which stands
// for that section's description.
#pragma once

#include "Geometry/Point.h"
#include "Panel/Model/ElementMessage.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

struct GlobalSettingsRecord;

namespace Halvorn {
class IniFile;
}

namespace Halvorn::PWCore {

class Platte;

// One family of the catalogue.
struct SystemHoleFile {
    wxString name;   // display name
    wxString folder; // the special folder
    wxString file;   // file name without folder and extension
    wxString hint;
};

// The size section nearest the panel.
struct SystemHoleDimension {
    // Micrometres; 2147483647 each when the file has no size section.
    std::int32_t width = 2147483647;
    std::int32_t height = 2147483647;
    // Empty when there is none.
    wxString section;
    // Empty when the size equals the outline's; else the question whether
    // the outline is to take the size.
    wxString question;
};

struct SystemHoleInsertResult {
    // The blocking messages of the placed elements (none when kept).
    MessageList messages;
    // Empty for a valid description or an empty expansion; else the text
    // that says which file and section hold the invalid description.
    wxString error;
    bool valid = false;
    // The section expanded to nothing (no usable line, a reference that
    // failed): nothing placed, nothing to report.
    bool empty = false;
};

class SystemHoles {
public:
    // The catalogue of the special folder (Scan) of the program whose
    // settings record is handed in; the record must outlive the catalogue.
    explicit SystemHoles(const GlobalSettingsRecord& programSettings);

    // Rebuilds the catalogue from the "*.ini" files directly in the special
    // folder of the program's settings, in ascending order of their paths,
    // with the names and hints in their user-interface language. Whether any file was found. Throws
    // the INI reader's errors for a file it cannot parse.
    bool Scan();
    // The display names in catalogue order.
    wxArrayString GetNames() const;
    const std::vector<SystemHoleFile>& GetFiles() const { return files_; }
    // Whether the last scan found a file.
    bool IsLoaded() const { return loaded_; }

    // Registers the process's catalogue, held weakly.
    static void SetInstance(const std::shared_ptr<SystemHoles>& catalogue);
    // Rescans the registered catalogue while it still exists.
    static void Reload();

    // The size section nearest the panel's first element by the sum of the
    // absolute differences of width and height; the earlier section on
    // equal distances. Throws Halvorn::Bug for an index beyond the
    // catalogue and Halvorn::Failure "read_and_insert(): malformed sections
    // entry: \"<name>\"" for a section other than "Main" without an 'x'.
    SystemHoleDimension FindBestDimension(const std::shared_ptr<Platte>& panel, unsigned index) const;
    // Gives the outline the size (micrometres) with one snapshot step.
    static void SetPanelSize(const std::shared_ptr<Platte>& panel, const Halvorn::Point<long, 3u>& size);
    // The system holes placed before: 0 deletes all top-level ones, 1 those
    // not edited since, 2 keeps them, with one undo step; the selection is
    // emptied in every case. Throws Halvorn::Bug for another strategy.
    static void HandleExcistSystemHoles(const std::shared_ptr<Platte>& panel, std::int32_t strategy);
    // Places the section's description through the panel's placement text.
    // Empty, invalid and without error text for an empty description;
    // invalid with the error text for one off the grammar. Throws Halvorn::Bug for an index beyond the catalogue.
    SystemHoleInsertResult ReadAndInsert(const std::shared_ptr<Platte>& panel, unsigned index,
                                         const wxString& section) const;

    // The section's description: its values but "ProduktNr", empty ones
    // skipped, each expanded, joined; empty when it has none or an expansion
    // failed.
    static wxString GetSectionData(const Halvorn::IniFile& file, const wxString& section);
    // The value with its first reference "[section]" replaced by that
    // section's description; the value unchanged without '['. Empty for a
    // '[' without ']' (logged), a reference whose description is empty, and
    // references nested deeper than 16 levels or in a cycle (logged once).
    static wxString ExpandLine(const Halvorn::IniFile& file, wxString& value);

    // The deepest nesting of references a description may have.
    static constexpr int MaxReferenceDepth = 16;

private:
    const GlobalSettingsRecord& programSettings_;
    std::vector<SystemHoleFile> files_;
    bool loaded_ = false;
};

} // namespace Halvorn::PWCore
