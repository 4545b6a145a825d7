// The base of every element dialog, and of the tool dialogs that edit a
// pseudo-element. A dialog never edits the element itself: it edits a work
// copy that lives in a private preview panel, moves values between its
// controls and the work copy through the element's named properties, driven
// by three static tables the derived dialog supplies (property-control,
// dependency, visibility), validates the work copy after every change, shows
// the most severe message in its message line, keeps OK disabled while that
// message blocks, and redraws its preview. On OK the work copy is stored
// back into the element.
//
// A derived dialog supplies its controls with the fixed ids of
// ElementDialogId, its tables, its element type, its help topic and, where
// it needs to, its own preview drawing. Its constructor calls Init, sets
// wxWS_EX_BLOCK_EVENTS, calls Create with the window name "dialogBox",
// builds its controls, sets the sizer's size hints and centres itself.
#pragma once

#include "dlgOther/Elements/EditElementGrids.h"

#include "Geometry/Point.h"
#include "Panel/Model/ElementMessage.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/dialog.h>

class DialogHost;
class wxDC;
class wxGrid;

namespace Halvorn::PWCore {
class Element;
class Platte;
class PropertyInfo;
} // namespace Halvorn::PWCore

// The fixed control ids the base looks for; a step whose control the
// dialog lacks is skipped.
namespace ElementDialogId {
inline constexpr int Preview = 5013;
inline constexpr int Ok = 5100;
inline constexpr int Cancel = 5101;
inline constexpr int Help = 5009;
inline constexpr int Unit = 20100;           // "Millimeter", "Zoll": the work element's unit system
inline constexpr int FirstUnitLabel = 20101; // 20101, 20102, ... up to the first missing id
inline constexpr int MessageLine = 20200;
inline constexpr int SizeLabel = 20220;
inline constexpr int Tool = 20300; // refreshed after every change while AutoTool is checked
inline constexpr int AutoTool = 20310;
inline constexpr int EdgeMachining = 20350;
inline constexpr int AllControls = 20000; // a dependency list that names every control
// The reference-point radio group: a property-control row whose id lies in
// 20400..20450 stands for the group.
inline constexpr int FirstRefPointRow = 20400;
inline constexpr int LastRefPointRow = 20450;
} // namespace ElementDialogId

// One row of a property-control table: the control and the property it
// shows. A table ends with a row of id -1.
struct PropertyControlRow {
    int id;
    const wchar_t* property;
};

// One row of a dependency table: the changed control, then the controls
// refreshed after it changed, up to -1 (20000 first: every control but the
// changed one); the rest of the row 0. A table ends with a row whose first
// int is -1.
struct DependencyRow {
    int ids[21];
};

// One row of a visibility table: a window, then its partners up to -1; the
// window is shown while at least one partner is enabled. A table ends with
// a row whose first int is -1.
struct VisibilityRow {
    int ids[11];
};

// The reference-point radio buttons and the values they stand for, in id
// order.
struct RefPointRadio {
    int id;
    std::int32_t value;
};
inline constexpr RefPointRadio RefPointRadios[] = {{20401, 1}, {20402, 4},  {20403, 2},  {20404, 0},
                                                   {20405, 3}, {20408, 10}, {20409, 20}, {20410, 15}};

class wxStaticText;

class wxKeyEvent;

class hvnEditElementDlg : public wxDialog {
public:
    // Thaws the parent when it is frozen, clears the preview panel's
    // modified flag, gives the current canvas the focus back when it had it
    // at creation, and releases the preview panel with the work copy.
    ~hvnEditElementDlg() override;

    // The work copy from the element, the controls filled from it, the
    // change events bound (once), the first validation shown, the dialog
    // fitted and the first control of the table focused. True.
    bool TransferDataToWindow() override;
    // Stores the work copy into the element and keeps the element's panel's
    // display switches in line with it (hints 10002 and 10004). True.
    bool TransferDataFromWindow() override;

    // A mouse event in the preview; nothing in the base.
    virtual void OnPreviewMouse(wxMouseEvent& event);
    // The element edited (not owned); set before the dialog is shown.
    virtual void SetElement(Halvorn::PWCore::Element* element);
    // CopyFrom between element and work copy while an element is set.
    virtual void LoadWorkCopy();
    virtual void StoreWorkCopy();
    // Paints the preview panel onto the context: the work element as the
    // document would show it.
    virtual void DrawPreview(wxDC& dc);
    // Applies the visibility table, relayouts when anything changed (with
    // room for a two-line message) and refits the preview.
    virtual void UpdateVisibility();
    // Validates the work copy with the edited element's panel's tool table
    // (none without that panel) and shows the result.
    virtual void ValidateWorkElement();
    // The change flow after control id changed (-1 all, -99 none): store,
    // preview, automatic tool, validation, size label, edge-machining button.
    virtual void OnValueChanged(int id);
    // Fills control id (-1 all) from its property, skipping exceptId (-1
    // none). controlsLoaded is false while it runs and true afterwards
    // (false for a dialog without table).
    virtual void PropertyToControl(int id, int exceptId);
    // Stores control id (-1 all) into its property; nothing while
    // controlsLoaded is false. A refused value reloads its control.
    virtual void ControlToProperty(int id);
    // Refreshes the controls the dependency table names for id.
    virtual void UpdateDependentControls(int id);
    // The grid controls of table-valued properties (EditElementGrids.cpp).
    virtual void PropertyToGrid(const GridDescriptor& descriptor);
    virtual void GridToProperty(const GridDescriptor& descriptor, bool currentCellOnly);
    virtual GridTable GetGridTable(const GridDescriptor& descriptor) const;
    // The least margin (pixels, both sides together) of the preview fit;
    // (0, 0) in the base.
    virtual wxPoint GetPreviewOrigin() const;
    // The element type the dialog edits; 0 in the base.
    virtual int GetElementType() const;
    // A ready work element for a dialog that edits a pseudo-element; none
    // in the base.
    virtual std::unique_ptr<Halvorn::PWCore::Element> CreateWorkElement();
    // The dialog's tables; none in the base.
    virtual const PropertyControlRow* GetPropertyControlTable() const;
    virtual const DependencyRow* GetDependencyTable() const;
    virtual const VisibilityRow* GetVisibilityTable() const;
    virtual const GridDescriptor* DoGetGridTables() const;
    // The help topic; empty in the base.
    virtual wxString GetHelpTopic() const;

