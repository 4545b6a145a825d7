// The open 3D export dialogs of a program (STEP or GLB): each dialog enters
// the list it is launched into and leaves it when it is destroyed; and the
// program's builders released off the GUI thread (DeferredRelease), which
// its export dialogs and 3D windows hand their builders to. The program's
// exit joins the list (JoinAll), so that no export and no builder outlives
// the program's toolkit.
#pragma once

#include <cstddef>
#include <list>
#include <memory>

namespace Halvorn::PWCore {
class DeferredRelease;
class StepExportHelper;
} // namespace Halvorn::PWCore

class ExportDialogList {
public:
    ExportDialogList();
    // Joins the dialogs left (JoinAll), so that none keeps a list that is
    // gone.
    ~ExportDialogList();
    ExportDialogList(const ExportDialogList&) = delete;
    ExportDialogList& operator=(const ExportDialogList&) = delete;

    // Whether no dialog is open: true for an empty list.
    bool Empty() const { return dialogs_.empty(); }
    // The number of open dialogs.
    std::size_t Size() const { return dialogs_.size(); }
    // The dialog launched first and the one launched last; null for an
    // empty list.
    Halvorn::PWCore::StepExportHelper* Oldest() const;
    Halvorn::PWCore::StepExportHelper* Newest() const;

    // The dialog enters (at the end) and leaves the list: its own
    // constructor and destructor call these.
    void Add(Halvorn::PWCore::StepExportHelper* dialog);
    void Remove(const Halvorn::PWCore::StepExportHelper* dialog);

    // Cancels and destroys every dialog left, oldest first, then waits for
    // every builder released off the GUI thread (DeferredRelease::JoinAll).
    void JoinAll();

    // The program's releases of builders, shared with the 3D windows, which
    // may end after the list.
    const std::shared_ptr<Halvorn::PWCore::DeferredRelease>& Releases() const { return releases_; }

private:
    std::list<Halvorn::PWCore::StepExportHelper*> dialogs_;
    const std::shared_ptr<Halvorn::PWCore::DeferredRelease> releases_;
};
