/*
 * Walks a dialog's control records, backwards to attach an enabling condition and over the whole
 * list to report their script objects.
 */
#include "Scripting/Facade/DialogData.h"

#include <js/TracingAPI.h>

namespace Scripting {

void DialogData::EnableIf(JSObject* condition, double value)
{
    // For kinds 1, 6, 7 the records 7 and 6 get the condition.
    for (auto record = elements.rbegin(); record != elements.rend(); ++record) {
        if (record->type >= DialogBox && record->type <= DialogNewlineC)
            return;
        record->enableIf = condition;
        record->enableValue = value;
    }
}

void DialogData::Trace(JSTracer* tracer)
{
    for (Dlgelem& record : elements) {
        JS::TraceEdge(tracer, &record.param, "Dlgelem param");
        JS::TraceEdge(tracer, &record.enableIf, "Dlgelem enableIf");
    }
}

} // namespace Scripting
