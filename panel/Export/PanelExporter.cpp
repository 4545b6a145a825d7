/*
 * Hands the writing callback to ReplaceFileContents and turns a result other than Replaced into an
 * IOError that names the path; nothing is caught here.
 */
#include "Export/PanelExporter.h"

#include "Support/FileReplacement.h"
#include "Support/Goof.h"

namespace Halvorn::PWCore {

void WriteExportFile(const wxString& path, const std::function<void(wxOutputStream&)>& write)
{
    const Halvorn::FileReplacement result = Halvorn::ReplaceFileContents(path, write);
    if (result != Halvorn::FileReplacement::Replaced)
        throw Halvorn::IOError("The export file could not be written: " + path);
}

} // namespace Halvorn::PWCore
