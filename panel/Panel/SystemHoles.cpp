/*
 * Scans a folder of INI files into a catalogue and turns one size section of a chosen file into
 * elements on a panel. FindBestDimension picks a section name; ReadAndInsert takes such a name,
 * joins the section's values with their references expanded and hands the text to the panel. Both
 * open the INI file again, since the catalogue holds just names, hints and locations. Indices
 * follow the order of the last scan, so a rescan can shift them.
 */
#include "Panel/SystemHoles.h"

#include "Other/GlobalSettings.h"
#include "Panel/Elements/Border.h"
#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Platte.h"
#include "Support/Expression.h"
#include "Support/Goof.h"
#include "Support/IniFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include <wx/intl.h>
#include <wx/log.h>

namespace Halvorn::PWCore {

namespace {

// Guards the registered pointer, which SetInstance writes and Reload reads.
std::mutex registrationLock;
// The function-local static is built on first use, so it does not depend on the initialisation
// order of other globals.
std::weak_ptr<SystemHoles>& Registered()
{
    static std::weak_ptr<SystemHoles> catalogue;
    return catalogue;
}

// A size of a section name in micrometres, lround(millimetres x 1000), kept
// within 32 bits.
std::int32_t SizeOf(const wxString& text)
{
    const double scaled = Halvorn::ParseDecimal(text.utf8_str()) * 1000.0;
    // NaN would pass through the clamp below, so non-finite values are sorted out first.
    if (!std::isfinite(scaled))
        return 0;
    // Clamped before rounding because long has 32 bits on Windows and lround has no defined result
    // beyond its range. "160.5" becomes 160500.
    return static_cast<std::int32_t>(std::lround(std::clamp(scaled, -2147483648.0, 2147483647.0)));
}

// The width and height of the panel's first element, micrometres.
Halvorn::Point<long, 3u> OutlineSize(const Platte& panel)
{
    const Element* first = panel.GetFirstElement();
    // A border answers with its own width and height, another element with its general size, and a
    // panel without elements counts as 0 x 0.
    if (const auto* border = dynamic_cast<const Border*>(first))
        return {border->GetWidth(), border->GetHeight()};
    return first ? first->GetSize() : Halvorn::Point<long, 3u>();
}

// Declared ahead because it and Expand call each other; depth counts the references followed so
// far.
wxString SectionData(const Halvorn::IniFile& file, const wxString& section, int depth);

// Changes value in place only when the expansion succeeds. With section S yielding "1;", "a[S]b"
// becomes "a1;b". Text behind the first reference is not searched again, while references inside S
// are already resolved by SectionData.
wxString Expand(const Halvorn::IniFile& file, wxString& value, int depth)
{
    const std::size_t open = value.find('[');
    if (open == wxString::npos)
        return value;
    const std::size_t close = value.find(']', open + 1);
    if (close == wxString::npos) {
        wxLogError("expand_line(): missing ']' in element data line: %ls", value.wc_str());
        return wxString();
    }
    // Ends cycles: a section that names itself is followed at depths 0 to 15 and stopped at 16. A
    // value without brackets has returned earlier, so plain text at depth 16 is still accepted.
    if (depth >= SystemHoles::MaxReferenceDepth) {
        wxLogError("expand_line(): references nested deeper than %d levels or in a cycle in element data line: %ls",
                   SystemHoles::MaxReferenceDepth, value.wc_str());
        return wxString();
    }
    const wxString expansion = SectionData(file, value.substr(open + 1, close - open - 1), depth + 1);
    // An empty result passes up through all enclosing references, so a failure deep down empties
    // the whole description without further log entries.
    if (expansion.empty())
        return wxString();
    value = value.substr(0, open) + expansion + value.substr(close + 1);
    return value;
}

wxString SectionData(const Halvorn::IniFile& file, const wxString& section, int depth)
{
    wxArrayString keys;
    file.GetKeys(section, keys);
    wxString description;
    for (const wxString& key : keys) {
        if (key == "ProduktNr")
            continue;
        wxString value = file.GetString(section, key, wxString());
        // An empty value in the file is merely skipped, unlike an empty expansion below, which
        // counts as a failure.
        if (value.empty())
            continue;
        const wxString expanded = Expand(file, value, depth);
        // One failed reference discards everything joined so far, so that no partial set of holes
        // is placed.
        if (expanded.empty())
            return wxString();
        // Nothing is put between the values, so each must bring its own separators: "a;" and "b;"
        // give "a;b;".
        description += expanded;
    }
    return description;
}

} // namespace

SystemHoles::SystemHoles(const GlobalSettingsRecord& programSettings) : programSettings_(programSettings)
{
    loaded_ = Scan();
}

bool SystemHoles::Scan()
{
    // Emptied first, so a folder without usable files leaves an empty catalogue rather than the
    // old one.
    files_.clear();
    const wxString folder = programSettings_.SpecialPath;
    std::vector<std::filesystem::path> paths;
    std::error_code error;
    // The error_code forms keep a missing folder from throwing; it yields no paths and Scan
    // answers false.
    for (std::filesystem::directory_iterator it(std::filesystem::path(folder.utf8_string()), error), end;
         !error && it != end; it.increment(error)) {
        const std::filesystem::path& path = it->path();
        const std::string name = path.filename().string();
        // The extension is compared exactly, so "a.ini" is taken and "a.INI" is not.
        if (name.empty() || name[0] == '.' || path.extension() != ".ini" || !it->is_regular_file(error))
            continue;
        paths.push_back(path);
    }
    // Directory iteration has no defined order; sorting keeps the indices the same between scans
    // of an unchanged folder.
    std::sort(paths.begin(), paths.end());
    const wxString language = programSettings_.LanguageCode;
    for (const std::filesystem::path& path : paths) {
        const wxString file = wxString::FromUTF8(path.stem().string());
        const Halvorn::IniFile ini(folder, file);
        SystemHoleFile entry;
        entry.name = ini.GetTranslatedString("Main", "Name", wxString());
        // The translated name read before serves as the default when the key with the language
        // code is absent. The hint works the same way.
        entry.name = ini.GetString("Main", "Name" + language, entry.name);
        entry.hint = ini.GetTranslatedString("Main", "Hinweis", wxString());
        entry.hint = ini.GetString("Main", "Hinweis" + language, entry.hint);
        entry.folder = folder;
        entry.file = file;
        files_.push_back(entry);
    }
    return !paths.empty();
}

wxArrayString SystemHoles::GetNames() const
{
    wxArrayString names;
    for (const SystemHoleFile& file : files_)
        names.Add(file.name);
    return names;
}

void SystemHoles::SetInstance(const std::shared_ptr<SystemHoles>& catalogue)
{
    const std::lock_guard<std::mutex> lock(registrationLock);
    Registered() = catalogue;
}

void SystemHoles::Reload()
{
    std::shared_ptr<SystemHoles> catalogue;
    {
        const std::lock_guard<std::mutex> lock(registrationLock);
        // Taking shared ownership under the lock keeps the catalogue alive during the scan, which
        // runs after the lock is released.
        catalogue = Registered().lock();
    }
    if (catalogue)
        catalogue->loaded_ = catalogue->Scan();
}

SystemHoleDimension SystemHoles::FindBestDimension(const std::shared_ptr<Platte>& panel, unsigned index) const
{
    if (index >= files_.size())
        throw Halvorn::Bug("Invalid index call in SystemHoles::FindBestDimension", wxString());
    SystemHoleDimension answer;
    const Halvorn::IniFile file(files_[index].folder, files_[index].file);
    wxArrayString sections;
    file.GetSectionNames(sections);
    // Without a panel the outline counts as 0 x 0, so the smallest width plus height wins.
    const Halvorn::Point<long, 3u> outline = panel ? OutlineSize(*panel) : Halvorn::Point<long, 3u>();
    long long best = 2000000000;
    for (const wxString& section : sections) {
        if (section == "Main")
            continue;
        // The first 'x' separates the sizes: "100x50" gives 100000 and 50000 micrometres.
        const std::size_t x = section.find('x');
        if (x == wxString::npos)
            throw Halvorn::Failure("read_and_insert(): malformed sections entry: \"" + section + "\"");
        const std::int32_t width = SizeOf(section.substr(0, x));
        const std::int32_t height = SizeOf(section.substr(x + 1));
        // Computed in 64 bits, since long may have only 32. An outline of 98000 x 51000 is 2000 +
        // 1000 = 3000 away from "100x50".
        const long long distance = std::llabs(outline.x - (long long)width) + std::llabs(outline.y - (long long)height);
        if (distance < best) {
            best = distance;
            answer.width = width;
            answer.height = height;
            answer.section = section;
        }
    }
    // Only the text is prepared here; resizing is left to SetPanelSize. The divisions turn
    // micrometres into millimetres, so 98000 appears as 98.00.
    if (answer.width != outline.x || answer.height != outline.y)
        answer.question = wxString::Format(
            wxGetTranslation(L"Für die Größe der aktuellen Frontplatte (%.2f x %.2f mm) existieren keine Daten. Soll "
                             L"die Größe auf %.2f x %.2f mm angepasst werden?"),
            outline.x / 1000.0, outline.y / 1000.0, answer.width / 1000.0, answer.height / 1000.0);
    return answer;
}

void SystemHoles::SetPanelSize(const std::shared_ptr<Platte>& panel, const Halvorn::Point<long, 3u>& size)
{
    Border* outline = panel ? panel->GetBorder() : nullptr;
    if (!outline)
        return;
    // Must come before SetSize, so that the snapshot holds the old size.
    panel->EditElement(outline, false);
    outline->SetSize(static_cast<std::int32_t>(size.x), static_cast<std::int32_t>(size.y));
    outline->Update();
}

void SystemHoles::HandleExcistSystemHoles(const std::shared_ptr<Platte>& panel, std::int32_t strategy)
{
    // Emptied before the strategy is looked at, so the deletion below covers just the elements
    // selected in the loop.
    panel->ClearSelection(0);
    if (strategy == 2)
        return;
    if (strategy != 0 && strategy != 1)
        throw Halvorn::Bug("Invalid strategy in SystemHoles::HandleExcistSystemHoles", wxString());
    for (Element* element = panel->GetFirstElement(); element; element = element->GetNext()) {
        const std::int32_t flags = element->GetFlags();
        // With strategy 1, an element carrying both SystemHole and Changed stays; with 0 it goes.
        if (!(flags & ElementFlags::SystemHole) || (strategy == 1 && (flags & ElementFlags::Changed)))
            continue;
        // Selecting now and deleting once after the loop keeps GetNext usable while walking the
        // list.
        panel->SelectElement(element, false, false, true);
    }
    if (panel->GetSelectionCount() > 0)
        panel->DeleteSelection();
}

SystemHoleInsertResult SystemHoles::ReadAndInsert(const std::shared_ptr<Platte>& panel, unsigned index,
                                                  const wxString& section) const
{
    if (index >= files_.size())
        throw Halvorn::Bug("Invalid index call in SystemHoles::ReadAndInsert", wxString());
    const SystemHoleFile& entry = files_[index];
    const Halvorn::IniFile file(entry.folder, entry.file);
    const wxString description = GetSectionData(file, section);
    SystemHoleInsertResult result;
    // An empty description never reaches the panel; valid stays false and the empty flag sets this
    // case apart from a text the panel rejected.
    if (description.empty()) {
        result.empty = true;
        return result;
    }
    // The messages are passed on whether or not the text was valid; the error text depends on
    // valid alone.
    auto [messages, valid] = panel->InsertFromText(description);
    result.messages = std::move(messages);
    result.valid = valid;
    if (!valid)
        result.error = wxString::Format(
            wxGetTranslation(L"Die in der Datei \"%ls\" abgelegte Beschreibung eines Spezialelements ist "
                             L"ungültig:\nSektion: %ls\nBeschreibung: \"%ls\""),
            (entry.folder + entry.file + ".ini").wc_str(), section.wc_str(), description.wc_str());
    return result;
}

wxString SystemHoles::GetSectionData(const Halvorn::IniFile& file, const wxString& section)
{
    return SectionData(file, section, 0);
}

// Starts at depth 0 and alters the caller's string on success as well as returning it.
wxString SystemHoles::ExpandLine(const Halvorn::IniFile& file, wxString& value)
{
    return Expand(file, value, 0);
}

} // namespace Halvorn::PWCore
