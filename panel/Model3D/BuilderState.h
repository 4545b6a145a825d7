// What a model builder shares between the thread that mints the panel into
// it and its worker: the assembly (under the main lock), the input of the
// next build (under the input lock), the two paintings (each under its own
// mutex) and the flags that start, restart and stop builds.
//
// Lock order: main lock, then one painting's mutex; input lock, then one
// painting's mutex. The main lock and the input lock are never held
// together, nor the two paintings' mutexes.
#pragma once

#include "Model3D/BuildAnswers.h"
#include "Model3D/EdgeTextures.h"
#include "Model3D/PanelAssembly.h"
#include "Model3D/PanelStyles.h"
#include "Model3D/TexturePainting.h"
#include "Panel/Model/ElementDrawInfo.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>

namespace Halvorn::PWCore {

// An element for the solid; only entries of tag 0 are built.
struct BuildQueueEntry {
    std::int32_t tag = 0;
    MintingObject object;
};

// A flag with its own mutex.
class LockedFlag {
public:
    void Set()
    {
        const std::lock_guard lock(mutex_);
        value_ = true;
    }
    // The value, which is cleared.
    bool TestAndClear()
    {
        const std::lock_guard lock(mutex_);
        const bool value = value_;
        value_ = false;
        return value;
    }

private:
    std::mutex mutex_;
    bool value_ = false;
};

struct BuilderState {
    std::mutex mainLock;
    PanelAssembly assembly;
    std::atomic<bool> progressive{false};
    // Milliseconds of preparation time per batch in progressive mode.
    std::int32_t budget = 200;
    // The invalid-edge texture of the data folder the builder was made for
    // (kept for the run); null for the fallback pattern.
    const EdgeTextureSource* invalidEdgeSource = nullptr;
    std::shared_ptr<VirtualAnswer> answer;
    std::shared_ptr<VirtualOnError> onError;

    std::mutex inputLock;
    std::list<BuildQueueEntry> queue;
    MintingObject outline;
    PanelStyles outlineStyles;
    bool outlineChanged = false;

    LockablePainting frontPainting;
    LockablePainting backPainting;

    std::atomic<bool> running{false};
    LockedFlag restartRequest;
    std::atomic<bool> pending{false};
    std::mutex wakeLock;
    std::condition_variable wake;
};

} // namespace Halvorn::PWCore
