// The global script functions that list what the configuration offers, each
// an array of plain records: GetAvailableMaterials (materials not replaced:
// nr, name, nameShort, sectionName, coatingType), GetAvailableColors ("i":
// nr, name, nameShort, colorRGB), GetAvailableThicknesses ("ii":
// micrometres thickness, maxL1, maxL2), GetInfillColors (nr, name, id),
// GetThreadingPresets (category, name, diameter, pitch in millimetres),
// GetCountersinkPresets (category, name, threadDiameter, drillDiameter,
// coneDiameter, flatDepth), GetPressNutTypes (name, displayName, system,
// threadDiameter, plateDiameter, lengths, inchUnit) and GetAvailableFonts
// (id, displayName, isDefault). Names are in the current language.
#pragma once

#include <js/TypeDecls.h>

namespace Scripting::Global {

bool GetAvailableMaterials(JSContext* cx, unsigned argc, JS::Value* vp);
// A material that does not exist: "GetAvailableColors: Material <n> not
// found.".
bool GetAvailableColors(JSContext* cx, unsigned argc, JS::Value* vp);
// A number at most 0: "GetAvailableThicknesses: materialNr and colorNr must
// be greater than 0."; no such colour: "GetAvailableThicknesses: Material
// <m>, Color <c> not found.".
bool GetAvailableThicknesses(JSContext* cx, unsigned argc, JS::Value* vp);
bool GetInfillColors(JSContext* cx, unsigned argc, JS::Value* vp);
bool GetThreadingPresets(JSContext* cx, unsigned argc, JS::Value* vp);
bool GetCountersinkPresets(JSContext* cx, unsigned argc, JS::Value* vp);
bool GetPressNutTypes(JSContext* cx, unsigned argc, JS::Value* vp);
bool GetAvailableFonts(JSContext* cx, unsigned argc, JS::Value* vp);

} // namespace Scripting::Global
