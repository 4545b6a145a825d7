// The origin tool: a click, a typed position or a keypad digit moves the
// panel's origin, and the selection tool follows.
#pragma once

#include "Canvas/MouseTool.h"

class hvnCanvasPlatte;

class OriginSettingTool : public MouseTool {
public:
    explicit OriginSettingTool(hvnCanvasPlatte& canvas) : canvas_(canvas) {}

    // Without a caught snap point while the capture needs one the refusal;
    // relative to a caught snap point the coordinate entry from it; else
    // the origin at the caught (else the grid-snapped) point, then the
    // selection tool.
    void Press(const wxMouseEvent& event) override;
    // The coordinate dialog, which shows absolute positions, from the point
    // (else the origin); on OK the origin there, then the selection tool.
    void PlaceAt(const Halvorn::Point<long, 3u>* point) override;
    // The origin at the digit's point of the outline's size box (1 lower
    // left, 5 the centre, 9 upper right), then the selection tool; nothing
    // without an outline. Always taken.
    bool TakeKeypadDigit(int digit) override;
    // "Neuen Nullpunkt festlegen (M: Manuell, Ziffer Zehnerblock:
    // entsprechende Ecke)".
    wxString Hint() const override;

private:
    hvnCanvasPlatte& canvas_;
};
