// The plain keys of the main window's menus: the items whose accelerator has
// neither Ctrl nor Alt, which a script editor needs for itself while it has
// the keyboard focus. Their labels show the keys or not, and a canvas that
// gets such a key carries it out as the item would.
#pragma once

#include <vector>

#include <wx/string.h>

class MainFrame;
struct MenuEntry;

// A menu item whose accelerator has neither Ctrl nor Alt.
struct PlainKeyShortcut {
    int id = 0;
    wxString label;      // as in the menu, with mnemonic and accelerator
    wxString plainLabel; // mnemonic and accelerator stripped
    int flags = 0;       // the accelerator's modifiers (wxACCEL_SHIFT at most)
    int keyCode = 0;
    int kind = 0; // the item's wxItemKind
};

class MenuKeys {
public:
    // The keys of the frame's menu bar; the items' check conditions read the
    // frame's command state.
    explicit MenuKeys(MainFrame& frame) : frame_(frame) {}

    // Fills the list from the actions of the menu bar's layout, depth first,
    // then of the administrator items; an item the menu bar does not hold is
    // left out.
    void Collect();
    const std::vector<PlainKeyShortcut>& Shortcuts() const { return shortcuts_; }
    // Labels the items with (true) or without their accelerators; false,
    // changing nothing, when the labels are so and the keys are wanted so
    // already.
    bool SetLabels(bool withKeys);
    // Whether the labels show the accelerators.
    bool LabelsWithKeys() const { return labelsWithKeys_; }
    // Whether the keys are wanted: true while no script editor has the
    // keyboard focus.
    void SetWanted(bool wanted) { wanted_ = wanted; }
    bool Wanted() const { return wanted_; }
    // Carries out the plain key (letters in either case) as its menu item
    // would: a check item turned over from its condition, a radio item
    // chosen; whether it was a plain key of an item that is there and
    // enabled.
    bool Run(int keyCode, int flags);

private:
    // The plain-key items of the rows, depth first.
    void CollectRows(const std::vector<MenuEntry>& rows);

    MainFrame& frame_;
    std::vector<PlainKeyShortcut> shortcuts_;
    bool labelsWithKeys_ = true;
    bool wanted_ = false;
};
