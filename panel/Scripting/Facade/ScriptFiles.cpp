/*
 * Turns the file names scripts give into full paths, gives drawn files an id and name unique
 * within their collection, and moves an element's file between two collections. The collections
 * are searched linearly, by FileId when drawing an id and by IndexOf when moving.
 */
#include "Scripting/Facade/ScriptFiles.h"

#include "Panel/Objects/FreeFormFiles.h"

#include <cstdlib>

#include <wx/filename.h>

namespace Scripting {

wxString ResolveScriptFile(const wxString& name)
{
    if (name.empty())
        return name;
    wxFileName path(name);
    path.MakeAbsolute();
    return path.GetFullPath();
}

void GiveGeneratedIdentity(hvnFreeFormFile& file, const hvnFreeFormFiles& collection, const wxString& pattern,
                           const wxString& elementName)
{
    const auto taken = [&collection](std::uint32_t id) {
        for (std::int32_t i = 0; i < collection.GetCount(); ++i)
            if (collection.GetFile(i)->FileId == id)
                return true;
        return false;
    };
    long id = std::rand();
    // Compared in the 32-bit form that FileId stores, while id stays a long because the pattern
    // formats it with %ld.
    while (taken(static_cast<std::uint32_t>(id)))
        id = std::rand();
    file.FileId = static_cast<std::uint32_t>(id);
    file.ContentHash = 0;
    file.Name = wxString::Format(pattern, elementName, id);
}

hvnFreeFormFile* MoveImportedFile(const hvnFreeFormFile* file, hvnFreeFormFiles& from, hvnFreeFormFiles& to)
{
    const std::int32_t index = file ? from.IndexOf(file) : -1;
    if (index < 0)
        return nullptr;
    // Add returns the index of the file that counts from now on, so the result may differ from the
    // pointer passed in.
    return to.GetFile(to.Add(from.RemoveAt(index)));
}

} // namespace Scripting
