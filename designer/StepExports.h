// The STEP and GLB exports still running: each export works on a thread of
// its own, and the program must not end (nor the main window close) while
// one runs. The exports themselves come with the 3D model.
#pragma once

#include <list>
#include <memory>
#include <thread>

namespace Halvorn::PWCore {

// One running export: its worker thread.
struct StepExportHelper {
    std::thread worker;
};

} // namespace Halvorn::PWCore

// The running exports, oldest first; an export enters itself when it starts.
extern std::list<std::shared_ptr<Halvorn::PWCore::StepExportHelper>> OpenExportDialogs;

// Waits for every export in the list (joins its thread) and frees it; the
// list is empty afterwards. Then waits for every builder released off the
// GUI thread (DeferredRelease::JoinAll).
void JoinStepExportWorkers();
