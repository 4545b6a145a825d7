// The text of a script file as the script windows load it: a byte-order
// mark selects UTF-8, UTF-16 or UTF-32 and is skipped; without one the
// bytes are UTF-8, and ISO 8859-1 from the first sequence that is not. Read
// line by line, each line (without its LF, CR LF or CR) followed by one
// "\n": a file that ends with a line break gives one empty line more, an
// empty file "\n". The whole file is read.
#pragma once

#include <optional>

#include <wx/string.h>

namespace Scripting {

// The file's text; none when the file cannot be opened or a read fails
// before its end.
std::optional<wxString> ReadScriptFileText(const wxString& path);

} // namespace Scripting
