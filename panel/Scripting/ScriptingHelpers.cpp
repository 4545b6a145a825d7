// The script interface that the scripting layer's upper folders lend to its
// engine, installed when a program that links the layer starts, before its
// main function runs.
#include "Scripting/Globals/ScriptInterface.h"

namespace {

const bool installed = [] {
    Scripting::InstallScriptInterface();
    return true;
}();

} // namespace
