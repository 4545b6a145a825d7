// The fixed texts of the DXF files the DXF artist writes, line for line.
#pragma once

namespace Halvorn::DxfTemplates {

extern const char* const HeaderStart;
extern const char* const LineTypes;
extern const char* const HeaderEnd;
extern const char* const Tail;

} // namespace Halvorn::DxfTemplates
