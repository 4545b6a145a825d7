/*
 * Builds the shared cancellation error once, even when threads race.
 */
#include "Drawing/AsyncWorker.h"

namespace Halvorn {

const NotAvailableRetry& RequestCancelledError()
{
    static const NotAvailableRetry error("Request was cancelled");
    return error;
}

} // namespace Halvorn
