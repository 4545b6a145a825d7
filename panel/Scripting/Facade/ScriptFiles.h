// The files that script elements bring: the path of a file a script names,
// the identity of a file object that a script draws instead of loading, and
// the move of an element's file from one panel's collection to another's.
#pragma once

#include <wx/string.h>

class hvnFreeFormFile;
class hvnFreeFormFiles;

namespace Scripting {

// The file a script names: empty for an empty name (the script draws), else
// the name made absolute against the working folder (which the script
// manager sets to the running script's folder).
wxString ResolveScriptFile(const wxString& name);

// Gives a file without content an identity of its own in the collection: a
// FileId drawn from rand until no file of the collection has it (the
// collection would take the new file for that one), and the Name formatted
// from the pattern with the element's name and the id ("#Generated-DXF:%s:%ld#").
void GiveGeneratedIdentity(hvnFreeFormFile& file, const hvnFreeFormFiles& collection, const wxString& pattern,
                           const wxString& elementName);

// Takes the file out of the one collection and adds it to the other (Add:
// the same file there already is kept and the moved one destroyed). The
// file the element refers to afterwards: the moved one or the one kept;
// null, and nothing changes, when the first collection does not hold it.
hvnFreeFormFile* MoveImportedFile(const hvnFreeFormFile* file, hvnFreeFormFiles& from, hvnFreeFormFiles& to);

} // namespace Scripting
