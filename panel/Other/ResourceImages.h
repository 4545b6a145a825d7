// Images loaded through the toolkit's virtual file system, above all from the
// resource archive "rsc.bin" in the data folder ("rsc.bin#zip:<member>").
// Archive locations need the toolkit's zip file system handler, and every
// image format its image handler; the programs register both at start-up. A
// member of a local archive is taken from the archive's members, all read at
// the first use and read anew once the file changed.
#pragma once

#include <wx/string.h>

class wxBitmap;
class wxImage;

// A new bitmap, owned by the caller, of the image at the file-system location
// (type by extension: "png" PNG, "jpg" JPEG, else detected from the data), at
// the screen's depth; null, logged as "Error loading image <location>", when
// the location cannot be opened or the image not read.
wxBitmap* LoadBmpFromResource(const wxString& location);

// The bitmap of the member of the resource archive of the data folder
// (dataFolder + "rsc.bin#zip:" + name), loaded at its first request and
// cached, by location, until the toolkit shuts down; a failed load is cached
// too and not tried again, and gives the null bitmap.
wxBitmap GetResourceBitmap(const wxString& dataFolder, const wxString& name);

// The image at the file-system location (types as LoadBmpFromResource); an
// invalid image when the location cannot be opened or read. Logs nothing.
wxImage LoadImageFile(const wxString& location);
