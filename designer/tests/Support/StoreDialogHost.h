// The dialogs' host of a test without main window, installed while it
// lives: it answers the test program's settings record, the settings store,
// the macro list and the help the test hands it (null: none) and, for all else, what
// the program's host answers without canvas or main window.
#pragma once

#include "dlgOther/Common/DialogHost.h"

#include "TestSettings.h"

#include <memory>

class HelpController;
class MacroFileList;
class wxConfigBase;

namespace TestSupport {

class StoreDialogHost : public DialogHost {
public:
    explicit StoreDialogHost(wxConfigBase* store, MacroFileList* macroFiles = nullptr,
                             const HelpController* help = nullptr)
        : DialogHost(PanelTest::TestSettings(), store, macroFiles, help), previous_(InstallDialogHost(this))
    {
    }
    ~StoreDialogHost() override { InstallDialogHost(previous_); }
    StoreDialogHost(const StoreDialogHost&) = delete;
    StoreDialogHost& operator=(const StoreDialogHost&) = delete;

    std::shared_ptr<Halvorn::PWCore::Platte> CurrentPanel() const override { return nullptr; }
    bool CanvasHasFocus() const override { return false; }
    void FocusCanvas() override {}
    void RefreshOrderDataPane() override {}
    void RefreshErrorPane() override {}
    void SetAcceleratorsWanted(bool) override {}
    void ImportDxfOutline(hvnEditElementDlg&) override {}
    wxWindow* MainWindow() const override { return nullptr; }

private:
    DialogHost* previous_;
};

} // namespace TestSupport
