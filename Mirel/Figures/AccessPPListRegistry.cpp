#include "Figures/AccessPPListRegistry.h"

#include <memory>
#include <mutex>
#include <utility>

#include "Figures/AccessPPList.h"

namespace Halvorn::Mirel {

namespace {
std::unique_ptr<AccessPPListRegistry>& TheRegistry()
{
    static std::unique_ptr<AccessPPListRegistry> registry;
    return registry;
}

// Held by every use of the registry: lists are made and ended on any
// thread. Nothing done under it calls out; a registry's end takes it again
// (its lists are detached before, under it).
std::mutex& RegistryLock()
{
    static std::mutex lock;
    return lock;
}
} // namespace

AccessPPListRegistry::AccessPPListRegistry()
{
    lists_.reserve(2000);
    freeIds_.reserve(2000);
}

AccessPPListRegistry::~AccessPPListRegistry()
{
    DeleteAll();
    lists_.shrink_to_fit();
    freeIds_.shrink_to_fit();
}

AccessPPListRegistry* AccessPPListRegistry::Instance()
{
    const std::lock_guard<std::mutex> hold(RegistryLock());
    return TheRegistry().get();
}

AccessPPListRegistry& AccessPPListRegistry::EnsureInstance()
{
    const std::lock_guard<std::mutex> hold(RegistryLock());
    auto& registry = TheRegistry();
    if (!registry)
        registry = std::make_unique<AccessPPListRegistry>();
    return *registry;
}

void AccessPPListRegistry::DestroyInstance()
{
    std::unique_ptr<AccessPPListRegistry> ended;
    {
        const std::lock_guard<std::mutex> hold(RegistryLock());
        // Its lists are detached while no list can end meanwhile.
        if (TheRegistry())
            TheRegistry()->DetachAll();
        ended = std::move(TheRegistry());
    }
}

void AccessPPListRegistry::Enroll(AccessPPList& list)
{
    const std::lock_guard<std::mutex> hold(RegistryLock());
    auto& registry = TheRegistry();
    if (!registry)
        registry = std::make_unique<AccessPPListRegistry>();
    list.id_ = registry->RegisterHeld(&list);
}

void AccessPPListRegistry::Release(AccessPPList& list)
{
    const std::lock_guard<std::mutex> hold(RegistryLock());
    if (list.id_ != AccessPPList::noId && TheRegistry())
        TheRegistry()->UnregisterHeld(list.id_);
    list.id_ = AccessPPList::noId;
}

void AccessPPListRegistry::Transfer(AccessPPList& from, AccessPPList& to)
{
    const std::lock_guard<std::mutex> hold(RegistryLock());
    AccessPPListRegistry* registry = TheRegistry().get();
    if (to.id_ != AccessPPList::noId && registry)
        registry->UnregisterHeld(to.id_);
    to.id_ = from.id_.exchange(AccessPPList::noId);
    if (to.id_ != AccessPPList::noId && registry)
        registry->ReplaceHeld(to.id_, &to);
}

std::uint32_t AccessPPListRegistry::Register(AccessPPList* list)
{
    const std::lock_guard<std::mutex> hold(RegistryLock());
    return RegisterHeld(list);
}

std::uint32_t AccessPPListRegistry::RegisterHeld(AccessPPList* list)
{
    ++liveCount_;
    if (freeIds_.empty()) {
        lists_.push_back(list);
        return static_cast<std::uint32_t>(lists_.size() - 1);
    }
    const std::uint32_t id = freeIds_.back();
    freeIds_.pop_back();
    lists_[id] = list;
    return id;
}

std::int32_t AccessPPListRegistry::Unregister(std::uint32_t id)
{
    const std::lock_guard<std::mutex> hold(RegistryLock());
    return UnregisterHeld(id);
}

std::int32_t AccessPPListRegistry::UnregisterHeld(std::uint32_t id)
{
    if (id >= lists_.size() || !lists_[id])
        return -1;
    lists_[id] = nullptr;
    freeIds_.push_back(id);
    return --liveCount_;
}

void AccessPPListRegistry::Replace(std::uint32_t id, AccessPPList* list)
{
    const std::lock_guard<std::mutex> hold(RegistryLock());
    ReplaceHeld(id, list);
}

void AccessPPListRegistry::ReplaceHeld(std::uint32_t id, AccessPPList* list)
{
    if (id < lists_.size() && lists_[id])
        lists_[id] = list;
}

AccessPPList* AccessPPListRegistry::Get(std::uint32_t id) const
{
    const std::lock_guard<std::mutex> hold(RegistryLock());
    return id < lists_.size() ? lists_[id] : nullptr;
}

std::int32_t AccessPPListRegistry::DeleteAll()
{
    const std::lock_guard<std::mutex> hold(RegistryLock());
    return DetachAll();
}

std::int32_t AccessPPListRegistry::DetachAll()
{
    std::int32_t detached = 0;
    for (AccessPPList*& list : lists_) {
        if (!list)
            continue;
        list->id_ = AccessPPList::noId;
        list = nullptr;
        ++detached;
    }
    liveCount_ = 0;
    lists_.clear();
    freeIds_.clear();
    return detached;
}

} // namespace Halvorn::Mirel
