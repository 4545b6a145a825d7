// A shape translated to STEP and written as a file, straight from the
// translated model.
#pragma once

#include <Message_ProgressIndicator.hxx>
#include <Message_ProgressRange.hxx>
#include <STEPControl_Writer.hxx>
#include <TopoDS_Shape.hxx>

namespace Halvorn::PWCore {

// OpenCASCADE's STEP translation of one shape, as is. Writing sends the
// translated model through OpenCASCADE's STEP writer, the same text that
// STEPControl_Writer::Write gives; what that call adds first, the work
// session's graph of every entity's references and its check of every
// entity, serves selections and reports the export never reads and cost
// as much as a third of the translation on a panel of thousands of holes.
// The entities of a big model are sent and printed side by side in parts,
// each part's writer freed on its own thread. The shape processing before
// the translation is left out where it would change nothing
// (LeaveOutNeedlessStepProcessing).
class StepFileWriter {
public:
    // Translates the shape; a null shape translates to nothing, and
    // nothing writes no file. The translation stops early once the
    // progress indicator (none when null) reports a user break, and the
    // writer then writes no file.
    explicit StepFileWriter(const TopoDS_Shape& shape,
                            const Handle(Message_ProgressIndicator) & progress = Handle(Message_ProgressIndicator)());

    // Writes the translated model to the file at path through OpenCASCADE's
    // default file system: true when the whole file is written; false when
    // nothing was translated, the translation or this writing was stopped
    // by a user break, the file cannot be opened or written, or the STEP
    // writer reports a fail (the file may then be left incomplete).
    // The data section is sent in that many parts, at most one per entity;
    // 0 chooses: one part below 20,000 entities, else up to one per core.
    bool Write(const char* path, int parts = 0);

private:
    // True once the progress indicator reports a user break.
    bool Stopped() const;

    STEPControl_Writer writer_;
    Handle(Message_ProgressIndicator) indicator_;
    Message_ProgressRange progress_;
    bool stopped_ = false;
};

} // namespace Halvorn::PWCore
