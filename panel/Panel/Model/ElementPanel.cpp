/*
 * Shares one tool table among settings records with the same IniPath; the table is built with the
 * Notices of the record that asks first.
 */
#include "Panel/Model/ElementPanel.h"

#include "IO/ToolTable.h"
#include "Other/FolderMemo.h"
#include "Other/GlobalSettings.h"

#include <memory>

namespace Halvorn::PWCore {

const ToolTable& ElementPanel::GetDefaultToolTable(const GlobalSettingsRecord& settings)
{
    static Halvorn::FolderMemo<const ToolTable> tables;
    return tables.Get(settings.IniPath, [&] {
        return std::make_unique<const ToolTable>(settings.IniPath, "Werkzeug", wxConvUTF8, settings.Notices);
    });
}

} // namespace Halvorn::PWCore
