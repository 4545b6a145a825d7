// How the 3D windows draw: two background colours, the background gradient,
// the anti-aliasing level and the camera projection. One program-wide
// record, which every new 3D window starts from, read from the settings
// group "/DisplayOptions3D/" at start-up.
#pragma once

#include <cstdint>

struct Win3DOptions {
    std::uint32_t windowFGColor; // packed RGBA (red in bits 0-7): the background or the gradient's first colour
    std::uint32_t windowBGColor; // the gradient's second colour
    std::int32_t windowGradient; // 0 none, 1-8 the gradient methods
    std::int32_t antiAlias3D;    // multisample anti-aliasing samples, 0 off
    std::int32_t projectionMode; // 0 orthographic, 1 perspective
};

// The built-in defaults: (123, 142, 164), (38, 38, 38), gradient 5, 4
// samples, orthographic.
extern const Win3DOptions DefaultWin3DOptions;

// The program-wide record; DefaultWin3DOptions until LoadDisplayOptions3D.
extern Win3DOptions GlobalWin3DOptions;

// Reads the integer entries "WindowFGColor", "WindowBGColor",
// "WindowGradient", "AntiAlias3D" and "ProjectionMode" of the group into
// GlobalWin3DOptions; a missing entry (or no settings store) leaves its
// field as it is. No range check.
void LoadDisplayOptions3D();
