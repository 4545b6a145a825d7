// The panel's imported-file bookkeeping and the size of its panel-file
// image.
#include "Panel/Platte.h"

#include "Panel/Model/Element.h"
#include "Panel/Model/ElementFlags.h"
#include "Panel/Model/PanelFileWriter.h"

namespace Halvorn::PWCore {

namespace {

// Header (18), presence byte and closing zeros (8) of every image.
constexpr std::int32_t ImageFrameSize = 27;

// Removes the file at the index after the template of the type forgot it.
void RemoveFile(hvnFreeFormFiles& files, std::int32_t index, Element* owner)
{
    hvnFreeFormFile* file = files.GetFile(index);
    if (!file)
        return;
    if (owner)
        owner->ForgetFile(*file);
    files.RemoveAt(index);
}

} // namespace

void Platte::MarkFilesInUse(bool selectionOnly, bool flag)
{
    files_.ClearUseMarks();
    if (selectionOnly) {
        for (Element* e : GetSelection())
            e->GetFileObject(flag);
        return;
    }
    for (Element* e = GetFirstElement(); e; e = e->GetNext())
        e->GetFileObject(flag);
}

void Platte::RemoveHPGLFile(std::int32_t index)
{
    RemoveFile(files_.OwnHPGLFiles(), index, templates_.Get(ElementTypeNumber::HPGLGravur));
}

void Platte::RemoveContourFile(std::int32_t index)
{
    RemoveFile(files_.OwnContourFiles(), index, templates_.Get(ElementTypeNumber::DXFContour));
}

std::int32_t Platte::GetSaveSize(bool graphicsInFile)
{
    std::int64_t size = ImageFrameSize;
    if (!GetSelection().empty()) {
        MarkFilesInUse(true, false);
        for (const Element* e : GetSelection())
            size += RecordHeaderSize + e->GetSaveSize(0);
    } else {
        MarkFilesInUse(false, false);
        size += static_cast<std::int64_t>(PanelInfoSize);
        for (const Element* e = GetFirstElement(); e; e = e->GetNext())
            size += RecordHeaderSize + e->GetSaveSize(0);
    }
    size += files_.GetSaveSize(graphicsInFile);
    return static_cast<std::int32_t>(size);
}

} // namespace Halvorn::PWCore
