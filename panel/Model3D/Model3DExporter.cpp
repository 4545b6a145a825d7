/*
 * Runs one export from the minted panel to the finished file. Start takes the future and draws the
 * panel into the builder, whose worker later calls Answer or OnError on the shared ExportAnswer.
 * The atomic armed_ lets one of them through to settle the promise, and Disarm shuts out both.
 * Write then picks the STEP or the GLB path and turns each failure it recognises into a result
 * with code -1.
 */
#include "Model3D/Model3DExporter.h"

#include "Model3D/FaceOrder.h"
#include "Model3D/GlbDocument.h"
#include "Model3D/PlaneCurves.h"
#include "Panel/Platte.h"
#include "Support/FileReplacement.h"

#include "Model3D/StepFileWriter.h"

#include <Message_ProgressIndicator.hxx>
#include <Message_ProgressScope.hxx>
#include <Standard_Failure.hxx>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stream.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

namespace Halvorn::PWCore {

namespace {

ExportResult Failed(const wxString& message)
{
    return {-1, message};
}

wxString NoDataText()
{
    return wxGetTranslation(wxString::FromUTF8("Konnte Daten für 3D Export nicht erzeugen"));
}

wxString NotWrittenText(const wxString& fileName)
{
    return wxString::Format(wxGetTranslation(wxString::FromUTF8("Konnte Datei '%s' nicht schreiben")), fileName);
}

// The progress of a STEP file's translation and writing, which reports a
// user break once the export is cancelled.
class CancelWatch : public Message_ProgressIndicator {
public:
    // Holds a reference, so the flag must outlive the watch.
    explicit CancelWatch(const std::atomic<bool>& cancelled) : cancelled_(cancelled) {}

