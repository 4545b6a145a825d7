// Installs the chain joiner and the line sort of this folder as the
// process's contour-development helpers (Development/DevelopmentHelpers.h).
#pragma once

namespace Halvorn::Mirel {

// Idempotent, and safe on any thread: once installed, a call changes
// nothing. The helpers live until the process ends.
void InstallDevelopmentHelpers();

} // namespace Halvorn::Mirel
