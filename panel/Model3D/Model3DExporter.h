// The export of a panel's 3D model as a STEP or GLB file: the panel is
// minted into a one-shot model builder of the exporter's own, whose answer
// writes the file on the builder's worker and settles a promise with the
// ExportResult. A failed or cut-off write leaves an existing target as it
// was.
#pragma once

#include "Model3D/BuildAnswers.h"
#include "Model3D/Model3dBuilder.h"

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <variant>

#include <wx/string.h>

namespace Halvorn::PWCore {

class Platte;
class StepFileWriter;

struct ExportResult {
    // The answer flags on success, -1 on failure.
    std::int32_t code = -1;
    // The (translated) error text on failure, empty after a GLB export; the
    // build's hints after a STEP export.
    std::variant<wxString, std::set<std::int32_t>> content;
};

// Format values of the export.
namespace ExportFormat {
inline constexpr std::uint8_t Glb = 0;
inline constexpr std::uint8_t Step = 1;
} // namespace ExportFormat

class Model3DExporter {
public:
    // The receiver of the builder's answer and errors: armed until the
    // first answer, error or Cancel; only the first of them settles the
    // promise.
    class ExportAnswer : public VirtualAnswer, public VirtualOnError {
    public:
        // format 0 writes GLB, any other value STEP; withDate adds the
        // "Created" entry to the GLB metadata.
        ExportAnswer(const wxString& fileName, std::uint8_t format, bool withDate);

        // Writes the file of a complete answer and settles the promise:
        // {flags, hints} for STEP, {flags, ""} for GLB; {-1, "Dateiname ist
        // leer"}, {-1, "Konnte Daten für 3D Export nicht erzeugen"} (an
        // incomplete model, an element left uncut, no shape or no GLB data),
        // {-1, "Konnte Datei '<name>' nicht schreiben"} or, for any
        // exception, {-1, "Während der Berechnung der 3D-Darstellung ist ein
        // Fehler aufgetreten!"}; texts translated. Nothing once disarmed.
        void Answer(BuildResult& result, const BuildProgress& progress) override;
        // Settles the promise with {-1, message} while armed.
        void OnError(const wxString& message) override;

        // The promise's future; a second call throws std::future_error.
        std::future<ExportResult> GetFuture();
        // Drops every later answer and error, and stops a STEP file being
        // translated or written, which is then not written.
        void Disarm();

    private:
        // The file's result; a STEP export leaves its translation in
        // translation for the caller to free.
        ExportResult Write(BuildResult& result, std::unique_ptr<StepFileWriter>& translation);

        wxString fileName_;
        std::atomic<std::uint8_t> armed_{1};
        std::atomic<bool> cancelled_{false};
        std::uint8_t format_ = ExportFormat::Glb;
        std::mutex mutex_;
        std::promise<ExportResult> promise_;
        bool withDate_ = false;
    };

    // A one-shot builder whose receivers are one new ExportAnswer; for STEP
    // it builds the solid without the paintings, which the file cannot hold.
    Model3DExporter(std::shared_ptr<Platte> panel, const wxString& fileName, std::uint8_t format, bool withDate);
    // Releases the builder (waiting for its worker), the answer, the panel.
    ~Model3DExporter();
    Model3DExporter(const Model3DExporter&) = delete;
    Model3DExporter& operator=(const Model3DExporter&) = delete;

    // Mints the panel into the builder (DrawTo without reference points,
    // the reverse side included) and gives the answer's future. A panel
    // without outline, or a builder already released, settles it at once
    // with {-1, "Konnte Daten für 3D Export nicht erzeugen"}. A second call
    // throws std::future_error (future_already_retrieved).
    std::future<ExportResult> Start();
    // Disarms the answer.
    void Cancel();
    // Disarms the answer and hands the builder over; the exporter then
    // holds none.
    std::shared_ptr<Model3dBuilder> ReleaseBuilder();

private:
    std::shared_ptr<Platte> panel_;
    std::shared_ptr<ExportAnswer> answer_;
    std::shared_ptr<Model3dBuilder> builder_;
};

} // namespace Halvorn::PWCore
