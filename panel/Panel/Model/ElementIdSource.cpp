#include "Panel/Model/ElementIdSource.h"

namespace Halvorn::PWCore {

std::uint32_t ElementIdSource::Next()
{
    const std::lock_guard<std::mutex> hold(lock_);
    return numbers_.Next();
}

std::uint32_t ElementIdSource::Unattached()
{
    // One source per thread, seeded from the random device when the thread
    // first needs it: a read of the device per element would slow down an
    // import that makes its elements before they have a panel.
    thread_local Halvorn::RandomNumbers numbers;
    return numbers.Next();
}

} // namespace Halvorn::PWCore
