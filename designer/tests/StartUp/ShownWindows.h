// The test display's top-level windows as a person would see them.
#pragma once

#include <string>
#include <vector>

namespace StartUpTest {

// The titles of the top-level windows shown on the display of $DISPLAY, of
// whatever process; empty when the display cannot be opened.
std::vector<std::string> ShownWindowTitles();

// Removes the visuals GTK keeps on the display's root window, so that the
// next GTK program chooses them anew, as on a display just started.
void ForgetCachedVisuals();

} // namespace StartUpTest
