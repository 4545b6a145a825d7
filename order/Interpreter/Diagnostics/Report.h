// The report text of an interpreter error, as the error dialog and the
// standard error output show it: the message, then the call trace and both
// binding stacks of the error's snapshot, newest entry first.
#pragma once

#include <string>

namespace Expr {
class Exn;
}

// The report of the error. An error without a snapshot reports "  -none-" in
// each of the three sections. A printed form that fails while the report is
// built throws that error instead.
std::u16string FormatExnReport(const Expr::Exn& error);
