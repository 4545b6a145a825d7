// The fifteen element wrappers, one per script element class, each with the
// operations of its class. Each knows its script element type; a wrapper of
// an existing element takes the type of the element (EltyFromElement).
#pragma once

#include "Scripting/Facade/BoltWrappers.h"
#include "Scripting/Facade/CavityWrapper.h"
#include "Scripting/Facade/DxfContourWrapper.h"
#include "Scripting/Facade/GroupWrapper.h"
#include "Scripting/Facade/HoleWrappers.h"
#include "Scripting/Facade/HpglEngravingWrapper.h"
#include "Scripting/Facade/PrintGraphicWrapper.h"
#include "Scripting/Facade/ShapeWrappers.h"
#include "Scripting/Facade/TextEngravingWrapper.h"
