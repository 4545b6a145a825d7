// The helpers that the panel library's upper folders lend to its lower
// ones, installed when a program that links the library starts, before its
// main function runs.
#include "Import/ContourDrawingReading.h"
#include "Macro/LibraryContainer.h"
#include "Panel/Elements/InstallElementModelHelpers.h"

namespace {

const bool installed = [] {
    Halvorn::PWCore::InstallElementModelHelpers();
    Halvorn::InstallImportedFileHelpers();
    InstallLibraryEntryLoader();
    return true;
}();

} // namespace
