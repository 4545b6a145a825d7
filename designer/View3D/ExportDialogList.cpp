/*
 * Keeps the open export dialogs as bare pointers in launch order. The dialogs enter and leave by
 * themselves, and JoinAll deletes those left before it waits for the releases, since the deletes
 * hand over more builders.
 */
#include "View3D/ExportDialogList.h"

#include "View3D/DeferredRelease.h"
#include "View3D/StepExports.h"

ExportDialogList::ExportDialogList() : releases_(std::make_shared<Halvorn::PWCore::DeferredRelease>())
{
}

ExportDialogList::~ExportDialogList()
{
    JoinAll();
}

Halvorn::PWCore::StepExportHelper* ExportDialogList::Oldest() const
{
    return dialogs_.empty() ? nullptr : dialogs_.front();
}

Halvorn::PWCore::StepExportHelper* ExportDialogList::Newest() const
{
    return dialogs_.empty() ? nullptr : dialogs_.back();
}

void ExportDialogList::Add(Halvorn::PWCore::StepExportHelper* dialog)
{
    dialogs_.push_back(dialog);
}

void ExportDialogList::Remove(const Halvorn::PWCore::StepExportHelper* dialog)
{
    dialogs_.remove_if([dialog](const Halvorn::PWCore::StepExportHelper* listed) { return listed == dialog; });
}

void ExportDialogList::JoinAll()
{
    // The front is read anew each turn because each delete erases its own entry through Remove,
    // which would invalidate an iterator held here.
    while (!dialogs_.empty()) {
        // Its destructor leaves the list and releases the builder.
        delete dialogs_.front();
    }
    // The builders of closed 3D views and finished exports.
    releases_->JoinAll();
}
