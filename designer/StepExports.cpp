#include "StepExports.h"

std::list<std::shared_ptr<Halvorn::PWCore::StepExportHelper>> OpenExportDialogs;

void JoinStepExportWorkers()
{
    for (const auto& helper : OpenExportDialogs)
        if (helper && helper->worker.joinable())
            helper->worker.join();
    OpenExportDialogs.clear();
}
