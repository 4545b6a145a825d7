#include "StepExports.h"

#include "DeferredRelease.h"

std::list<std::shared_ptr<Halvorn::PWCore::StepExportHelper>> OpenExportDialogs;

void JoinStepExportWorkers()
{
    for (const auto& helper : OpenExportDialogs)
        if (helper && helper->worker.joinable())
            helper->worker.join();
    OpenExportDialogs.clear();
    // The builders of closed 3D views and finished exports.
    Halvorn::PWCore::DeferredRelease::JoinAll();
}
