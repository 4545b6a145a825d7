// The test name of a table case: the case's name with every character a
// test name may not hold turned into '_'.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace PanelTest {

// The case's name (its field name) with each character that is neither a
// letter nor a digit replaced by '_'; an empty name stays empty.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

} // namespace PanelTest
