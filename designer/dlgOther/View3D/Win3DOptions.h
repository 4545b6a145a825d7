// How the 3D windows draw: two background colours, the background gradient,
// the anti-aliasing level and the camera projection. The program's context
// holds the record every new 3D window starts from, read from the settings
// group "/DisplayOptions3D/" at start-up and written back by the options
// dialogs, and hands it to the main window, which hands it on to the 3D
// windows and the options dialog.
#pragma once

#include <cstdint>

class wxConfigBase;

namespace Halvorn::PWCore {

struct Win3DOptions {
    std::uint32_t windowFGColor; // packed RGBA (red in bits 0-7): the background or the gradient's first colour
    std::uint32_t windowBGColor; // the gradient's second colour
    std::int32_t windowGradient; // 0 none, 1-8 the gradient methods
    std::int32_t antiAlias3D;    // multisample anti-aliasing samples, 0 off
    std::int32_t projectionMode; // 0 orthographic, 1 perspective

    // Brings the three enumerated fields into range: an odd anti-aliasing
    // becomes 2, one above 8 (compared unsigned, so any negative one too) 8;
    // a projection above 1 (unsigned) 0; a gradient above 8 (unsigned) 5.
    // The colours stay.
    void Validate();

    friend bool operator==(const Win3DOptions&, const Win3DOptions&) = default;
};

// The built-in defaults: (123, 142, 164), (38, 38, 38), gradient 5, 4
// samples, orthographic.
extern const Win3DOptions DefaultWin3DOptions;

// Reads the integer entries "WindowFGColor", "WindowBGColor",
// "WindowGradient", "AntiAlias3D" and "ProjectionMode" of the group into the
// record from the program's settings store; a missing entry (or no store:
// null) leaves its field as it is. No range check: a stored 3 is used as 3.
void LoadDisplayOptions3D(const wxConfigBase* store, Win3DOptions& options);

// Writes the five fields of the record (colours as signed 32-bit integers)
// into the program's settings store, then validates the record in memory;
// the entries keep the values from before the validation. Without a store
// (null) only the validation.
void SaveDisplayOptions3D(wxConfigBase* store, Win3DOptions& options);

} // namespace Halvorn::PWCore
