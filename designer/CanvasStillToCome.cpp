// The canvas's commands whose work is still to come: each tells the user so
// and changes nothing; and the refreshes the main window asks for, whose
// content comes with the canvas's drawing and panes.
#include "CanvasPlatte.h"

#include "dlgOther/ReportStillToCome.h"

#include "Panel/PanelDisplayManager.h"

#include <wx/string.h>

void hvnCanvasPlatte::Export()
{
    ReportStillToCome(wxString::FromUTF8("Exportieren"));
}

void hvnCanvasPlatte::ExportXml()
{
    ReportStillToCome(wxString::FromUTF8("XML exportieren"));
}

bool hvnCanvasPlatte::ImportXml()
{
    ReportStillToCome(wxString::FromUTF8("XML öffnen"));
    return false;
}

void hvnCanvasPlatte::UpdateOrderDataPane()
{
}
