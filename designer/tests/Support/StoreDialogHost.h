// The dialogs' host of a test without main window, which the test hands to
// the dialogs it makes: it answers the test program's settings record, the
// settings store, the macro list and the help the test hands it (null:
// none) and, for all else, what the program's host answers without canvas
// or main window.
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
        : DialogHost(PanelTest::TestSettings(), store, macroFiles, help)
    {
    }
    StoreDialogHost(const StoreDialogHost&) = delete;
    StoreDialogHost& operator=(const StoreDialogHost&) = delete;
};

} // namespace TestSupport
