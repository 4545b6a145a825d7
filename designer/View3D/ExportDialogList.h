// The open 3D export dialogs of a program (STEP or GLB): each dialog enters
// the list it is launched into and leaves it when it is destroyed. The
// program's exit joins the list (JoinAll), so that no export outlives the
// program's toolkit.
#pragma once

#include <cstddef>
#include <list>

namespace Halvorn::PWCore {
class StepExportHelper;
}

class ExportDialogList {
public:
    ExportDialogList() = default;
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

private:
    std::list<Halvorn::PWCore::StepExportHelper*> dialogs_;
};
