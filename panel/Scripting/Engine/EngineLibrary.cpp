#include "Scripting/Engine/EngineLibrary.h"

#include <js/Initialization.h>

namespace Scripting {

namespace {

enum class LibraryState {
    NotStarted,
    Running,
    Ended
};
LibraryState state = LibraryState::NotStarted;

} // namespace

bool StartEngineLibrary()
{
    if (state == LibraryState::NotStarted)
        state = JS_Init() ? LibraryState::Running : LibraryState::Ended;
    return state == LibraryState::Running;
}

void EndEngineLibrary()
{
    if (state == LibraryState::Running)
        JS_ShutDown();
    if (state != LibraryState::NotStarted)
        state = LibraryState::Ended;
}

} // namespace Scripting
