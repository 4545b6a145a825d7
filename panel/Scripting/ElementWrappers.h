// The fifteen element wrappers, one per script element class, each with the
// operations of its class. Each knows its script element type; a wrapper of
// an existing element takes the type of the element (EltyFromElement).
#pragma once

#include "Scripting/BoltWrappers.h"
#include "Scripting/CavityWrapper.h"
#include "Scripting/DxfContourWrapper.h"
#include "Scripting/GroupWrapper.h"
#include "Scripting/HoleWrappers.h"
#include "Scripting/HpglEngravingWrapper.h"
#include "Scripting/PrintGraphicWrapper.h"
#include "Scripting/ShapeWrappers.h"
#include "Scripting/TextEngravingWrapper.h"
