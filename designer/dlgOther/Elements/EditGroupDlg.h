// The dialog of an element group (element type 1): its rotation angle and
// its reference point, one of the corners or the centre of the group's box
// or the reference point of one member. The member is picked with a left
// click in the preview (the first member in member order under the
// pointer) or stepped to with "<< &Voheriges" and "&Nächstes >>", and is
// framed red in the preview. A dialog deriving from this one that builds
// its own controls sets the own-controls-suppressed flag before Create and
// stores its preview panel and both step buttons in the members here.
#pragma once

#include "dlgOther/Elements/EditElementDlg.h"

class hvnPreviewPanel;
class wxButton;
class wxSpinCtrlDbl;

namespace Halvorn::PWCore {
class Group;
}

namespace GroupDialogId {
inline constexpr int Angle = 10218;
inline constexpr int Previous = 10093;
inline constexpr int Next = 10094;
inline constexpr int RefPoint = 20401;
inline constexpr int MemberReference = 20409;
} // namespace GroupDialogId

class hvnEditGroupDlg : public hvnEditElementDlg {
public:
    // Init only; Create does the rest.
    hvnEditGroupDlg();
    // On the dialogs' host it is handed (which must outlive it).
    hvnEditGroupDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                    const wxSize& size, long style);
    // The base's Create, the controls unless a derived dialog builds its
    // own, the size hints, centred. True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position, const wxSize& size,
                long style);
    void CreateControls();

    // A left press on a member (the first in member order whose hit test
    // holds the point) makes it the reference member and sets the changed
    // flag; the preview is repainted after any left press.
    void OnPreviewMouse(wxMouseEvent& event) override;
    // The work group into the edited group, which is then updated.
    void StoreWorkCopy() override;
    // The base's preview with the reference member framed red while the
    // reference point is that of a member.
    void DrawPreview(wxDC& dc) override;
    // The base's change flow, then the step buttons enabled by the
    // reference member's place in the member list.
    void OnValueChanged(int id) override;
    int GetElementType() const override { return 1; }
    const PropertyControlRow* GetPropertyControlTable() const override;
    wxString GetHelpTopic() const override { return "plw_Tools_Assistance_GroupsMacros"; }

    // The step buttons: the member before or after the reference member,
    // not wrapping; nothing unless the reference point is a member's.
    void OnPreviousMember(wxCommandEvent& event);
    void OnNextMember(wxCommandEvent& event);
    // After the base stored the radio group: the stored member applied
    // again.
    void OnMemberReference(wxCommandEvent& event);

    // The frame around the reference member in preview pixels (normalised);
    // empty while the reference point is no member's or the group has no
    // such member.
    wxRect GetReferenceFrame() const;

protected:
    // Init only, on the dialogs' host it is handed (which must outlive it),
    // for a derived dialog that creates the window itself.
    explicit hvnEditGroupDlg(DialogHost& host) : hvnEditElementDlg(host) {}
    // Set by a derived dialog before Create: its own controls replace the
    // group dialog's.
    bool ownControlsSuppressed = false;
    hvnPreviewPanel* previewWindow = nullptr;
    wxSpinCtrlDbl* angleControl = nullptr;
    wxButton* previousButton = nullptr;
    wxButton* nextButton = nullptr;

private:
    Halvorn::PWCore::Group* WorkGroup() const;
    // Makes the member with the index the reference member and runs the
    // change flow as a user's change.
    void ChooseMember(std::int32_t index);

    wxDECLARE_DYNAMIC_CLASS(hvnEditGroupDlg);
    wxDECLARE_EVENT_TABLE();
};
