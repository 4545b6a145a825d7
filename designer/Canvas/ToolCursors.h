// The mouse cursors of the canvas's tools: 39 slots, each an image of the
// resource archive ("Images/Cursor/<name>.png") with its hot spot. The main
// window loads them while it builds its controls and hands them to its
// canvases through their host.
#pragma once

#include <array>
#include <cstddef>

#include <wx/cursor.h>

struct GlobalSettingsRecord;

// One row of the cursor table: the slot's image name and its hot spot in
// pixels from the image's top-left corner.
struct ToolCursorRow {
    const char* image;
    int hotSpotX;
    int hotSpotY;
};

inline constexpr std::size_t ToolCursorCount = 39;

// The table in slot order: slot 0 "CopyNormal" to slot 38 "RulerWire".
const std::array<ToolCursorRow, ToolCursorCount>& ToolCursorTable();

class ToolCursors {
public:
    // Loads every slot from its image with its hot spot; a missing image
    // gives a cursor of the missing-image picture, never an empty slot. The
    // images come from the resource archive of the record's data folder.
    explicit ToolCursors(const GlobalSettingsRecord& settings);

    // The cursor of the slot; null for a slot out of range.
    const wxCursor* Get(std::size_t slot) const;

private:
    std::array<wxCursor, ToolCursorCount> cursors_;
};
