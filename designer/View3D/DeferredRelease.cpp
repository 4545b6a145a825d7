/*
 * Lets a thread drop the last reference to a builder, so that a slow destructor doesn't hold up
 * the caller. HandOver queues the builder, StartLast gives a thread its own copy of the reference,
 * and Reap or JoinAll collects the thread. The list has no lock, so the calls have to come from
 * one thread.
 */
#include "View3D/DeferredRelease.h"

#include "Model3D/Model3dBuilder.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace Halvorn::PWCore {

struct DeferredRelease::Release {
    std::atomic<std::int32_t> state{0}; // 0 new, 1 started, 2 done
    std::shared_ptr<Model3dBuilder> builder;
    std::thread thread;
};

DeferredRelease::DeferredRelease() = default;

DeferredRelease::~DeferredRelease()
{
    JoinAll();
}

void DeferredRelease::Reap()
{
    for (auto it = releases_.begin(); it != releases_.end();) {
        if ((*it)->state.load() == 2) {
            if ((*it)->thread.joinable())
                (*it)->thread.join();
            it = releases_.erase(it);
        } else {
            ++it;
        }
    }
}

void DeferredRelease::HandOver(std::shared_ptr<Model3dBuilder> builder)
{
    Reap();
    auto release = std::make_unique<Release>();
    release->builder = std::move(builder);
    releases_.push_back(std::move(release));
}

void DeferredRelease::StartLast()
{
    if (releases_.empty() || releases_.back()->thread.joinable())
        return;
    Release& release = *releases_.back();
    // The reference to the Release stays valid, as Reap and JoinAll join the thread before they
    // free it.
    release.thread = std::thread([&release, builder = release.builder]() mutable {
        while (release.state.load() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        builder.reset();
        release.state.exchange(2);
    });
    // Given up before the state leaves 0, so that the thread's copy outlives this one and the
    // destructor can run over there.
    release.builder.reset();
    release.state.exchange(1);
}

void DeferredRelease::JoinAll()
{
    for (auto& release : releases_) {
        if (release->state.load() == 0)
            release->state.exchange(1); // never started: dropped here
        if (release->thread.joinable())
            release->thread.join();
    }
    releases_.clear();
}

} // namespace Halvorn::PWCore
