#pragma once

#include <wx/string.h>

#include <memory>

class hvnContour;

namespace Halvorn::PWCore {

class ElementPanel;

// The contour file the user picks through the panel's contour files for the
// "DXFFile" key of an element on that panel. Null for any other key, without
// a panel, or when nothing was picked or the pick is not a contour file.
hvnContour* PickContourFile(const std::shared_ptr<ElementPanel>& panel, const wxString& key);

} // namespace Halvorn::PWCore
