// Taking an image or a PDF into a graphics file: the whole file read at
// once, an image made the one page of a new PDF, a PDF of several pages
// reduced to the page the user picks, each reading of a PDF with a
// progress the user may cancel.
#include "Panel/Objects/GraphFiles.h"

#include "Drawing/ImageToPdf.h"
#include "DynaPdfWrapper/PdfFileJobs.h"
#include "DynaPdfWrapper/PdfWorkBounds.h"
#include "DynaPdfWrapper/PdfWorkBudget.h"
#include "Other/DefaultSettings.h"
#include "Panel/Model/ElementPanel.h"
#include "Panel/Model/LoadError.h"
#include "Panel/Objects/GraphFileProgress.h"
#include "Panel/Objects/GraphicsImages.h"
#include "Paths/PdfDocumentBuffer.h"
#include "Support/Goof.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <optional>
#include <vector>

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>

using Halvorn::PWCore::LoadErrorAborted;
using Halvorn::PWCore::LoadErrorGraphics;
using Halvorn::PWCore::TLoadError;

namespace {

constexpr std::uint64_t FailedHash = 0xFFFFFFFFFFFFFFFFull;
constexpr double DefaultResolution = 300.0;
constexpr double PointsPerInch = 72.0;

// The extensions that make a path an image, looked for anywhere in it.
const char* const ImageExtensions[] = {".jpg", ".jpeg", ".png", ".tif", ".tiff", ".bmp"};

[[noreturn]] void Fail(const wxString& logged)
{
    wxLogError("%s", logged);
    throw TLoadError(LoadErrorGraphics);
}

bool IsImagePath(const wxString& path)
{
    const wxString lower = path.Lower();
    for (const char* extension : ImageExtensions)
        if (lower.Contains(extension))
            return true;
    return false;
}

bool IsKnownDepth(std::int32_t bits)
{
    for (const std::int32_t known : {1, 2, 4, 8, 16, 24, 32})
        if (bits == known)
            return true;
    return false;
}

// The page of several the user wants, or the page given in advance (from
// 1); 1 without a question for one. TLoadError 99 when the question is
// cancelled, and for a page given that the file does not have.
std::int32_t ChoosePage(std::int32_t count, std::int32_t given)
{
    if (given > 0) {
        if (given > std::max<std::int32_t>(count, 1))
            throw TLoadError(LoadErrorAborted);
        return given;
    }
    if (count < 2)
        return 1;
    const long answer =
        PageChooserHook
            ? PageChooserHook(wxGetTranslation(L"Diese Datei enthält mehrere Seiten."),
                              wxString::Format(wxGetTranslation("Welche Seite soll verwendet werden? (1 - %d)"), count),
                              wxGetTranslation("Mehrere Seiten gefunden"), 1, 1, count)
            : 1;
    if (answer < 1 || answer > count)
        throw TLoadError(LoadErrorAborted);
    return static_cast<std::int32_t>(answer);
}

// The job on the PDF (given how it is watched) with its progress, its time
// added to the time the reading of the file took; TLoadError 99 when the
// user cancels it.
template <class Job>
auto WithProgress(const GlobalSettingsRecord& settings, std::chrono::steady_clock::duration& spent, const Job& job)
{
    const auto start = std::chrono::steady_clock::now();
    struct Spent {
        std::chrono::steady_clock::duration& spent;
        std::chrono::steady_clock::time_point start;
        ~Spent() { spent += std::chrono::steady_clock::now() - start; }
    } adding{spent, start};
    GraphFileProgress progress(settings, wxGetTranslation("Grafikdatei wird gelesen"),
                               Halvorn::PdfWorkBoundsFor(Halvorn::MaxPdfDrawingSteps, 0).deadline);
    try {
        return job(Halvorn::PdfJobWatch{[&progress] { return progress.Cancelled(); }, spent});
    } catch (const Halvorn::AbortError&) {
        throw TLoadError(LoadErrorAborted);
    }
}

std::vector<std::uint8_t> ReadAll(wxFileInputStream& stream, std::size_t size)
{
    std::vector<std::uint8_t> bytes;
    try {
        bytes.resize(size);
    } catch (const std::bad_alloc&) {
        Fail(wxGetTranslation(
            wxString::FromUTF8("Zum Verarbeiten der Grafikdatei steht nicht genügend Hauptspeicher zur Verfügung.")));
    }
    if (size > 0 && stream.Read(bytes.data(), size).LastRead() != size)
        Fail(wxString::FromUTF8("Datei kann nicht gelesen werden. Rechteproblem?"));
    return bytes;
}

} // namespace

void hvnGraphFile::Load(const wxString& path)
{
    Load(path, 0);
}

