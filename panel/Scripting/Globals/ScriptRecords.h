// Plain script objects and arrays that natives hand out as results: a
// record of named fields and an array filled in order. Each setter returns
// whether the engine took the value (false with the engine's exception
// pending).
#pragma once

#include <js/RootingAPI.h>
#include <js/TypeDecls.h>

#include <cstdint>
#include <vector>

#include <wx/string.h>

namespace Scripting {

// A new plain object; null, with the engine's exception pending, when it
// cannot be made.
JSObject* NewRecord(JSContext* cx);

// The field of the name on the record: an integer, a number (an integral
// value becomes an integer of the engine), a string, a boolean, an array of
// numbers.
bool SetField(JSContext* cx, JS::HandleObject record, const char* name, std::int32_t value);
bool SetField(JSContext* cx, JS::HandleObject record, const char* name, double value);
bool SetField(JSContext* cx, JS::HandleObject record, const char* name, const wxString& value);
bool SetField(JSContext* cx, JS::HandleObject record, const char* name, bool value);
bool SetField(JSContext* cx, JS::HandleObject record, const char* name, const std::vector<double>& values);

// Micrometres (or thousandths) as millimetres: the value divided by 1000.0.
inline double Millimetres(std::int32_t micrometres)
{
    return micrometres / 1000.0;
}

} // namespace Scripting
