// What the script manager keeps of its size and place from one window to
// the next: the sizes its view switch comes back to and the size and place
// of the window last closed. A script session holds one for the managers
// it serves; all zero (nothing kept) until a manager writes it.
#pragma once

#include <cstdint>

#include <wx/gdicmn.h>

struct ScriptingFrameSizes {
    // The full view's outer size, the tree pane's size and the sash, kept
    // when a manager switches to the compact view; the full view comes
    // back at them.
    struct View {
        std::int32_t frameWidth = 0;
        std::int32_t frameHeight = 0;
        std::int32_t leftWidth = 0;
        std::int32_t leftHeight = 0;
        std::int32_t sash = 0;
    };
    // The outer size and place of the manager last closed (neither
    // maximised nor minimised) and whether it showed the full view: the
    // next one opens with them. A width of 0: none closed yet.
    struct Closed {
        wxSize size;
        bool full = false;
        wxPoint place;
    };

    View view;
    Closed closed;
};
