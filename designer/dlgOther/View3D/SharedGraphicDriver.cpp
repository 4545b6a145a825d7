/*
 * Keeps one reference-counted OpenGL driver, built on demand for an X display and dropped by a
 * wxWidgets module at toolkit shutdown. Callers get a handle of their own, so replacing or
 * releasing the stored driver does not destroy one still in use.
 */
#include "dlgOther/View3D/SharedGraphicDriver.h"

#include <wx/module.h>

namespace Halvorn {

namespace {

struct SharedDriver {
    Aspect_XDisplay* display = nullptr;
    opencascade::handle<Aspect_DisplayConnection> connection;
    opencascade::handle<OpenGl_GraphicDriver> driver;
};

SharedDriver& Shared()
{
    static SharedDriver shared;
    return shared;
}

// Releases the driver while the toolkit cleans up, after its windows are
// gone and before the X display can close.
class SharedGraphicDriverModule : public wxModule {
public:
    // Returning false here would make wxWidgets abort the start-up.
    bool OnInit() override { return true; }
    void OnExit() override { ReleaseSharedGraphicDriver(); }

private:
    wxDECLARE_DYNAMIC_CLASS(SharedGraphicDriverModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(SharedGraphicDriverModule, wxModule);

} // namespace

opencascade::handle<OpenGl_GraphicDriver> SharedGraphicDriver(Aspect_XDisplay* display)
{
    SharedDriver& shared = Shared();
    if (shared.driver.IsNull() || shared.display != display) {
        // Both objects are built in locals first, so a throwing constructor leaves the stored
        // record as it was.
        opencascade::handle<Aspect_DisplayConnection> connection = new Aspect_DisplayConnection(display);
        opencascade::handle<OpenGl_GraphicDriver> driver = new OpenGl_GraphicDriver(connection, true);
        shared.display = display;
        shared.connection = connection;
        shared.driver = driver;
    }
    return shared.driver;
}

void ReleaseSharedGraphicDriver()
{
    SharedDriver& shared = Shared();
    // With nothing stored this does no harm: nullifying an empty handle has no effect.
    shared.driver.Nullify();
    shared.connection.Nullify();
    shared.display = nullptr;
}

} // namespace Halvorn
