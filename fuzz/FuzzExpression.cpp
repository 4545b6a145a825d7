// The arithmetic of entry fields over two variables. The evaluator's own
// errors (Halvorn::Goof) are answers, not findings.
#include "Support/Expression.h"
#include "Support/Goof.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::map<std::string, double> variables = {{"x", 2.5}, {"Breite", -40}};
    try {
        Halvorn::EvaluateNarrowExpression(std::string(reinterpret_cast<const char*>(data), size), variables);
    } catch (const Halvorn::Goof&) {
    }
    return 0;
}
