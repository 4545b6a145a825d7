// The align and distribute dialog: the wanted modes of aligning the
// selection along a common edge, centre line or reference point and of
// spreading it at equal steps, on its option memory TAlignElement. It only
// collects the values (the panel's AlignMode and AlignReference codes); the
// canvas has the panel carry them out.
#pragma once

#include "dlgOther/Elements/EditElementDlg.h"

class wxPanel;
class wxRadioBox;

namespace AlignDialogId {
inline constexpr int AlignHLeft = 10000;
inline constexpr int AlignHCenter = 10001;
inline constexpr int AlignHRight = 10002;
inline constexpr int AlignHRef = 10004;
inline constexpr int AlignVTop = 10005;
inline constexpr int AlignVCenter = 10006;
inline constexpr int AlignVBottom = 10007;
inline constexpr int AlignVRef = 10009;
inline constexpr int AlignRef = 10010;
inline constexpr int DistributePanel = 10105;
inline constexpr int DistHLeft = 10106;
inline constexpr int DistHCenter = 10107;
inline constexpr int DistHRight = 10108;
inline constexpr int DistHWidth = 10109;
inline constexpr int DistHRef = 10110;
inline constexpr int DistVTop = 10111;
inline constexpr int DistVCenter = 10112;
inline constexpr int DistVBottom = 10113;
inline constexpr int DistVHeight = 10114;
inline constexpr int DistVRef = 10115;
inline constexpr int DistRef = 10116;
} // namespace AlignDialogId

class hvnAlignDistributeDlg : public hvnEditElementDlg {
public:
    // Members only; Create does the rest.
    hvnAlignDistributeDlg();
    // On the dialogs' host it is handed (which must outlive it).
    hvnAlignDistributeDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                          const wxSize& size, long style);
    // The base's Create, the controls, the least size of the contents,
    // centred. True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    // A new option memory in its state on creation.
    std::unique_ptr<Halvorn::PWCore::Element> CreateWorkElement() override;
    // The 18 mode boxes, then AlignRef and DistRef.
    const PropertyControlRow* GetPropertyControlTable() const override;
    // Every mode box reloads every other control.
    const DependencyRow* GetDependencyTable() const override;
    wxString GetHelpTopic() const override { return "plw_Tools_Actions_Changing"; }
    // The base's loading; "Ausrichten an" stays disabled without the
    // distribute section.
    void PropertyToControl(int id, int exceptId) override;

    // Shows the align values and, when all three distribution values are
    // given, the distribute section; without them that section is hidden,
    // "Ausrichten an" disabled and the alignment reference the panel. On OK
    // the values are written back (the reference too) and the answer is
    // true; otherwise nothing is written and it is false.
    bool AskAlignDistribute(int& alignH, int& alignV, int& alignRef, int* distH = nullptr, int* distV = nullptr,
                            int* distRef = nullptr);

private:
    wxRadioBox* alignReference_ = nullptr;
    wxPanel* distributePanel_ = nullptr;
    bool distribute_ = true;

    wxDECLARE_DYNAMIC_CLASS(hvnAlignDistributeDlg);
};
