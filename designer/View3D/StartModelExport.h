// The canvas's start of a 3D export of its panel.
#pragma once

#include <memory>

#include <wx/string.h>

class ExportDialogList;
class wxWindow;

namespace Halvorn::PWCore {
class Platte;
}

// Starts the export of the panel to the path, STEP when step is set, else
// GLB, in its own progress window ("3D-Export") with a worker thread, listed
// in the list (none when null), and returns at once; the window reports the
// end.
void StartModelExport(ExportDialogList* list, wxWindow* parent, std::shared_ptr<Halvorn::PWCore::Platte> panel,
                      const wxString& path, bool step);
