/*
 * Forwards to the export dialog's launcher, so that callers need neither the dialog's header nor
 * the exporter's.
 */
#include "View3D/StartModelExport.h"

#include "View3D/StepExports.h"

void StartModelExport(ExportDialogList* list, wxWindow* parent, std::shared_ptr<Halvorn::PWCore::Platte> panel,
                      const wxString& path, bool step)
{
    Halvorn::PWCore::StepExportHelper::Launch(list, parent, std::move(panel), path, step);
}
