// An option window on a wxPanel: the item operations of AbstractWindow on
// the panel's own controls, found by id at any depth (also inside static
// boxes). A concrete window supplies ChooseColour.
#pragma once

#include "Support/Goof.h"
#include "dlgOther/Common/AbstractWindow.h"
#include "dlgOther/Common/ColoredWxPanel.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>

namespace Halvorn::PWCore {

template <typename T>
class AbstractWxWindow : public wxPanel, public AbstractWindow<T> {
public:
    AbstractWxWindow() = default;
    AbstractWxWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                     const wxString& name = wxPanelNameStr)
        : wxPanel(parent, id, pos, size, style, name)
    {
    }

    // Each control found is redrawn, in list order; missing ones skipped.
    void RefreshItems(const std::vector<int>& ids) override
    {
        for (int id : ids)
            if (wxWindow* item = FindWindow(id))
                item->Refresh(true);
    }

    // A choice: the entry is selected (no event) when the index is one of
    // its entries; redrawn in any case. Throws ItemNotFound otherwise.
    void SetSelection(int id, int index) override
    {
        auto& choice = Item<wxChoice>(id);
        if (index >= 0 && static_cast<unsigned>(index) < choice.GetCount())
            choice.SetSelection(index);
        choice.Refresh(true);
    }

    // A choice: its entries become the strings, in order.
    void SetItems(int id, const wxArrayString& items) override
    {
        auto& choice = Item<wxChoice>(id);
        choice.Clear();
        if (!items.empty())
            choice.Append(items);
    }

    // A colour swatch: its colour is set and it is redrawn.
    void SetColour(int id, const wxColour& colour) override
    {
        auto& swatch = Item<ColoredWxPanel>(id);
        swatch.SetColour(colour);
        swatch.Refresh(true);
    }

    // A check box: its value is set (no event) and it is redrawn.
    void SetCheck(int id, bool value) override
    {
        auto& box = Item<wxCheckBox>(id);
        box.SetValue(value);
        box.Refresh(true);
    }

    // A check box's value; false for a missing id or another kind of control.
    bool GetCheck(int id) override
    {
        auto* box = dynamic_cast<wxCheckBox*>(FindWindow(id));
        return box != nullptr && box->GetValue();
    }

    // Any control: shown or hidden, then redrawn.
    void ShowItem(int id, bool show) override
    {
        auto& item = Item<wxWindow>(id);
        item.Show(show);
        item.Refresh(true);
    }

    // Every control found is enabled or disabled and redrawn, in list order;
    // then throws once if any id was missing.
    void EnableItems(const std::vector<int>& ids, bool enable) override
    {
        bool missing = false;
        for (int id : ids) {
            if (wxWindow* item = FindWindow(id)) {
                item->Enable(enable);
                item->Refresh(true);
            } else {
                missing = true;
            }
        }
        if (missing)
            ItemNotFound();
    }

    // Any control: its label is set.
    void SetLabel(int id, const wxString& text) override { Item<wxWindow>(id).SetLabel(text); }

    using wxPanel::SetLabel;

protected:
    // The control of the id and kind, or the error " AbstractWxWindow: Item
    // not found!".
    template <typename Control>
    Control& Item(int id)
    {
        auto* item = dynamic_cast<Control*>(FindWindow(id));
        if (item == nullptr)
            ItemNotFound();
        return *item;
    }

    [[noreturn]] static void ItemNotFound() { throw Halvorn::Error(" AbstractWxWindow: Item not found!"); }
};

} // namespace Halvorn::PWCore
