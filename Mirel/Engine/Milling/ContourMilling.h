// Contour milling, one part of the milling engine made of three: the pass
// lines (EnginePasses), the development through the figure builder
// (EngineDevelopment) and the contouring (EngineContouring), on the
// engine's work and its input part. The development uses the pass lines,
// the contouring both.
#pragma once

#include "Engine/Milling/EngineContouring.h"
#include "Engine/Milling/EngineDevelopment.h"
#include "Engine/Milling/EnginePasses.h"

namespace Halvorn::Mirel {

class EngineInput;
class EngineWork;

class ContourMilling {
public:
    // The three parts on work and input (neither owned, both outliving the
    // parts).
    ContourMilling(EngineWork& work, EngineInput& input)
        : passes_(work), development_(work, input, passes_), contouring_(work, input, passes_, development_)
    {
    }
    ContourMilling(const ContourMilling&) = delete;
    ContourMilling& operator=(const ContourMilling&) = delete;

    // Each part.
    EnginePasses& Passes() { return passes_; }
    const EnginePasses& Passes() const { return passes_; }
    EngineDevelopment& Development() { return development_; }
    const EngineDevelopment& Development() const { return development_; }
    EngineContouring& Contouring() { return contouring_; }
    const EngineContouring& Contouring() const { return contouring_; }

private:
    EnginePasses passes_;
    EngineDevelopment development_;
    EngineContouring contouring_;
};

} // namespace Halvorn::Mirel
