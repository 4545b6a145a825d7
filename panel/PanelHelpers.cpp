// The helpers that the panel library's upper folders lend to its lower
// ones, installed when a program that links the library starts, before its
// main function runs.
#include "Macro/LibraryContainer.h"

namespace {

const bool installed = [] {
    InstallLibraryEntryLoader();
    return true;
}();

} // namespace
