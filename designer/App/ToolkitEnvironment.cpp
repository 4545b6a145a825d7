/*
 * Adjusts the process environment around the toolkit's start. glSetHere carries from Prepare to
 * Restore whether GDK_GL was set here, so a user's own value is never removed.
 */
#include "App/ToolkitEnvironment.h"

#include <cstdlib>

namespace {

// GDK_GL was unset and PrepareToolkitEnvironment set it.
bool glSetHere = false;

} // namespace

void PrepareToolkitEnvironment()
{
    setenv("GDK_BACKEND", "x11", 0);
    if (std::getenv("GDK_GL") == nullptr) {
        setenv("GDK_GL", "disable", 1);
        glSetHere = true;
    }
}

void RestoreToolkitEnvironment()
{
    if (glSetHere)
        unsetenv("GDK_GL");
    // Once cleared, a further call leaves alone a GDK_GL that was set in the meantime.
    glSetHere = false;
}
