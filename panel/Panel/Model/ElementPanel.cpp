#include "Panel/Model/ElementPanel.h"

#include "IO/ToolTable.h"
#include "Other/GlobalSettings.h"

#include <memory>
#include <mutex>

namespace Halvorn::PWCore {

const ToolTable& ElementPanel::GetDefaultToolTable()
{
    static std::once_flag once;
    static std::unique_ptr<ToolTable> table;
    std::call_once(once, [] { table = std::make_unique<ToolTable>(GlobalSettings.IniPath, "Werkzeug", wxConvUTF8); });
    return *table;
}

} // namespace Halvorn::PWCore
