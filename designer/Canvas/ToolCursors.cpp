/*
 * Builds the canvas's tool cursors from a fixed table that links each slot number to an image and
 * a hot spot. The constructor loads all slots at once, and Get then hands out pointers into the
 * object, which must therefore outlive their use.
 */
#include "Canvas/ToolCursors.h"

#include "dlgOther/Common/ResourceBitmaps.h"

#include <wx/image.h>

const std::array<ToolCursorRow, ToolCursorCount>& ToolCursorTable()
{
    // The position in the table is the slot number, so a row put in the middle shifts the slots
    // after it. From slot 3 on, the Normal image has the odd slot and its Wire image the next even
    // one. Too few rows would still compile and leave null names at the end.
    static const std::array<ToolCursorRow, ToolCursorCount> table{{
        {"CopyNormal", 8, 2},    {"CopyWire", 2, 1},          {"SelectWire", 2, 1},      {"ZoomNormal", 12, 12},
        {"ZoomWire", 14, 14},    {"OriginNormal", 15, 15},    {"OriginWire", 5, 5},      {"HoleNormal", 11, 11},
        {"HoleWire", 11, 11},    {"RectHoleNormal", 11, 11},  {"RectHoleWire", 11, 11},  {"DHoleNormal", 11, 11},
        {"DHoleWire", 11, 11},   {"SlotCircleNormal", 11, 9}, {"SlotCircleWire", 11, 9}, {"PlaneNormal", 11, 11},
        {"PlaneWire", 11, 11},   {"DXFNormal", 11, 11},       {"DXFWire", 11, 11},       {"DummyNormal", 11, 11},
        {"DummyWire", 11, 11},   {"TextNormal", 11, 11},      {"TextWire", 11, 11},      {"HPGLNormal", 11, 11},
        {"HPGLWire", 11, 11},    {"LineNormal", 11, 11},      {"LineWire", 11, 11},      {"EllipseNormal", 11, 11},
        {"EllipseWire", 11, 11}, {"RectNormal", 11, 11},      {"RectWire", 11, 11},      {"BoltNormal", 11, 11},
        {"BoltWire", 11, 11},    {"MacroNormal", 11, 11},     {"MacroWire", 11, 11},     {"PrintNormal", 11, 11},
        {"PrintWire", 11, 11},   {"RulerNormal", 11, 11},     {"RulerWire", 11, 11},
    }};
    return table;
}

ToolCursors::ToolCursors(const GlobalSettingsRecord& settings)
{
    const auto& table = ToolCursorTable();
    for (std::size_t slot = 0; slot < ToolCursorCount; ++slot) {
        const ToolCursorRow& row = table[slot];
        wxImage image = LoadResourceBitmap(settings, wxString("Images/Cursor/") + row.image + ".png").ConvertToImage();
        // wxCursor reads the hot spot from these options while it is constructed, so they must be
        // set before that.
        image.SetOption("HotSpotX", wxString::Format("%d", row.hotSpotX));
        image.SetOption("HotSpotY", wxString::Format("%d", row.hotSpotY));
        cursors_[slot] = wxCursor(image);
    }
}

const wxCursor* ToolCursors::Get(std::size_t slot) const
{
    return slot < ToolCursorCount ? &cursors_[slot] : nullptr;
}
