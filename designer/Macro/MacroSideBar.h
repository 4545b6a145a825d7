// The macro side bar of the main window (pane "Makroelemente"): above, the
// tree of every open macro library with its tool bar (edit, delete, add a
// category), below, the preview of the selected macro element. From here
// the user edits, renames, adds and deletes categories and macro elements,
// imports old macro container files (".pwm") and drags macro elements onto
// the canvas of the current document.
#pragma once

#include "Macro/MacroPlacementCanvas.h"
#include "Macro/SelectedMacro.h"

#include <cstdint>
#include <memory>

#include <wx/splitter.h>
#include <wx/treectrl.h>

class DialogHost;
struct GlobalSettingsRecord;
class MacroDatabase;
class MacroFileList;
class hvnMacroItemData;
class hvnMacroPreviewPanel;
class wxMenu;
class wxStaticText;

namespace MacroSideBarId {
inline constexpr int TreePanel = 10190;
inline constexpr int ToolBar = 10247;
inline constexpr int ToolEdit = 10248;
inline constexpr int ToolDelete = 10249;
inline constexpr int ToolAdd = 10250;
inline constexpr int PreviewContainer = 10226;
inline constexpr int Preview = 10000;
} // namespace MacroSideBarId

class hvnSdbMacros : public wxSplitterWindow {
public:
    hvnSdbMacros() = default;
    // The splitter ("splitter") with its controls; the tree filled from the
    // list of macro databases, which it shares (its owner's, the main
    // window's). The program's settings record (which must outlive it)
    // gives the administrator mode, the data folder and the preview's
    // documents; its category dialogs are handed the dialogs' host (which
    // must outlive it too). Its macro elements are dragged onto the canvas
    // the finder gives.
    hvnSdbMacros(const GlobalSettingsRecord& settings, std::shared_ptr<MacroFileList> macroFiles, DialogHost& dialogs,
                 PlacementCanvasFinder placementCanvas, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                 const wxSize& size, long style);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    // Deletes the two popup menus.
    ~hvnSdbMacros() override;
    void CreateControls();

    wxTreeCtrl* GetTree() const { return tree_; }
    hvnMacroPreviewPanel* GetPreview() const { return preview_; }
    // Gives the side bar and its preview their main window.
    void SetMainWindow(wxWindow* mainWindow);
    // The main window the side bar works for; null until it is set.
    wxWindow* GetMainWindow() const { return mainWindow_; }
    // The canvas a macro element is dragged onto, as the finder the side bar
    // was made with gives it; null without finder or canvas.
    MacroPlacementCanvas* PlacementCanvas() const { return placementCanvas_ ? placementCanvas_() : nullptr; }
    // The macro element last shown in the preview, which the canvas's macro
    // tool inserts.
    SelectedMacroRecord& SelectedMacro() { return selectedMacro_; }

    wxMenu* GetCategoryMenu() const { return categoryMenu_; }
    wxMenu* GetMacroElementMenu() const { return elementMenu_; }

    // Rebuilds the database's subtree as the last one below the root, its
    // expanded categories expanded again; the selection is not restored.
    void RefreshDatabase(MacroDatabase& database);
    // Depth first from the start item: the first item whose data has the
    // id, database and kind of the data; an invalid item when none has.
    wxTreeItemId FindItem(const wxTreeItemId& start, const hvnMacroItemData& data) const;
    // Whether the item can be changed: it has data of a writable database.
    // A read-only one is reported with report.
    bool CheckItemChangeable(const hvnMacroItemData* data, bool report) const;
    // Asks, then deletes the item's category (with everything in it) or
    // macro element; a database's top category is refused.
    void DeleteItem(const wxTreeItemId& item);
    // The whole tree filled again from its list of macro databases; empty
    // without list.
    void FillWholeTree();

    // The drag of a macro element onto the canvas (MacroSideBarDrag.cpp):
    // begun in the preview, fed with the pointer position in a window's
    // client coordinates, ended; the pointer entering and leaving the tree
    // or the preview.
    void BeginPreviewDrag();
    void DragMotion(wxWindow& source, const wxPoint& position);
    void EndDrag();
    void PointerEntered();
    void PointerLeft();
    bool IsDragging() const { return dragging_; }
    bool IsPointerOutside() const { return pointerOutside_; }
    bool IsOverCanvas() const { return overCanvas_; }

    void OnEditItem(wxCommandEvent& event);
    void OnNewCategory(wxCommandEvent& event);
    void OnDeleteSelection(wxCommandEvent& event);
    void OnImportOldMacroFile(wxCommandEvent& event);
    void OnSbmTreCategoriesSelChanged(wxTreeEvent& event);
    void OnSbmTreCategoriesBeginDrag(wxTreeEvent& event);
    void OnSbmTreCategoriesEndDrag(wxTreeEvent& event);
    void OnSbmTreCategoriesBeginLabelEdit(wxTreeEvent& event);
    void OnSbmTreCategoriesEndLabelEdit(wxTreeEvent& event);
    void OnSbmTreCategoriesItemMenu(wxTreeEvent& event);
    void OnTreeMotion(wxMouseEvent& event);
    void OnTreeEnterWindow(wxMouseEvent& event);
    void OnTreeLeaveWindow(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

private:
    // The data of the tree's selection; null without selection or data.
    hvnMacroItemData* SelectedData() const;
    // Refreshes the database and selects the item of the data again.
    void RefreshAndSelect(const hvnMacroItemData& data);
    void UpdateDragCursor();
    // The standard library reopened writable (F12).
    void MakeStandardLibraryWritable();

    wxSplitterWindow* upper_ = nullptr;
    wxTreeCtrl* tree_ = nullptr;
    wxStaticText* previewCaption_ = nullptr;
    hvnMacroPreviewPanel* preview_ = nullptr;
    bool dragging_ = false;
    bool pointerOutside_ = false;
    bool overCanvas_ = false;
    wxTreeItemId draggedItem_;
    wxMenu* categoryMenu_ = nullptr;
    wxMenu* elementMenu_ = nullptr;
    wxWindow* mainWindow_ = nullptr;
    // The program's record; null only while the window is made in two steps.
    const GlobalSettingsRecord* settings_ = nullptr;
    DialogHost* dialogs_ = nullptr;
    // Empty only while the window is made in two steps.
    PlacementCanvasFinder placementCanvas_;
    // The list of macro databases it shows; null only while the window is
    // made in two steps.
    std::shared_ptr<MacroFileList> macroFiles_;
    SelectedMacroRecord selectedMacro_;

    wxDECLARE_DYNAMIC_CLASS(hvnSdbMacros);
    wxDECLARE_EVENT_TABLE();
};

// The macro side bar inside the top-level window of the given one (the main
// window holds one); null without one.
hvnSdbMacros* MacroSideBarOf(wxWindow* window);
