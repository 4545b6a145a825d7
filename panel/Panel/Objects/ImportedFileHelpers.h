// The helpers of the imported files that live above them, with the DXF
// import: reading a contour drawing from disk. The import installs them
// once for the process (InstallImportedFileHelpers in Import/); every
// program that links the panel library has them installed before its first
// file is read.
#pragma once

#include "Surfaces/SurfaceVar.h"

#include <wx/string.h>

struct ImportedFileHelpers {
    // The outline of the DXF drawing at the path as a contour file takes it:
    // the first top-level shape of the layer "Layer0" with its direct holes.
    // Throws TLoadError 1 when the drawing cannot be read, 101 when it holds
    // no closed contour.
    Halvorn::SurfaceUnion (*readContourDrawing)(const wxString& path) = nullptr;
};

// The helpers installed for the process; none until they are installed, and
// then a contour drawing cannot be read (TLoadError 1). Not synchronised:
// installed before the first file is read.
ImportedFileHelpers& InstalledImportedFileHelpers();
