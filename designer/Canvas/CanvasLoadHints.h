// The hints the canvas shows once it has loaded a panel file.
#pragma once

namespace Halvorn::PWCore {
class Platte;
}

// Hint 10005 when the loading recalculated the text height and line
// distance of older text engravings (the panel looks as it did); nothing
// otherwise.
void ShowLoadHints(const Halvorn::PWCore::Platte& panel);

// In administrator mode after a load: hint 10009 when a DXF contour file's
// milling preview stored in the panel file differs from the one milled now;
// nothing otherwise.
void ShowAdministratorLoadHints(const Halvorn::PWCore::Platte& panel);
