#include "dlgOther/Common/ProgramVersion.h"

wxString ProgramVersionWithPlatform()
{
    return wxString(ProgramVersion) + "+" + PW_BUILD_PLATFORM;
}
