// The imported files of one panel: its three collections (HPGL files, DXF
// contour files, graphics files), the lender whose collections it shows
// while it borrows them, and the folder of the external copies of its
// graphics files.
#pragma once

#include "Panel/Objects/Contour.h"
#include "Panel/Objects/GraphFiles.h"
#include "Panel/Objects/HPGLFile.h"

#include <cstdint>
#include <memory>

#include <wx/string.h>

namespace Halvorn::PWCore {

class ElementPanel;

class ImportedFiles {
public:
    // The collections of the document, their files owned by it.
    explicit ImportedFiles(ElementPanel& document);
    ImportedFiles(const ImportedFiles&) = delete;
    ImportedFiles& operator=(const ImportedFiles&) = delete;

    // The collections the document's elements show: while it borrows the
    // collections of a lender that still exists, the lender's; else its own.
    THPGLFiles& GetHPGLFiles();
    const THPGLFiles& GetHPGLFiles() const;
    hvnContourFiles& GetContourFiles();
    const hvnContourFiles& GetContourFiles() const;
    hvnGraphFiles& GetGraphFiles();
    const hvnGraphFiles& GetGraphFiles() const;

    // The document's own collections, whether it borrows or not.
    THPGLFiles& OwnHPGLFiles() { return hpglFiles_; }
    hvnContourFiles& OwnContourFiles() { return contourFiles_; }
    hvnGraphFiles& OwnGraphFiles() { return graphFiles_; }

    // Borrows the three collections of the lender, held weakly (never
    // changed or freed by the borrower); a null lender ends the borrowing.
    void Borrow(const std::shared_ptr<ElementPanel>& lender) { lender_ = lender; }
    // Whether the collections are borrowed from a lender that still exists.
    bool IsBorrowed() const { return !lender_.expired(); }

    // The folder where the external copies of the graphics files are looked
    // for: a path prefix to which their names are appended as they are (no
    // separator is added).
    const wxString& GetExternalFilesFolder() const { return externalFilesFolder_; }
    void SetExternalFilesFolder(const wxString& folder) { externalFilesFolder_ = folder; }

    // Computes the content hash of every own graphics file that has none
    // yet.
    void ComputeContentHashes();
    // Clears the save numbers and in-use marks of the own collections and
    // the cache marks of the contours' derived shapes.
    void ClearUseMarks();
    // Resets the load indices of the own collections before a read.
    void ResetLoadIndices();
    // The record bytes of the own files in use: HPGL and contour files
    // always, graphics files with graphicsInFile.
    std::int64_t GetSaveSize(bool graphicsInFile);

private:
    // The lender when there is one that still exists and is not the
    // document itself.
    std::shared_ptr<ElementPanel> Lender() const;

    ElementPanel& document_;
    THPGLFiles hpglFiles_;
    hvnContourFiles contourFiles_;
    hvnGraphFiles graphFiles_;
    std::weak_ptr<ElementPanel> lender_;
    wxString externalFilesFolder_;
};

} // namespace Halvorn::PWCore
