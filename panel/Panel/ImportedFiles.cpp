#include "Panel/ImportedFiles.h"

#include "Panel/Model/ElementPanel.h"

namespace Halvorn::PWCore {

ImportedFiles::ImportedFiles(ElementPanel& document)
    : document_(document), hpglFiles_(&document), contourFiles_(&document), graphFiles_(&document)
{
}

std::shared_ptr<ElementPanel> ImportedFiles::Lender() const
{
    std::shared_ptr<ElementPanel> lender = lender_.lock();
    return lender && lender.get() != &document_ ? lender : nullptr;
}

THPGLFiles& ImportedFiles::GetHPGLFiles()
{
    const std::shared_ptr<ElementPanel> lender = Lender();
    return lender ? lender->GetHPGLFiles() : hpglFiles_;
}

const THPGLFiles& ImportedFiles::GetHPGLFiles() const
{
    const std::shared_ptr<const ElementPanel> lender = Lender();
    return lender ? lender->GetHPGLFiles() : hpglFiles_;
}

hvnContourFiles& ImportedFiles::GetContourFiles()
{
    const std::shared_ptr<ElementPanel> lender = Lender();
    return lender ? lender->GetContourFiles() : contourFiles_;
}

const hvnContourFiles& ImportedFiles::GetContourFiles() const
{
    const std::shared_ptr<const ElementPanel> lender = Lender();
    return lender ? lender->GetContourFiles() : contourFiles_;
}

hvnGraphFiles& ImportedFiles::GetGraphFiles()
{
    const std::shared_ptr<ElementPanel> lender = Lender();
    return lender ? lender->GetGraphFiles() : graphFiles_;
}

const hvnGraphFiles& ImportedFiles::GetGraphFiles() const
{
    const std::shared_ptr<const ElementPanel> lender = Lender();
    return lender ? lender->GetGraphFiles() : graphFiles_;
}

void ImportedFiles::ComputeContentHashes()
{
    for (std::int32_t i = 0; i < graphFiles_.GetCount(); ++i)
        if (auto* file = dynamic_cast<hvnGraphFile*>(graphFiles_.GetFile(i)); file && !file->ContentHashValid)
            file->ComputeContentHash();
}

void ImportedFiles::ClearUseMarks()
{
    for (hvnFreeFormFiles* files :
         {static_cast<hvnFreeFormFiles*>(&hpglFiles_), static_cast<hvnFreeFormFiles*>(&contourFiles_),
          static_cast<hvnFreeFormFiles*>(&graphFiles_)}) {
        files->ClearSaveNumbers();
        files->ClearInUse();
    }
    contourFiles_.ClearCacheMarks();
}

void ImportedFiles::ResetLoadIndices()
{
    hpglFiles_.ResetLoadIndices();
    contourFiles_.ResetLoadIndices();
    graphFiles_.ResetLoadIndices();
}

std::int64_t ImportedFiles::GetSaveSize(bool graphicsInFile)
{
    std::int64_t size = hpglFiles_.GetSaveSize(true, false) + contourFiles_.GetSaveSize(true, false);
    if (graphicsInFile)
        size += graphFiles_.GetSaveSize(true, false);
    return size;
}

} // namespace Halvorn::PWCore
