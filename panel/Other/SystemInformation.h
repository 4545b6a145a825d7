// A short description of the computer: operating system, version, processor
// platform and count, screen size and pixel density. The web-shop client
// sends it with account creation and login, the panel file stores it.
#pragma once

#include <wx/string.h>

// The seven texts, named as the form fields under which they are sent.
struct SystemDescription {
    wxString os;          // the kernel's name, "Linux"
    wxString osVersion;   // the kernel's release
    wxString osPlattform; // "amd64" for x86-64, "i386" for 32-bit x86, else the machine name
    wxString cpuCore;     // the number of logical processors
    wxString graResX;     // screen width in pixels; empty without a graphical user interface
    wxString graResY;     // screen height in pixels; empty without a graphical user interface
    wxString graPpi;      // pixels per inch; "-1" when the screen's size is unknown
};

// The description of this process's computer, computed at the first call
// (from any thread; concurrent first calls wait for one filling) and returned
// unchanged afterwards. The screen fields are filled when the application
// object runs a graphical user interface.
const SystemDescription& GetOsDescription();

// The pixel density of a screen of w x h pixels and wmm x hmm millimetres:
// the mean of the horizontal and vertical pixels per millimetre times 25.4,
// rounded down; "-1" when a millimetre size is not positive or the result is
// not finite.
wxString PixelDensityText(int w, int h, int wmm, int hmm);