    // Polled by OpenCASCADE during its work, while Disarm may set the flag from another thread.
    Standard_Boolean UserBreak() override { return cancelled_.load(); }
    void Show(const Message_ProgressScope&, const Standard_Boolean) override {}

private:
    const std::atomic<bool>& cancelled_;
};

// Read and write for all, less the process's umask (read without changing
// it, which another thread's new file could otherwise meet).
void GiveNewFilePermissions(const wxString& path)
{
    // 022 stands in where the status file has no readable "Umask:" line. The value is octal: a
    // mask of 022 gives 0666 & ~022 = 0644, a mask of 027 gives 0640.
    mode_t mask = 022;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Umask:", 0) == 0)
            mask = static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    ::chmod(path.utf8_str().data(), 0666 & ~mask);
}

// Writes the STEP file to a temporary file beside the target, renamed over
// it only when the writer reports success.
bool WriteStep(StepFileWriter& writer, const wxString& fileName)
{
    const wxLogNull quiet;
    const wxFileName target(fileName);
    // Made in the target's own directory, so that the rename stays within one file system. The
    // call already creates the file, which is why each failure further down has to remove it.
    const wxString temporary = wxFileName::CreateTempFileName(target.GetPathWithSep() + ".step-");
    if (temporary.empty())
        return false;
    bool written = false;
    {
        const std::lock_guard lock(DefaultFileSystemMutex());
        written = writer.Write(temporary.utf8_str().data());
    }
    // The temporary file is its owner's alone; the export gets what any
    // new file gets.
    if (written)
        GiveNewFilePermissions(temporary);
    // The permissions are set before the rename, so the target does not appear under its name with
    // the temporary file's narrower ones.
    if (!written || !wxRenameFile(temporary, fileName, true)) {
        wxRemoveFile(temporary);
        return false;
    }
    return true;
}

} // namespace

Model3DExporter::ExportAnswer::ExportAnswer(const wxString& fileName, std::uint8_t format, bool withDate)
    : fileName_(fileName), format_(format), withDate_(withDate)
{
}

std::future<ExportResult> Model3DExporter::ExportAnswer::GetFuture()
{
    return promise_.get_future();
}

void Model3DExporter::ExportAnswer::Disarm()
{
    // Disarming comes first, so that no later answer starts. An Answer already past its own
    // exchange goes on and settles the promise; for it cancelled_ matters, which the STEP path
    // alone watches. If nothing had settled the promise before, it stays unset, and its
    // destruction gives the future a broken_promise error.
    armed_.exchange(0);
    cancelled_ = true;
}

void Model3DExporter::ExportAnswer::OnError(const wxString& message)
{
    // The exchange returns 1 to the first caller and 0 to those after it, so set_value, which
    // throws when called twice, is reached once at most.
    if (armed_.exchange(0) == 0)
        return;
    const std::lock_guard lock(mutex_);
    promise_.set_value(Failed(message));
}

void Model3DExporter::ExportAnswer::Answer(BuildResult& result, const BuildProgress&)
{
    if (armed_.exchange(0) == 0)
        return;
    // The STEP translation, hundreds of thousands of entities on a big
    // panel, is freed only after the answer is given.
    std::unique_ptr<StepFileWriter> translation;
    // Declared after translation and therefore destroyed before it: the lock is released first,
    // then the translation is freed.
    const std::lock_guard lock(mutex_);
    ExportResult written;
    try {
        written = Write(result, translation);
    } catch (...) {
        // armed_ is already 0 here, so a later OnError could not settle the promise; an exception
        // has to become a result on the spot.
        written = Failed(wxGetTranslation(
            wxString::FromUTF8("Während der Berechnung der 3D-Darstellung ist ein Fehler aufgetreten!")));
    }
    promise_.set_value(std::move(written));
}

ExportResult Model3DExporter::ExportAnswer::Write(BuildResult& result, std::unique_ptr<StepFileWriter>& translation)
{
    const std::shared_ptr<ShapeScene> scene = result.scene;
    const std::shared_ptr<TopoDS_Shape> shape = result.shape;
    // Moved out of the builder's result, which is left without its hints.
    std::set<std::int32_t> hints = std::move(result.hints);
    // Only a complete model with every element cut is exported.
    if (!(result.flags & AnswerFlags::AnswerComplete) || result.uncut > 0)
        return Failed(NoDataText());
    if (fileName_.empty())
        return Failed(wxGetTranslation("Dateiname ist leer"));
    const auto code = static_cast<std::int32_t>(result.flags);

    if (format_ != ExportFormat::Glb) {
        if (!shape || shape->IsNull())
            return Failed(NoDataText());
        StorePlaneCurves(*shape);
        // Stored in the caller's pointer before anything is written, so that the translation
        // outlives this method on failure too.
        translation = std::make_unique<StepFileWriter>(WithSmallFacesFirst(*shape), new CancelWatch(cancelled_));
        if (!WriteStep(*translation, fileName_))
            return Failed(NotWrittenText(fileName_));
        return {code, hints};
    }

    if (!scene)
        return Failed(NoDataText());
    // The whole GLB is produced before the target is touched, so a scene that cannot be converted
    // leaves an existing file alone.
    const std::shared_ptr<std::istream> stream = WriteSceneToGlb(*scene, withDate_);
    if (!stream || !stream->good())
        return Failed(NoDataText());
    const Halvorn::FileReplacement replaced = Halvorn::ReplaceFileContents(fileName_, [&](wxOutputStream& out) {
        char buffer[4096];
        while (true) {
            stream->read(buffer, sizeof buffer);
            const std::streamsize count = stream->gcount();
            if (count > 0)
                out.Write(buffer, static_cast<size_t>(count));
            // The last short read sets the fail state although it brought data, so the test comes
            // after the write: 10000 bytes arrive as 4096, 4096 and 1808. With exactly 8192 bytes
            // a third read brings 0 and ends the loop.
            if (!*stream || count == 0)
                break;
        }
    });
    if (replaced != Halvorn::FileReplacement::Replaced)
        return Failed(NotWrittenText(fileName_));
    return {code, wxString()};
}

Model3DExporter::Model3DExporter(std::shared_ptr<Platte> panel, const wxString& fileName, std::uint8_t format,
                                 bool withDate)
    : panel_(std::move(panel)), answer_(std::make_shared<ExportAnswer>(fileName, format, withDate)),
      builder_(std::make_shared<Model3dBuilder>(
          panel_->GetProgramSettings(), answer_, answer_, false, Model3dBuilder::DefaultBudget,
          format == ExportFormat::Glb ? BuiltParts::SolidAndPaintings : BuiltParts::SolidOnly))
{
}

Model3DExporter::~Model3DExporter()
{
    // The builder goes first: its destructor joins the worker, which may still be inside Answer.
    builder_.reset();
    answer_.reset();
    panel_.reset();
}

std::future<ExportResult> Model3DExporter::Start()
{
    // Taken before any drawing, so that a second Start throws without minting the panel again.
    std::future<ExportResult> future = answer_->GetFuture();
    if (!panel_ || !panel_->GetBorder() || !builder_) {
        answer_->OnError(NoDataText());
        return future;
    }
    panel_->DrawTo(*builder_, false, true);
    return future;
}

void Model3DExporter::Cancel()
{
    answer_->Disarm();
}

std::shared_ptr<Model3dBuilder> Model3DExporter::ReleaseBuilder()
{
    // Disarmed before the handover, so the new holder can let the builder run on without a file
    // coming of it. Whoever drops the last reference waits for the worker.
    answer_->Disarm();
    return std::move(builder_);
}

} // namespace Halvorn::PWCore
