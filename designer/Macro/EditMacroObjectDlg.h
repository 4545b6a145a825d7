// The dialog that turns the selection of a panel into a new macro element:
// the selection shown in the preview, the category picked from the
// writable libraries, the name in the program's language and, in the
// translation pane, in every language. A click on a member in the preview
// makes its reference point the macro's. It is the group dialog run with
// its own controls suppressed: this dialog builds its controls and lends
// the group dialog its preview and step buttons. The work copy is a
// TMacroObject; on OK the selection is written in the panel file's memory
// form into the picked category's library, and the side bar reloads that
// library.
#pragma once

#include "dlgOther/Elements/EditGroupDlg.h"

#include <cstdint>
#include <memory>

class hvnSelectCategory;
class hvnTransGrid;

namespace Halvorn::PWCore {
class Platte;
}

namespace MacroObjectDialogId {
inline constexpr int Dialog = 10091;
inline constexpr int Category = 10000;
inline constexpr int RefPointPane = 10001;
inline constexpr int TranslationPane = 10157;
inline constexpr int Grid = 10196;
inline constexpr int Name = 10203;
} // namespace MacroObjectDialogId

class hvnEditMacroObjectDlg : public hvnEditGroupDlg {
public:
    hvnEditMacroObjectDlg();
    // The group dialog in macro mode with this dialog's controls, sized by
    // the size hints and centred.
    // On the dialogs' host it is handed (which must outlive it).
    hvnEditMacroObjectDlg(DialogHost& host, wxWindow* parent, wxWindowID id, const wxString& caption,
                          const wxPoint& position, const wxSize& size, long style);
    void CreateControls();

    // Stores the panel's selection as a new macro element. Nothing without
    // a selection (0). One selected group is edited itself and keeps the
    // reference point chosen here; otherwise a temporary group of the
    // selected elements in selection order is edited (and, with several,
    // selected alone while the dialog runs), never put into the panel, and
    // dissolved afterwards with the selection restored by id. On OK the
    // data (graphics in the file) go into the picked category's library and
    // the side bar reloads it; data the writer refuses are reported and
    // nothing is stored. The dialog's result.
    int EditSelectionAsMacro(const std::shared_ptr<Halvorn::PWCore::Platte>& panel);

    // Into a selected group the work copy as the group dialog stores it;
    // into the temporary group of a selection only the reference point, as
    // its members stay the panel's.
    void StoreWorkCopy() override;
    // A new TMacroObject.
    std::unique_ptr<Halvorn::PWCore::Element> CreateWorkElement() override;
    const PropertyControlRow* GetPropertyControlTable() const override;
    const DependencyRow* GetDependencyTable() const override;
    const GridDescriptor* DoGetGridTables() const override;
    // The base's rows, labelled with the language's name ("Deutsch", ...).
    void PropertyToGrid(const GridDescriptor& descriptor) override;

    static bool ShowToolTips() { return true; }

    // Ends an open cell edit and lets the typed text arrive in the work
    // copy before the base's OK runs.
    void OnOK(wxCommandEvent& event);

protected:
    // The bytes the selection's data take with the graphics in the file.
    virtual std::int32_t SelectionDataSize(Halvorn::PWCore::Platte& panel);

private:
    // Writes the selection and stores the work copy in the picked
    // category's library; a refused write is reported and stores nothing.
    void StoreMacro(Halvorn::PWCore::Platte& panel);

    hvnSelectCategory* picker_ = nullptr;
    hvnTransGrid* grid_ = nullptr;
    // Whether the edited group is the temporary one of a selection.
    bool temporaryEdited_ = false;

    wxDECLARE_DYNAMIC_CLASS(hvnEditMacroObjectDlg);
    wxDECLARE_EVENT_TABLE();
};
