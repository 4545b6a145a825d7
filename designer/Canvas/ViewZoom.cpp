/*
 * Lets one refit run at a time; EndRefit must follow a true result.
 */
#include "Canvas/ViewZoom.h"

bool ViewZoom::BeginRefit()
{
    if (!fitted_ || refitting_)
        return false;
    refitting_ = true;
    return true;
}
