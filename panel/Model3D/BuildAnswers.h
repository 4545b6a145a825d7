// What the model builder hands over after every building step, and the two
// receivers it reports to: one for results, one for failure messages.
#pragma once

#include "Model3D/ShapeScene.h"

#include <TopoDS_Shape.hxx>

#include <cstdint>
#include <memory>
#include <set>

#include <wx/string.h>

namespace Halvorn::PWCore {

// The bits of BuildResult::flags.
namespace AnswerFlags {
// The first answer after the panel was built afresh.
inline constexpr std::uint32_t AnswerFirst = 1;
// Set in every answer of a build.
inline constexpr std::uint32_t AnswerBuilt = 2;
// No element remains to be cut: the model is complete.
inline constexpr std::uint32_t AnswerComplete = 4;
} // namespace AnswerFlags

struct BuildResult {
    std::uint32_t flags = 0;
    // The scene of the current state of the build.
    std::shared_ptr<ShapeScene> scene;
    // The compound of the panel solid and every placed scene shape.
    std::shared_ptr<TopoDS_Shape> shape;
    // The hint numbers raised; filled only when the build is complete.
    std::set<std::int32_t> hints;
    // The elements left out of the model because their cut failed.
    std::uint32_t uncut = 0;
};

struct BuildProgress {
    // The element images finished so far.
    std::uint32_t done = 0;
    // done plus the elements still queued for cutting.
    std::uint32_t total = 0;
};

// The receiver of results. It may move what it wants out of the result;
// the builder destroys the rest. An Answer that throws fails the build.
class VirtualAnswer {
public:
    virtual ~VirtualAnswer() = default;
    // Does nothing.
    virtual void Answer(BuildResult& result, const BuildProgress& progress);
};

// The receiver of failures: the message is already translated. It may be
// called from the thread that mints the panel or from the builder's worker.
class VirtualOnError {
public:
    virtual ~VirtualOnError() = default;
    virtual void OnError(const wxString& message) = 0;
};

} // namespace Halvorn::PWCore
