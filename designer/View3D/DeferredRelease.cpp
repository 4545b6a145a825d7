#include "View3D/DeferredRelease.h"

#include <atomic>
#include <chrono>
#include <list>
#include <thread>

namespace Halvorn::PWCore::DeferredRelease {

namespace {

struct Release {
    std::atomic<std::int32_t> state{0}; // 0 new, 1 started, 2 done
    std::shared_ptr<Model3dBuilder> builder;
    std::thread thread;
};

std::list<std::unique_ptr<Release>>& Releases()
{
    static std::list<std::unique_ptr<Release>> releases;
    return releases;
}

} // namespace

void Reap()
{
    auto& releases = Releases();
    for (auto it = releases.begin(); it != releases.end();) {
        if ((*it)->state.load() == 2) {
            if ((*it)->thread.joinable())
                (*it)->thread.join();
            it = releases.erase(it);
        } else {
            ++it;
        }
    }
}

void HandOver(std::shared_ptr<Model3dBuilder> builder)
{
    Reap();
    auto release = std::make_unique<Release>();
    release->builder = std::move(builder);
    Releases().push_back(std::move(release));
}

void StartLast()
{
    auto& releases = Releases();
    if (releases.empty() || releases.back()->thread.joinable())
        return;
    Release& release = *releases.back();
    release.thread = std::thread([&release, builder = release.builder]() mutable {
        while (release.state.load() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        builder.reset();
        release.state.exchange(2);
    });
    release.builder.reset();
    release.state.exchange(1);
}

void JoinAll()
{
    auto& releases = Releases();
    for (auto& release : releases) {
        if (release->state.load() == 0)
            release->state.exchange(1); // never started: dropped here
        if (release->thread.joinable())
            release->thread.join();
    }
    releases.clear();
}

std::size_t Pending()
{
    return Releases().size();
}

} // namespace Halvorn::PWCore::DeferredRelease
