// The release of model builders off the GUI thread: a builder's destructor
// stops and joins its worker, which may take long while a building step
// runs, so closed views and finished exports hand their builders over to a
// thread of their own, which the owner of the releases waits for when it
// ends. The program's list of exports (ExportDialogList) owns its program's
// releases and hands them to its export dialogs and the 3D windows.
#pragma once

#include <cstddef>
#include <list>
#include <memory>

namespace Halvorn::PWCore {

class Model3dBuilder;

class DeferredRelease {
public:
    DeferredRelease();
    // Joins every release (JoinAll).
    ~DeferredRelease();
    DeferredRelease(const DeferredRelease&) = delete;
    DeferredRelease& operator=(const DeferredRelease&) = delete;

    // Frees the finished releases (joined first), then keeps the builder in
    // a new release, not yet started.
    void HandOver(std::shared_ptr<Model3dBuilder> builder);
    // Starts the last release: its thread waits until the release has given
    // up its reference, then drops its own (destroying the builder when it
    // was the last one). Call it after dropping the caller's own references.
    void StartLast();
    // Joins and frees every finished release.
    void Reap();
    // Joins every release thread and frees every release; when the owner
    // ends.
    void JoinAll();
    // The releases not yet freed.
    std::size_t Pending() const { return releases_.size(); }

private:
    struct Release;
    std::list<std::unique_ptr<Release>> releases_;
};

} // namespace Halvorn::PWCore
