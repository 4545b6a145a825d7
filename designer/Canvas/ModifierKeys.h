// The modifier keys Shift, Ctrl and Alt as the canvas's key handlers and
// mouse events last saw them: a key released while another window had the
// focus never reaches the canvas, so the canvas keeps its own view of them.
#pragma once

class ModifierKeys {
public:
    bool IsShiftHeld() const { return shift_; }
    bool IsCtrlHeld() const { return ctrl_; }
    bool IsAltHeld() const { return alt_; }

    // The key (WXK_SHIFT, WXK_CONTROL or WXK_ALT) pressed or released:
    // whether its flag changed. Other keys change nothing.
    bool Press(int key) { return Set(key, true); }
    bool Release(int key) { return Set(key, false); }
    // Ctrl and Shift as a mouse event gives them; Alt stays.
    void Follow(bool ctrl, bool shift);
    // Ctrl and Alt cleared: the canvas lost the focus, where their release
    // goes elsewhere. Shift stays.
    void LoseCtrlAndAlt();

private:
    bool Set(int key, bool held);

    bool shift_ = false;
    bool ctrl_ = false;
    bool alt_ = false;
};
