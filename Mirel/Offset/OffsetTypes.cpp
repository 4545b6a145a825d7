/*
 * Builds the error for a zero-size curve piece from the shared text.
 */
#include "Offset/OffsetTypes.h"

#include "Support/Goof.h"

namespace Halvorn {

ErrorSizeZero SizeZeroError()
{
    return ErrorSizeZero(SizeZeroText);
}

} // namespace Halvorn
