// The graphics and PDF files of a panel's printed graphics, and the panel's
// collection of them. Whatever is imported (a JPEG, PNG, TIFF or BMP image,
// or a PDF) is kept as the bytes of a PDF of exactly one page, stored in
// the panel file's record or beside the panel file in a copy named by the
// content hash ("%016llX.pdf").
#pragma once

#include "Drawing/PdfDocument.h"
#include "Panel/Objects/FreeFormFiles.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

// Asks which page of several to take: message, prompt, caption, initial
// value, minimum, maximum; the number entered, -1 when cancelled.
using PageChooser = std::function<long(const wxString& message, const wxString& prompt, const wxString& caption,
                                       long value, long minimum, long maximum)>;
// The page question of graphics files; the toolkit's number entry unless
// replaced.
extern PageChooser PageChooserHook;

// The largest file a graphics file takes in, in bytes.
inline constexpr std::uint64_t MaxGraphicsFileSize = 2097152000;

class hvnGraphFile : public hvnFreeFormFile {
public:
    // An empty file of the owner: no bytes, bounds (10, 10) to (90, 90) mm.
    explicit hvnGraphFile(Halvorn::PWCore::ElementPanel* owner = nullptr);

    // Reads an image or a PDF as a one-page PDF: an image (the lower-cased
    // path holds ".jpg", ".jpeg", ".png", ".tif", ".tiff" or ".bmp") fills a
    // page of its size at its resolution (300 dpi when one is missing); a
    // PDF of one page is kept byte for byte, of several the page the user
    // picks (its number added to the hash, " (Seite k von p)" to the name).
    // The content hash is the CRC-64/XZ of the file's bytes. Throws
    // TLoadError 100 (with an error logged) for a file that cannot be read,
    // is larger than 2,097,152,000 bytes or cannot be converted, for a
    // picture over the image budget (GraphicsImages.h) and for a PDF whose
    // page needs more drawing steps than a render may take (its preview
    // drawn once within MaxPdfDrawingSteps, PdfPreview.h) or whose reading
    // passes the deadline or memory bound of the renderer's worker
    // (PdfWorkBounds.h); 99 when the page question is cancelled, or the
    // progress window that a reading of a PDF opens after a quarter of a
    // second (GraphFileProgress.h).
    void Load(const wxString& path) override;
    // The same with the page question answered in advance when page is 1 or
    // more: that page (the image of a TIFF of several, the page of a PDF)
    // is taken without a question, and a page beyond the file's (any but 1
    // for a file of one) throws 99 as the question answered out of range
    // does. Page 0 asks as Load does.
    void Load(const wxString& path, std::int32_t page);
    // Reads a record 102 body: the data from the record or from the external
    // copy (GetCachePath), as the storage byte or, for 0, the flag says.
    // TLoadError 10 for a record that ends early or announces more data than
    // it holds, 100 for data that cannot be held, 102 "Kein Zugriff auf
    // externe referenzierte Datei: %s" for a missing external copy (in
    // administrator mode an empty 300 x 300 point page instead, with two
    // errors logged).
    void Load(Halvorn::PWCore::TCodeRead& reader, bool flag) override;
    // Writes record 102: the data when withData (or, with markStorage, for
    // an external file), else one zero byte; the length always counts the
    // data. The storage byte is 0 unless markStorage.
    void Save(Halvorn::PWCore::TCodeWrite& writer, bool withData, bool markStorage) override;
    // The document's bytes, in one write.
    void WriteRawData(wxOutputStream& stream) override;
    // Name length + 73 + (withData ? the document's size : 1); the size is
    // DataSize except after an external copy changed its length.
    std::int32_t GetRecordSize(bool withData, bool) override;
    // WriteRawData; nothing without a stream.
    virtual void WriteDataTo(wxOutputStream* stream);
    virtual void ClearPageList() { FreePages.clear(); }
    // The path of the external copy: the owner's external-files folder and
    // "%016llX.pdf" of the hash, joined as they are. In administrator mode
    // of the owner's program settings, the first existing of that folder,
    // their ExternalDataPath and ExternalDataTestPath followed by the hash's first three digits, "/" and
    // the name; the plain path when none exists.
    virtual wxString GetCachePath() const;
    // A page number for a new placement: the oldest number given back, else
    // one above the largest placement, else 2.
    virtual std::int32_t PopPage();
    // Takes the number back: its placement is removed, the number kept for
    // the next PopPage.
    virtual void PushPage(std::int32_t page);

    // The hash of the present bytes (no page number), when it has not been
    // computed and the owner keeps graphics in its file.
    void ComputeContentHash();
    bool IsValid() const { return true; }

    Halvorn::PdfDocument Document;
    std::deque<std::int32_t> FreePages;
    std::int32_t DataSize = 0;
    // The pages (images of a TIFF) of the file the last Load read, known
    // before the page is chosen, so also after a load that failed later;
    // 0 before, and for a file of no known kind.
    std::int32_t SourcePages = 0;

private:
    // The name of the external copy from the hash.
    void NameExternalCopy();
};

class hvnGraphFiles : public hvnFreeFormFiles {
public:
    using hvnFreeFormFiles::hvnFreeFormFiles;

    // A new empty graphics file of the owner.
    std::unique_ptr<hvnFreeFormFile> NewFile(Halvorn::PWCore::ElementPanel* owner) override;
    // "PDF-/Grafik-Datei auswählen".
    wxString GetDialogTitle() const override;
    // PDF and image files, then all files.
    wxString GetFileFilter() const override;
};
