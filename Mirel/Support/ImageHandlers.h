// The toolkit's image handlers that the readers and writers of pictures use.
#pragma once

#include <wx/image.h>

namespace Halvorn {

// UseImageHandler(type): adds the toolkit's handler of the type (PNG, JPEG,
// BMP or TIFF) to its list unless one for the type is there already; any
// other type adds nothing. Safe to call from any thread and as often as
// wanted. The handler stays for the life of the process: the toolkit frees
// its list only when it is shut down, which a program that only borrows the
// toolkit (a test, a fuzz target) never does.
void UseImageHandler(wxBitmapType type);

} // namespace Halvorn
