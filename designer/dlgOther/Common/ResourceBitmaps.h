// The pictures of the design program's windows: every image comes from the
// resource archive "rsc.bin" in the data folder, every top-level window's
// icon from the icon compiled into the program.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/string.h>

struct GlobalSettingsRecord;

// The image of the archive member (a path with "/" separators, such as
// "Images/Toolbar/ToolNew.png"), found at DataPath + "rsc.bin#zip:" + name
// of the program's settings record.
// Never fails: a member that is missing or cannot be decoded is logged
// ("Error loading image <location>") and gives the toolkit's missing-image
// picture of the toolbar size instead.
wxBitmap LoadResourceBitmap(const GlobalSettingsRecord& settings, const wxString& name);

// The program's icon for the name "Platewright" (exactly, in that letter
// case); the empty icon for any other name.
wxIcon GetAppIcon(const wxString& name);
