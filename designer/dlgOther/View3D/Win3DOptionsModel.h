// The logic of the 3D display options window: the record being edited, the
// three lists of its choices, and what each user action changes. It reaches
// the window's controls only through the window's item operations by id,
// and ends every change by handing the current values to the window.
#pragma once

#include "dlgOther/Common/AbstractWindow.h"
#include "dlgOther/View3D/Win3DOptions.h"

#include <vector>

namespace Halvorn::PWCore {

// One entry of a choice: the number stored in the record and its label.
struct OptionChoice {
    int value;
    wxString label;
};

// The ids of the options window's controls.
namespace Options3DId {
inline constexpr int Colour1 = 18113;
inline constexpr int Swap = 18115;
inline constexpr int Colour2 = 18116;
inline constexpr int NoGradient = 18117;
inline constexpr int Gradient = 18118;
inline constexpr int AntiAlias = 18119;
inline constexpr int Projection = 18120;
inline constexpr int PreviewHolder = 18121;
inline constexpr int AsDefault = 18122;
inline constexpr int ForAllPanels = 18123;
} // namespace Options3DId

class Win3DOptionsModel {
public:
    // The lists with translated labels, then the built-in defaults
    // (DefaultWin3DOptions), shown nowhere yet.
    explicit Win3DOptionsModel(AbstractWindow<Win3DOptions>* view);

    // Takes over a record without showing it: colours as they are; a
    // gradient outside the list gives "Ecke oben links" with the gradient
    // off, an anti-aliasing outside it "aus", a projection outside it
    // "Parallelperspektive".
    void AssignValues(const Win3DOptions& record);
    // The current values: the gradient 0 while it is off.
    Win3DOptions GetValues() const;

    // Takes over a record and shows it in every control.
    void SetValues(const Win3DOptions& record);
    // The gradient on or off, with the controls that depend on it.
    void SetGradientOn(bool on);
    // A choice's selection: an index inside its list replaces the stored
    // one, any other (no selection) keeps it.
    void SelectGradient(int index);
    void SelectAntiAlias(int index);
    void SelectProjection(int index);
    // Exchanges the two colours.
    void SwapColours();
    // Lets the user choose colour 1 or 2 (a cancel keeps it).
    void PickColour1();
    void PickColour2();

    // The labels of the choice with the id (18118 gradient, 18119
    // anti-aliasing, 18120 projection); Halvorn::NotAvailableError
    // "unknown combobox type." for any other id.
    wxArrayString ChoiceLabels(int id) const;

    // Enables the swap button, the second swatch and the gradient choice, or
    // disables them, and sets "kein Verlauf" to the opposite.
    void UpdateGradientItems(bool on);

private:
    void PickColour(std::uint32_t& colour, int swatch);
    void Changed();

    AbstractWindow<Win3DOptions>* view_;
    std::vector<OptionChoice> gradients_;
    std::vector<OptionChoice> antiAliases_;
    std::vector<OptionChoice> projections_;
    std::uint32_t colour1_ = 0;
    std::uint32_t colour2_ = 0;
    unsigned antiAliasIndex_ = 0;
    unsigned gradientIndex_ = 0;
    unsigned projectionIndex_ = 0;
    bool gradientOn_ = false;
};

// The toolkit colour of a packed colour, opaque.
wxColour ColourOfPacked(std::uint32_t packed);

} // namespace Halvorn::PWCore
