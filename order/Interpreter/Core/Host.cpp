#include "Interpreter/Core/Host.h"

namespace Expr {

Host::~Host() = default;

} // namespace Expr
