// The hints the canvas shows once it has loaded a panel file.
#pragma once

namespace Halvorn::PWCore {
class Platte;
}

// Hint 10005 when the loading recalculated the text height and line
// distance of older text engravings (the panel looks as it did); nothing
// otherwise.
void ShowLoadHints(const Halvorn::PWCore::Platte& panel);
