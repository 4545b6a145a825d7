// The canvas's commands whose work is still to come: each tells the user so
// and changes nothing; and the refreshes the main window asks for, whose
// content comes with the canvas's drawing and panes.
#include "CanvasPlatte.h"

#include "dlgOther/ReportStillToCome.h"

#include "Panel/PanelDisplayManager.h"

#include <wx/string.h>

void hvnCanvasPlatte::AlignDistributeDialog()
{
    ReportStillToCome(wxString::FromUTF8("Ausrichten/Verteilen"));
}

void hvnCanvasPlatte::AlignSelectionToGrid()
{
    ReportStillToCome(wxString::FromUTF8("Am Gitter ausrichten"));
}

void hvnCanvasPlatte::ClipboardCopy()
{
    ReportStillToCome(wxString::FromUTF8("Kopieren"));
}

void hvnCanvasPlatte::ClipboardCut()
{
    ReportStillToCome(wxString::FromUTF8("Ausschneiden"));
}

void hvnCanvasPlatte::ClipboardPaste()
{
    ReportStillToCome(wxString::FromUTF8("Einfügen"));
}

void hvnCanvasPlatte::CombineSelection(int)
{
    ReportStillToCome(wxString::FromUTF8("Kombinieren"));
}

void hvnCanvasPlatte::DeleteSelection()
{
    ReportStillToCome(wxString::FromUTF8("Löschen"));
}

void hvnCanvasPlatte::EditPanelProperties()
{
    ReportStillToCome(wxString::FromUTF8("Eigenschaften Frontplatte"));
}

void hvnCanvasPlatte::EditSelection()
{
    ReportStillToCome(wxString::FromUTF8("Eigenschaften"));
}

void hvnCanvasPlatte::Export()
{
    ReportStillToCome(wxString::FromUTF8("Exportieren"));
}

void hvnCanvasPlatte::ExportXml()
{
    ReportStillToCome(wxString::FromUTF8("XML exportieren"));
}

void hvnCanvasPlatte::GroupSelection()
{
    ReportStillToCome(wxString::FromUTF8("Gruppieren"));
}

bool hvnCanvasPlatte::ImportXml()
{
    ReportStillToCome(wxString::FromUTF8("XML öffnen"));
    return false;
}

void hvnCanvasPlatte::MirrorSelectionDialog()
{
    ReportStillToCome(wxString::FromUTF8("Spiegeln"));
}

void hvnCanvasPlatte::MoveSelectionDialog()
{
    ReportStillToCome(wxString::FromUTF8("Verschieben"));
}

void hvnCanvasPlatte::RepeatLastAction()
{
    ReportStillToCome(wxString::FromUTF8("Wiederholen"));
}

void hvnCanvasPlatte::ResizeBorder()
{
    ReportStillToCome(wxString::FromUTF8("Größe der Frontplatte"));
}

void hvnCanvasPlatte::ResizeSelectionDialog()
{
    ReportStillToCome(wxString::FromUTF8("Größe ändern"));
}

void hvnCanvasPlatte::RotateSelectionDialog()
{
    ReportStillToCome(wxString::FromUTF8("Drehen"));
}

void hvnCanvasPlatte::SelectByTypeDialog()
{
    ReportStillToCome(wxString::FromUTF8("Auswählen nach Element-Typ"));
}

void hvnCanvasPlatte::UngroupAll()
{
    ReportStillToCome(wxString::FromUTF8("Alle Gruppen auflösen"));
}

void hvnCanvasPlatte::UngroupSelection()
{
    ReportStillToCome(wxString::FromUTF8("Gruppe auflösen"));
}

void hvnCanvasPlatte::UpdateOrderDataPane()
{
}
