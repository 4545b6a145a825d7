// The registry of every live working figure of the process, by id. Its
// functions may be called from any thread.
//
// The registry never owns a list: lists are created and destroyed by their
// users. Detaching a list (DeleteAll, or the registry's own end) only clears
// its slot and takes its id, so that its destructor gives none back.
#pragma once

#include <cstdint>
#include <vector>

namespace Halvorn::Mirel {

class AccessPPList;

class AccessPPListRegistry {
public:
    // Empty, with room for 2000 lists and 2000 free ids.
    AccessPPListRegistry();
    // Detaches every list still registered.
    ~AccessPPListRegistry();
    AccessPPListRegistry(const AccessPPListRegistry&) = delete;
    AccessPPListRegistry& operator=(const AccessPPListRegistry&) = delete;

    // The process's registry, or none.
    static AccessPPListRegistry* Instance();
    // The process's registry, created when there is none.
    static AccessPPListRegistry& EnsureInstance();
    // Ends the process's registry (detaching its lists); a later list
    // creates a new one.
    static void DestroyInstance();

    // What a list does with the process's registry, each in one hold of the
    // registry's lock, so that a list made, moved or ended on one thread
    // never meets a registry ended meanwhile on another.
    // Registers the list with the process's registry, created when there is
    // none, and gives it its id.
    static void Enroll(AccessPPList& list);
    // Gives the list's id back to the process's registry (none: nothing to
    // give back); the list is then detached.
    static void Release(AccessPPList& list);
    // Gives to's id back, then moves from's id to to, whose slot then names
    // to; from is then detached.
    static void Transfer(AccessPPList& from, AccessPPList& to);

    // Registers the list: the id on top of the free ids when there is one,
    // else the next new index (no upper limit).
    std::uint32_t Register(AccessPPList* list);
    // Frees the id: the new number of live lists, or -1 when the id names no
    // registered list.
    std::int32_t Unregister(std::uint32_t id);
    // Points the id's slot at another list (a list moved to a new place).
    void Replace(std::uint32_t id, AccessPPList* list);
    // The list registered under id, or none.
    AccessPPList* Get(std::uint32_t id) const;
    // Detaches every registered list, empties the registry (ids start again
    // at 0) and returns the number detached.
    std::int32_t DeleteAll();
    // The number of registered lists.
    std::int32_t LiveCount() const { return liveCount_; }

private:
    // DeleteAll, Unregister and Replace, the caller holding the registry's
    // lock.
    std::int32_t DetachAll();
    std::uint32_t RegisterHeld(AccessPPList* list);
    std::int32_t UnregisterHeld(std::uint32_t id);
    void ReplaceHeld(std::uint32_t id, AccessPPList* list);

    std::vector<AccessPPList*> lists_;
    std::vector<std::uint32_t> freeIds_;
    std::int32_t liveCount_ = 0;
};

} // namespace Halvorn::Mirel