    // Whether the user changed a value.
    bool IsModified() const { return modified; }
    Halvorn::PWCore::Element* GetElement() const { return element; }
    Halvorn::PWCore::Element* GetWorkElement() const { return workElement; }
    const std::shared_ptr<Halvorn::PWCore::Platte>& GetPreviewPanel() const { return previewPanel; }
    bool IsPreviewDrawable() const { return previewDrawable; }
    bool AreControlsLoaded() const { return controlsLoaded; }

    // Shows the most severe message in the message line in its severity's
    // colour (hidden without messages, its two lines of room kept); the
    // preview is drawn while that severity is at most 4, OK is enabled
    // unless it blocks.
    void ShowFirstMessage(Halvorn::PWCore::MessageList messages);
    // The unit combo's text into the unit labels 20101, 20102, ...
    void UpdateUnitLabels();
    // The preview panel's extents, a free contour's shape box included.
    void UpdatePreviewExtents();
    // Fits the preview panel's view to the preview window's client size.
    void FitPreview();

    // The handlers: every bound change event, the help button, the
    // edge-machining button, the mouse wheel, and the preview window's size
    // and paint.
    void OnControlChanged(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnEdgeMachining(wxCommandEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnPreviewSize(wxSizeEvent& event);
    void OnPreviewPaint(wxPaintEvent& event);

protected:
    // Without a dialogs' host: for the toolkit's class information only,
    // never shown.
    hvnEditElementDlg() { Init(); }
    // On the dialogs' host it is handed (which must outlive it), which it
    // reads the current panel, the main window and the help from and hands
    // on to the dialogs and controls it opens.
    explicit hvnEditElementDlg(DialogHost& host) : host_(&host) { Init(); }
    // Every member at its initial value; a preview panel is released.
    void Init();
    // The preview panel (with the current canvas's options and outline),
    // the wx dialog, the work element, and the parent frozen. False, with
    // no work element, when the wx dialog cannot be made.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position, const wxSize& size,
                long style, const wxString& name = "dialogBox");

    // The file chooser of the work element's property "File", opened in the
    // folder remembered in the slot; a file taken refills the file control
    // and its dependants, runs the change flow, sets the changed flag and
    // becomes the slot's folder. Nothing changes when nothing was taken.
    void ReadFileInto(int fileControl, int folderSlot);

    // The box in millimetres that the preview fit must contain besides the
    // elements; (0, 0)/(0, 0), which counts as none, until a free contour
    // sets it.
    Halvorn::Point<double, 0u> previewBoxMin;
    Halvorn::Point<double, 0u> previewBoxMax;
    Halvorn::PWCore::Element* element = nullptr;
    Halvorn::PWCore::Element* workElement = nullptr;
    std::shared_ptr<Halvorn::PWCore::Platte> previewPanel;
    std::vector<wxWindow*> categoryControls;
    bool eventsBound = false;
    bool controlsLoaded = false;
    bool unitLabelsFirstTime = true;
    bool previewDrawable = true;
    bool modified = false;
    bool refocusCanvas = false;
    // The main window, the parent of the boxes the dialog shows.
    wxWindow* mainFrame = nullptr;
    // The dialogs' host it was made on; null only for the class information.
    DialogHost* host_ = nullptr;

private:
    void BindControlEvents();
    // Enter on a list field or on the "-/+" buttons of a number field is
    // OK, as on the other fields.
    void OnCharHook(wxKeyEvent& event);
    void RefPointToRadios(const Halvorn::PWCore::PropertyInfo& property);
    void RadiosToRefPoint(Halvorn::PWCore::PropertyInfo& property);
    // The size label from the work element's box.
    void UpdateSizeLabel();
    // Once: the message line keeps a height of two lines, also while it is
    // hidden.
    void KeepMessageLineRoom(wxStaticText& line);

    bool parentFrozen_ = false;
    bool messageLineRoomKept_ = false;
    // A preview that raised an error is left blank; the error is logged
    // once per dialog.
    bool previewFailureLogged_ = false;

    wxDECLARE_ABSTRACT_CLASS(hvnEditElementDlg);
    wxDECLARE_EVENT_TABLE();
};