void hvnGraphFile::Load(const wxString& path, std::int32_t page)
{
    const auto began = std::chrono::steady_clock::now();
    Name = path;
    SourcePages = 0;
    std::optional<wxFileInputStream> stream;
    {
        const wxLogNull quiet;
        stream.emplace(path);
    }
    if (!stream->IsOk())
        Fail(wxString::FromUTF8("Datei kann nicht gelesen werden. Rechteproblem?"));
    const wxFileOffset length = stream->GetLength();
    if (length == wxInvalidOffset || static_cast<std::uint64_t>(length) > MaxGraphicsFileSize)
        Fail(wxString::Format(wxString::FromUTF8("Datei überschreitet maximale Import-Größe: %lld Bytes, Maximum: %d"),
                              static_cast<long long>(length), static_cast<int>(MaxGraphicsFileSize)));
    const auto n = static_cast<std::size_t>(length);
    DataSize = static_cast<std::int32_t>(n);
    std::vector<std::uint8_t> bytes = ReadAll(*stream, n);
    ContentHash = Halvorn::PdfBuffers::Crc64Of(bytes.data(), bytes.size());

    std::vector<std::uint8_t> pdf;
    std::chrono::steady_clock::duration spent{};
    // The progress is shown by the notices of the owner's program.
    const GlobalSettingsRecord& program = Owner ? Owner->GetProgramSettings() : DefaultSettings();
    if (IsImagePath(path)) {
        ContentHashValid = true;
        const std::int32_t count = Halvorn::PWCore::CountImages(bytes);
        SourcePages = count;
        const std::int32_t index = ChoosePage(count, page);
        if (count >= 2)
            ContentHash += static_cast<std::uint64_t>(index);
        // The page takes the size and resolution of the image chosen.
        std::optional<Halvorn::PWCore::ImageFacts> facts;
        try {
            facts = Halvorn::PWCore::ReadImageFacts(bytes, index);
        } catch (const Halvorn::PWCore::ImageSizeError& error) {
            Fail(Halvorn::JoinTexts(error, "\n"));
        }
        if (!facts || !IsKnownDepth(facts->BitsPerPixel) || facts->Width <= 0 || facts->Height <= 0)
            Fail(wxGetTranslation("Unbekanntes Grafikformat oder Datei fehlerhaft."));
        double rx = facts->ResolutionX, ry = facts->ResolutionY;
        if (!(rx > 0.0) || !(ry > 0.0))
            rx = ry = DefaultResolution;
        const double width = facts->Width * PointsPerInch / rx;
        const double height = facts->Height * PointsPerInch / ry;
        try {
            pdf = Halvorn::ImageToPdf(Halvorn::PWCore::DecodeImage(bytes, index), width, height);
        } catch (const Halvorn::PWCore::ImageSizeError& error) {
            Fail(Halvorn::JoinTexts(error, "\n"));
        } catch (const Halvorn::Goof&) {
            throw TLoadError(LoadErrorGraphics);
        }
        bytes.clear();
        bytes.shrink_to_fit();
        if (pdf.empty())
            Fail(wxGetTranslation("Fehler bei Verarbeitung der Grafikdatei."));
    } else {
        // Read, like every reading of the file below, in the renderer's
        // worker within its deadline and memory bound: one deadline for the
        // reading of the file and its jobs, the page question left out.
        spent = std::chrono::steady_clock::now() - began;
        std::int32_t pages = 0;
        try {
            pages = WithProgress(program, spent, [&bytes](const Halvorn::PdfJobWatch& watch) {
                return Halvorn::CountPdfPages(bytes, watch);
            });
        } catch (const Halvorn::PdfWorkLimitError& error) {
            Fail(error.Message());
        }
        if (pages < 1)
            Fail(wxGetTranslation("Die Datei ist defekt."));
        SourcePages = pages;
        const std::int32_t chosen = ChoosePage(pages, page);
        if (pages == 1) {
            pdf = std::move(bytes);
        } else {
            ContentHash += static_cast<std::uint64_t>(chosen);
            try {
                pdf = WithProgress(program, spent, [&bytes, chosen](const Halvorn::PdfJobWatch& watch) {
                    return Halvorn::KeepPdfPage(bytes, chosen, watch);
                });
            } catch (const Halvorn::PdfWorkLimitError& error) {
                Fail(error.Message());
            } catch (const TLoadError&) {
                throw;
            } catch (const Halvorn::Goof&) {
                Fail(wxGetTranslation("Die Datei ist defekt."));
            }
            Name += wxString::Format(" (Seite %d von %d)", chosen, pages);
        }
    }
    if (ContentHash == FailedHash)
        Fail(wxGetTranslation(wxString::FromUTF8("Fehler beim Berechnen der Prüfsumme der Datei.")));
    // A page that needs more work than a render may do, or more time or
    // memory than its bounds give, is never shown: its preview is drawn once
    // within them.
    Halvorn::PdfDocument loaded;
    try {
        loaded = WithProgress(program, spent, [&pdf](const Halvorn::PdfJobWatch& watch) {
            return Halvorn::LoadCheckedPdfDocument(Halvorn::MakePdfBuffer(pdf), pdf.size(), watch);
        });
    } catch (const Halvorn::PdfWorkLimitError& error) {
        Fail(error.Message());
    }
    Document = std::move(loaded);
    NameExternalCopy();
    ExternalStored = false;
    DataSize = static_cast<std::int32_t>(Document.GetSize());
    ClearPageList();
}
