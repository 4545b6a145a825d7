// What the three engraving dialogs (text, engraved shape, HPGL) share: the
// production controls with their labels and tool tips, and the question
// that picks their visibility rule.
#pragma once

class wxCheckBox;
class wxStaticText;
class wxWindow;

namespace Halvorn::PWCore {
class Element;
}

namespace EngravingControlId {
inline constexpr int MillAfterwards = 20320;
inline constexpr int ReverseSide = 10358;
} // namespace EngravingControlId

// "Nach der Oberflächenveredelung fräsen" (20320), unchecked, with its tool
// tip.
wxCheckBox* CreateMillAfterwardsBox(wxWindow* parent);
// "Auf der Rückseite &platzieren" (10358), unchecked, with its tool tip.
wxCheckBox* CreateReverseSideBox(wxWindow* parent);
// "Element nicht fertigen" with the dialog's own id, unchecked, with its
// tool tip.
wxCheckBox* CreateHelpElementBox(wxWindow* parent, int id);
// The label "Drucken / Auslegen:" of the engrave-mode choice.
wxStaticText* CreateEngraveModeLabel(wxWindow* parent);

// Whether the panel of the edited element has a coated material; false
// without element or panel, so that a disabled 20320 is hidden there.
bool EditedPanelHasCoating(const Halvorn::PWCore::Element* element);
