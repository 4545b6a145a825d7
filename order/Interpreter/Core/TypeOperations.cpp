#include "Interpreter/Core/TypeOperations.h"

#include "Interpreter/Core/Object.h"

#include <array>

namespace Expr {
namespace {

struct Slot {
    TypeOperations operations;
    bool set = false;
};

std::array<Slot, kLastTypeId + 1>& Table()
{
    static std::array<Slot, kLastTypeId + 1> table;
    return table;
}

} // namespace

void SetTypeOperations(std::uint32_t type, const TypeOperations& operations)
{
    type &= ~1u;
    if (type <= kLastTypeId)
        Table()[type] = Slot{operations, true};
}

const TypeOperations* FindTypeOperations(std::uint32_t type)
{
    type &= ~1u;
    if (type > kLastTypeId || !Table()[type].set)
        return nullptr;
    return &Table()[type].operations;
}

} // namespace Expr
