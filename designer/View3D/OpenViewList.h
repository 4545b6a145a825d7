// The open 3D views of one owner: the design program's context keeps one,
// hands it to its main window, which opens its 3D views into it, and each
// view knows the list it is in.
#pragma once

#include <list>
#include <memory>

namespace Halvorn::PWCore {

class Display3DWin;

// One open view and its owner.
struct OpenView {
    Display3DWin* view;
    std::shared_ptr<Display3DWin> owner;
};

// The open views in the order of opening; a view's position (1 to 5) names
// the window state it saves ("3D-<position>"). GUI thread only.
using OpenViewList = std::list<OpenView>;

} // namespace Halvorn::PWCore
