// The version of the program that runs the panel library, as the panel
// document writes it into the system description of every panel file it
// saves ("Version=" of the "[PLW]" section).
#pragma once

#include <wx/string.h>

// Empty until the program's start-up sets it; a program that never sets it
// writes an empty version.
extern wxString ProgramVersionText;
