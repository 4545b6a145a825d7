// The dialog of an edge machining (element type 60): the shape and depth of
// the front and the rear edge and, for a pocket with an island or a free
// contour with holes, whether the inner contours stay unmachined, beside a
// dimensioned profile of the edge. It is opened from another element
// dialog's "Kantenbearbeitung >>>" button on the edge machining of that
// dialog's work copy, never from the canvas; its own work copy is an edge
// machining without owner that takes the edited one's owner when it is
// loaded.
#pragma once

#include "dlgOther/Elements/EditElementDlg.h"

class hvnPreviewPanel;

namespace BevelDialogId {
inline constexpr int FrontDepth = 10000;
inline constexpr int RearShape = 10002;
inline constexpr int RearDepth = 10003;
inline constexpr int FrontShape = 10013;
inline constexpr int OuterContourOnly = 10300;
} // namespace BevelDialogId

class hvnEditBevelDlg : public hvnEditElementDlg {
public:
    // Members and Init only; Create does the rest.
    hvnEditBevelDlg();
    // On the dialogs' host it is handed (which must outlive it).
    hvnEditBevelDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                    const wxSize& size, long style);
    // The base's Create, the controls, the size hints, centred. True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position, const wxSize& size,
                long style);
    void CreateControls();

    // The profile of the work copy (BevelPreview.h); nothing in a window of
    // 4 pixels or less either way.
    void DrawPreview(wxDC& dc) override;
    // A new edge machining of the preview panel without owner or source.
    std::unique_ptr<Halvorn::PWCore::Element> CreateWorkElement() override;
    const PropertyControlRow* GetPropertyControlTable() const override;
    const DependencyRow* GetDependencyTable() const override;
    const VisibilityRow* GetVisibilityTable() const override;
    // "plw_Elements_MainPlate_EdgeProcessing" when the edited edge
    // machining's owner is the panel outline, else
    // "plw_Elements_Milling_BevelCurve".
    wxString GetHelpTopic() const override;

private:
    void Init();

    hvnPreviewPanel* previewWindow = nullptr;

    wxDECLARE_DYNAMIC_CLASS(hvnEditBevelDlg);
};
