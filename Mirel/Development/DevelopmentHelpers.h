// The helpers of the contour development that live above it: the chain
// joiner behind the line chain trimming and the line sort behind the corner
// lines. The layer that can see them (MillingHelpers in Repair/) owns them;
// whoever mills hands them to its engine (MirelEngine::SetDevelopmentHelpers)
// or to the mill shape (GetMillShape), which gives them to its developers.
#pragma once

namespace Halvorn::Mirel {

class CornerLineSort;
class LineChainJoin;

// Neither owned; both none when not given.
struct DevelopmentHelpers {
    LineChainJoin* lineChainJoin = nullptr;
    CornerLineSort* cornerLineSort = nullptr;
};

} // namespace Halvorn::Mirel
