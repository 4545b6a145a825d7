/*
 * Holds the edited options as two colours and positions in three choice lists, and translates
 * between these and the stored numbers. User actions change the fields, update the affected
 * controls through the view and end in one notification that carries a freshly built record. The
 * constructor fills the lists before it looks up the defaults in them and does not touch the view,
 * so the controls show nothing until SetValues runs.
 */
#include "dlgOther/View3D/Win3DOptionsModel.h"

#include "Support/Goof.h"

#include <wx/intl.h>

namespace Halvorn::PWCore {

namespace {

// A position in the list, not the stored number: index 4 holds the value 5.
constexpr unsigned DefaultGradientIndex = 4; // "Ecke oben links"

// The fallback may lie outside the list; AssignValues passes the list's size to learn that a
// gradient was not found.
unsigned IndexOf(const std::vector<OptionChoice>& list, int value, unsigned fallback)
{
    for (unsigned i = 0; i < list.size(); ++i)
        if (list[i].value == value)
            return i;
    return fallback;
}

// Keeps the alpha, unlike ColourOfPacked, which drops it. A trip through both therefore makes a
// colour opaque: 0x00262626 comes back as 0xff262626.
std::uint32_t Packed(const wxColour& colour)
{
    return static_cast<std::uint32_t>(colour.Red()) | static_cast<std::uint32_t>(colour.Green()) << 8 |
           static_cast<std::uint32_t>(colour.Blue()) << 16 | static_cast<std::uint32_t>(colour.Alpha()) << 24;
}

} // namespace

wxColour ColourOfPacked(std::uint32_t packed)
{
    return wxColour(packed & 0xff, packed >> 8 & 0xff, packed >> 16 & 0xff);
}

Win3DOptionsModel::Win3DOptionsModel(AbstractWindow<Win3DOptions>* view)
    : view_(view), gradients_{{1, _(L"Horizontal")},        {2, _(L"Vertikal")},        {3, _(L"Hauptdiagonale")},
                              {4, _(L"Nebendiagonale")},    {5, _(L"Ecke oben links")}, {6, _(L"Ecke oben rechts")},
                              {7, _(L"Ecke unten rechts")}, {8, _(L"Ecke unten links")}},
      antiAliases_{{0, _(L"aus")}, {2, _(L" \u00d72")}, {4, _(L" \u00d74")}, {8, _(L" \u00d78")}},
      projections_{{0, _(L"Parallelperspektive")}, {1, _(L"Fluchtpunktperspektive")}}
{
    AssignValues(DefaultWin3DOptions);
}

void Win3DOptionsModel::AssignValues(const Win3DOptions& record)
{
    colour1_ = record.windowFGColor;
    colour2_ = record.windowBGColor;
    // The list has no entry for 0, so a stored 0 is "not found" and means off. The index still
    // gets a usable position, ready for when the gradient is switched on.
    const unsigned gradient = IndexOf(gradients_, record.windowGradient, gradients_.size());
    gradientOn_ = gradient < gradients_.size();
    gradientIndex_ = gradientOn_ ? gradient : DefaultGradientIndex;
    // A number without an entry falls to the first one, so a record with 6 samples is handed back
    // by GetValues with 0.
    antiAliasIndex_ = IndexOf(antiAliases_, record.antiAlias3D, 0);
    projectionIndex_ = IndexOf(projections_, record.projectionMode, 0);
}

// Relies on the three indices lying inside their lists, which AssignValues and the Select methods
// ensure.
Win3DOptions Win3DOptionsModel::GetValues() const
{
    return {colour1_, colour2_, gradientOn_ ? gradients_[gradientIndex_].value : 0, antiAliases_[antiAliasIndex_].value,
            projections_[projectionIndex_].value};
}

void Win3DOptionsModel::SetValues(const Win3DOptions& record)
{
    AssignValues(record);
    view_->SetColour(Options3DId::Colour1, ColourOfPacked(colour1_));
    view_->SetColour(Options3DId::Colour2, ColourOfPacked(colour2_));
    // Sets the dependent controls and the "no gradient" box before the selections; the window is
    // told once, after every control has been set.
    UpdateGradientItems(gradientOn_ && gradients_[gradientIndex_].value != 0);
    view_->SetSelection(Options3DId::Gradient, static_cast<int>(gradientIndex_));
    view_->SetSelection(Options3DId::AntiAlias, static_cast<int>(antiAliasIndex_));
    view_->SetSelection(Options3DId::Projection, static_cast<int>(projectionIndex_));
    Changed();
}

// The index survives switching off, so switching on again brings back the gradient chosen before.
void Win3DOptionsModel::SetGradientOn(bool on)
{
    gradientOn_ = on;
    UpdateGradientItems(on);
    view_->SetSelection(Options3DId::Gradient, static_cast<int>(gradientIndex_));
    Changed();
}

void Win3DOptionsModel::SelectGradient(int index)
{
    // A control without a selection reports a negative index, which is ignored; the window is
    // notified even so. The other two Select methods work the same way.
    if (index >= 0 && static_cast<unsigned>(index) < gradients_.size())
        gradientIndex_ = index;
    Changed();
}

void Win3DOptionsModel::SelectAntiAlias(int index)
{
    if (index >= 0 && static_cast<unsigned>(index) < antiAliases_.size())
        antiAliasIndex_ = index;
    Changed();
}

void Win3DOptionsModel::SelectProjection(int index)
{
    if (index >= 0 && static_cast<unsigned>(index) < projections_.size())
        projectionIndex_ = index;
    Changed();
}

void Win3DOptionsModel::SwapColours()
{
    std::swap(colour1_, colour2_);
    view_->SetColour(Options3DId::Colour2, ColourOfPacked(colour2_));
    view_->SetColour(Options3DId::Colour1, ColourOfPacked(colour1_));
    Changed();
}

void Win3DOptionsModel::PickColour1()
{
    PickColour(colour1_, Options3DId::Colour1);
}

void Win3DOptionsModel::PickColour2()
{
    PickColour(colour2_, Options3DId::Colour2);
}

// The reference is to colour1_ or colour2_ itself, so the assignment below changes the edited
// record directly.
void Win3DOptionsModel::PickColour(std::uint32_t& colour, int swatch)
{
    const wxColour edited = ColourOfPacked(colour);
    // Compared in this opaque form, the colour being edited is not offered twice. Editing A while
    // the other is B fills the custom slots with A, B and the two defaults; if both are A, the
    // defaults follow straight after it.
    const std::uint32_t editedPacked = Packed(edited);
    wxColourData data;
    data.SetColour(edited);
    int custom = 0;
    data.SetCustomColour(custom++, edited);
    if (colour1_ != editedPacked)
        data.SetCustomColour(custom++, ColourOfPacked(colour1_));
    if (colour2_ != editedPacked)
        data.SetCustomColour(custom++, ColourOfPacked(colour2_));
    data.SetCustomColour(custom++, ColourOfPacked(DefaultWin3DOptions.windowFGColor));
    data.SetCustomColour(custom++, ColourOfPacked(DefaultWin3DOptions.windowBGColor));
    colour = Packed(view_->ChooseColour(data));
    view_->SetColour(swatch, ColourOfPacked(colour));
    Changed();
}

// The labels keep the order of the list, so a position in the control is the index the Select
// methods expect.
wxArrayString Win3DOptionsModel::ChoiceLabels(int id) const
{
    const std::vector<OptionChoice>* list = id == Options3DId::Gradient     ? &gradients_
                                            : id == Options3DId::AntiAlias  ? &antiAliases_
                                            : id == Options3DId::Projection ? &projections_
                                                                            : nullptr;
    if (list == nullptr)
        throw Halvorn::NotAvailableError("unknown combobox type.");
    wxArrayString labels;
    for (const OptionChoice& choice : *list)
        labels.Add(choice.label);
    return labels;
}

// Changes controls alone; gradientOn_ is set by the callers.
void Win3DOptionsModel::UpdateGradientItems(bool on)
{
    view_->EnableItems({Options3DId::Swap, Options3DId::Colour2, Options3DId::Gradient}, on);
    view_->SetCheck(Options3DId::NoGradient, !on);
}

void Win3DOptionsModel::Changed()
{
    view_->ValuesChanged(GetValues());
}

} // namespace Halvorn::PWCore
