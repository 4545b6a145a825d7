// What a model of option values sees of its window: the window's controls
// addressed by numeric id, the colour choice and the report of the values
// after every change. The window owns its model; the model keeps this
// interface as a plain pointer, so nothing is destroyed through it.
#pragma once

#include <vector>

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/colourdata.h>
#include <wx/string.h>

namespace Halvorn::PWCore {

template <typename T>
class AbstractWindow {
public:
    // Redraws each control of the list that exists; missing ones are skipped.
    virtual void RefreshItems(const std::vector<int>& ids) = 0;
    // Selects the entry of a choice when the index is one of its entries;
    // redraws the choice in any case.
    virtual void SetSelection(int id, int index) = 0;
    // Replaces the entries of a choice.
    virtual void SetItems(int id, const wxArrayString& items) = 0;
    // Sets the colour of a colour swatch.
    virtual void SetColour(int id, const wxColour& colour) = 0;
    // Sets a check box without an event.
    virtual void SetCheck(int id, bool value) = 0;
    // The value of a check box; false when there is none of that id.
    virtual bool GetCheck(int id) = 0;
    // Shows or hides any control.
    virtual void ShowItem(int id, bool show) = 0;
    // Enables or disables every control of the list that exists.
    virtual void EnableItems(const std::vector<int>& ids, bool enable) = 0;
    // Lets the user choose a colour, starting from the data's colour and
    // custom colours; gives the colour chosen (the starting one when the
    // user cancels).
    virtual wxColour ChooseColour(wxColourData& data) = 0;
    // Told the values after every change; does nothing unless overridden.
    virtual void ValuesChanged(const T& values) {}
    // Sets the label of any control.
    virtual void SetLabel(int id, const wxString& text) = 0;

protected:
    ~AbstractWindow() = default;
};

} // namespace Halvorn::PWCore
