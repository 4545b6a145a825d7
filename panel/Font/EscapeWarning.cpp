#include "Font/EscapeWarning.h"

#include <wx/log.h>

void EscapeWarning::Give()
{
    if (!shown_.exchange(true))
        wxLogWarning("%s", SuspiciousEscapeWarning);
}
