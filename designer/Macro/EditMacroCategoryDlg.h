// The dialog of one record of a macro database: a category's parent and
// names, a macro element's category and names (never its content), or a
// new category that the side bar stores itself. An element dialog on a
// TCategoryObject: the name field shows the name in the program's language,
// the translation grid one row per language, and the object's rules keep OK
// disabled while the record cannot be stored.
#pragma once

#include "dlgOther/Elements/EditElementDlg.h"

class hvnMacroItemData;
class hvnSelectCategory;
class hvnTransGrid;
class wxStaticText;

namespace MacroCategoryDialogId {
inline constexpr int Dialog = 10204;
inline constexpr int Translations = 10000;
inline constexpr int Category = 10001;
inline constexpr int Name = 10002;
inline constexpr int Grid = 10003;
inline constexpr int CategoryLabel = 10251;
} // namespace MacroCategoryDialogId

class hvnEditMacroCategoryDlg : public hvnEditElementDlg {
public:
    hvnEditMacroCategoryDlg();
    // On the dialogs' host it is handed (which must outlive it).
    hvnEditMacroCategoryDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                            const wxPoint& position, const wxSize& size, long style);
    // The base's Create, the controls, the size hints, centred. True.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position, const wxSize& size,
                long style);
    void CreateControls();

    // Edits the record of the item: the picker offers the categories of
    // its database only; a macro element's entry is titled "Makroelement
    // bearbeiten" with the label "Kategorie:". After OK the record is
    // stored (SaveCategory, UpdateObjectInfo). A record that cannot be read
    // shows nothing. 1.
    int EditItem(hvnMacroItemData* item);

    // A new TCategoryObject.
    std::unique_ptr<Halvorn::PWCore::Element> CreateWorkElement() override;
    const PropertyControlRow* GetPropertyControlTable() const override;
    const DependencyRow* GetDependencyTable() const override;
    const GridDescriptor* DoGetGridTables() const override;
    // The base's rows, labelled with the language's name ("Deutsch", ...).
    void PropertyToGrid(const GridDescriptor& descriptor) override;

    hvnSelectCategory* GetPicker() const { return picker_; }
    hvnTransGrid* GetGrid() const { return grid_; }
    wxStaticText* GetCategoryLabel() const { return categoryLabel_; }

    static bool ShowToolTips() { return true; }

    // Ends an open cell edit and lets the typed text arrive in the work
    // copy before the base's OK runs.
    void OnOK(wxCommandEvent& event);

private:
    wxStaticText* categoryLabel_ = nullptr;
    hvnSelectCategory* picker_ = nullptr;
    hvnTransGrid* grid_ = nullptr;
    hvnMacroItemData* item_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(hvnEditMacroCategoryDlg);
    wxDECLARE_EVENT_TABLE();
};
