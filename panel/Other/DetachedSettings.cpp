/*
 * Publishes a record through one atomic pointer, with a local static record standing in while it
 * is null.
 */
#include "Other/DetachedSettings.h"

#include "Other/GlobalSettings.h"

#include <atomic>

namespace {

std::atomic<const GlobalSettingsRecord*> installed{nullptr};

} // namespace

const GlobalSettingsRecord& DetachedSettings()
{
    static const GlobalSettingsRecord defaults;
    // Acquire pairs with the exchange's release, so fields filled before installing are visible
    // here.
    const GlobalSettingsRecord* settings = installed.load(std::memory_order_acquire);
    return settings != nullptr ? *settings : defaults;
}

const GlobalSettingsRecord* InstallDetachedSettings(const GlobalSettingsRecord* settings)
{
    return installed.exchange(settings, std::memory_order_acq_rel);
}
