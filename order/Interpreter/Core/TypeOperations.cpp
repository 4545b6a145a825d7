#include "Interpreter/Core/TypeOperations.h"

namespace Expr {
namespace {

bool IsHostKind(std::uint32_t type)
{
    switch (type & ~1u) {
    case kArticleType:
    case kArticleDbMapType:
    case kArticleDbSqliteType:
    case kUserProfileType:
        return true;
    default:
        return false;
    }
}

} // namespace

const TypeOperations* FindTypeOperations(const Object* object)
{
    if (object == nullptr || !IsHostKind(object->type))
        return nullptr;
    return static_cast<const HostObject*>(object)->operations;
}

} // namespace Expr
