// The ordered list of property descriptors that an element's GetProperties
// answers. The list owns its entries.
#pragma once

#include "Panel/PropertyInfo.h"

#include <vector>

namespace Halvorn::PWCore {

class PropertyList : public std::vector<PropertyInfo> {
public:
    using std::vector<PropertyInfo>::vector;
};

} // namespace Halvorn::PWCore
