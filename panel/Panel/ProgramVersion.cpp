/*
 * Supplies the single definition of the global that the header declares extern.
 */
#include "Panel/ProgramVersion.h"

wxString ProgramVersionText;
