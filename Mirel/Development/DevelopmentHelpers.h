// The helpers of the contour development that live above it: the chain
// joiner behind the line chain trimming and the line sort behind the corner
// lines. The layer that can see them installs them once for the process
// (InstallDevelopmentHelpers in Repair/); the milling engine hands them to
// its developers when it mills a whole figure.
#pragma once

namespace Halvorn::Mirel {

class CornerLineSort;
class LineChainJoin;

struct DevelopmentHelpers {
    LineChainJoin* lineChainJoin = nullptr;
    CornerLineSort* cornerLineSort = nullptr;
};

// The helpers installed for the process; both none until they are
// installed. Read without a lock: a thread installs them
// (InstallDevelopmentHelpers, which writes only what is not yet installed)
// before its first computation.
DevelopmentHelpers& InstalledDevelopmentHelpers();

} // namespace Halvorn::Mirel
