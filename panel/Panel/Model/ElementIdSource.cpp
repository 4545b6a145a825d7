#include "Panel/Model/ElementIdSource.h"

#include <random>

namespace Halvorn::PWCore {

std::uint32_t ElementIdSource::Next()
{
    const std::lock_guard<std::mutex> hold(lock_);
    return numbers_.Next();
}

std::uint32_t ElementIdSource::Unattached()
{
    std::random_device device;
    return static_cast<std::uint32_t>(device());
}

} // namespace Halvorn::PWCore
