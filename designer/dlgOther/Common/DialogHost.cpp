// The installed dialog host and the empty one that answers while none is.
#include "dlgOther/Common/DialogHost.h"

#include "Other/DefaultSettings.h"
#include "Panel/Platte.h"

namespace {

class NoDialogHost : public DialogHost {
public:
    std::shared_ptr<Halvorn::PWCore::Platte> CurrentPanel() const override { return nullptr; }
    bool CanvasHasFocus() const override { return false; }
    void FocusCanvas() override {}
    void RefreshOrderDataPane() override {}
    void RefreshErrorPane() override {}
    void SetAcceleratorsWanted(bool) override {}
    void ImportDxfOutline(hvnEditElementDlg&) override {}
    wxWindow* MainWindow() const override { return nullptr; }
};

NoDialogHost& EmptyHost()
{
    static NoDialogHost host;
    return host;
}

DialogHost*& Installed()
{
    static DialogHost* host = nullptr;
    return host;
}

} // namespace

const GlobalSettingsRecord& DialogHost::ProgramSettings() const
{
    return settings_ != nullptr ? *settings_ : DefaultSettings();
}

DialogHost& TheDialogHost()
{
    return Installed() != nullptr ? *Installed() : EmptyHost();
}

DialogHost* InstallDialogHost(DialogHost* host)
{
    DialogHost* previous = Installed();
    Installed() = host;
    return previous;
}
