// The main window's status bar: five fields, from left to right the
// pointer position on the panel, the display unit, the extent of the
// current drag, the grid and a hint, which a label in the hint field shows
// in its colour. The unit and grid fields are drop-down buttons: each has
// an arrow, is raised while the pointer is over it and opens its menu when
// clicked (the units menu goes on to the main window's commands, the grid
// menu sets the current panel's grid). Until a refresh with a document the
// bar is inactive: nothing is raised and clicks open nothing.
#pragma once

#include <functional>

#include <wx/bitmap.h>
#include <wx/statusbr.h>

class MainFrame;
class wxMenu;
class wxStaticText;

namespace Halvorn::PWCore {
struct PanelSettings;
}

class StatusBar : public wxStatusBar {
public:
    enum Field {
        PositionField = 0,
        UnitField = 1,
        ExtentField = 2,
        GridField = 3,
        HintField = 4,
    };
    // The window ids of the arrows of the grid and the unit field.
    static constexpr int GridArrowId = 10500;
    static constexpr int UnitArrowId = 10501;
    // The grid menu's ids: the nine presets, "Benutzer..." and "Aus".
    static constexpr int GridPresetFirst = 20000;
    static constexpr int GridUser = 20009;
    static constexpr int GridOff = 20010;

    // The bar of the main window, named "statusBar", with its five fields
    // sized from their widest texts and the arrow; the hint field takes the
    // rest. "Benutzer..." opens the window's options, and every grid choice
    // refreshes its command states.
    StatusBar(MainFrame& frame, wxWindowID id);
    ~StatusBar() override;

    // With the document's view options: active again, field 3 "Gitter: "
    // and the label of the grid entry that matches (ShownGridEntry: a preset
    // by its spacing alone when both spacings are equal and both offsets 0,
    // "Aus" when the grid is off, else "Benutzer..."), the preset checked
    // when it is one, and field 1 "mm" or " \"". With null: inactive, field
    // 3 "Gitter: " alone, field 1 empty. The check marks of "Benutzer...",
    // "Aus" and the units menu are their actions', which the command state
    // refresh sets.
    void UpdateGridAndUnit(const Halvorn::PWCore::PanelSettings* settings);

    // Raises field 1 or 3 and lowers every other one; any other index
    // lowers all.
    void HighlightField(int field);
    // 1, 3 or -1.
    int GetHighlightedField() const { return highlighted_; }
    bool IsInactive() const { return inactive_; }

    // The grid menu's command on the current canvas's panel: a preset sets
    // both spacings, zero offsets and the grid on; "Aus" toggles the grid;
    // "Benutzer..." runs the main window's options command. Nothing without
    // a current canvas; else the command states are refreshed.
    void ApplyGridCommand(int id);

    // Pops up the menu of the field (1 or 3) at its top-left corner, as a
    // click into it does; nothing while inactive or for another field.
    void ClickField(int field);

    // What ClickField does with the field's menu: the toolkit's popup of
    // the menu on the bar at the point, unless another one is set.
    using MenuOpener = std::function<void(StatusBar& bar, wxMenu& menu, const wxPoint& where)>;
    // Makes the opener this bar's (the tests see so which menu opens); an
    // empty one puts the toolkit's popup back.
    void SetMenuOpener(MenuOpener opener);

    // Shows the hint in the colour, in the hint field, ending in an ellipsis
    // where the field is too narrow for it (the whole hint the label's tip;
    // an empty text none).
    void ShowHint(const wxString& text, const wxColour& colour);
    // The label of the hint field.
    wxStaticText* GetHintLabel() const { return hint_; }
    wxMenu* GetGridMenu() const { return gridMenu_; }
    wxMenu* GetUnitsMenu() const { return unitsMenu_; }

private:
    void OnMouseMotion(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);
    void OnArrowEnter(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnGridMenu(wxCommandEvent& event);
    void CreateGridMenu();
    void PlaceArrows();
    // Fits the hint's label into the hint field.
    void PlaceHint();
    // The hit test of a motion or click of the bar or an arrow.
    void HitTest(wxMouseEvent& event);

    MainFrame& frame_;
    int hintPosition_ = 0;
    wxStaticText* hint_ = nullptr;
    wxMenu* unitsMenu_ = nullptr;
    wxMenu* gridMenu_ = nullptr;
    bool pointerOnArrow_ = false;
    bool inactive_ = true;
    wxBitmap arrow_;
    int highlighted_ = -1;
    MenuOpener opener_;
};
