// The mouse cursors of the canvas's tools: 39 slots, each an image of the
// resource archive ("Images/Cursor/<name>.png") with its hot spot, made
// once while the main window builds its controls.
#pragma once

#include <array>
#include <cstddef>

#include <wx/cursor.h>

// One row of the cursor table: the slot's image name and its hot spot in
// pixels from the image's top-left corner.
struct GlobalSettingsRecord;

struct ToolCursorRow {
    const char* image;
    int hotSpotX;
    int hotSpotY;
};

inline constexpr std::size_t ToolCursorCount = 39;

// The table in slot order: slot 0 "CopyNormal" to slot 38 "RulerWire".
const std::array<ToolCursorRow, ToolCursorCount>& ToolCursorTable();

// Loads every slot from its image with its hot spot; a missing image gives
// a cursor of the missing-image picture, never an empty slot. The images
// come from the resource archive of the record's data folder.
void LoadToolCursors(const GlobalSettingsRecord& settings);

// Deletes the cursors of every slot.
void FreeToolCursors();

// The cursor of the slot; the toolkit's standard arrow for a slot out of
// range or not loaded.
const wxCursor& ToolCursor(std::size_t slot);

// Whether the slot holds a cursor.
bool HasToolCursor(std::size_t slot);
