/*
 * Keeps one program-wide host pointer, null until installed; it deletes no host.
 */
#include "Canvas/CanvasHost.h"

namespace {

CanvasHost*& Installed()
{
    static CanvasHost* host = nullptr;
    return host;
}

} // namespace

CanvasHost* TheCanvasHost()
{
    return Installed();
}

void InstallCanvasHost(CanvasHost* host)
{
    Installed() = host;
}
