#include "Panel/Objects/FreeFormFiles.h"

#include <atomic>

#include <wx/intl.h>

wxString MakeAutoFileName()
{
    static std::atomic<int> counter{0};
    return wxString::Format(wxGetTranslation("Datei%04d"), ++counter);
}

hvnFreeFormFile* hvnFreeFormFiles::GetFile(std::int32_t index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return files_[static_cast<std::size_t>(index)].get();
}

std::int32_t hvnFreeFormFiles::IndexOf(const hvnFreeFormFile* file) const
{
    for (std::size_t i = 0; i < files_.size(); ++i)
        if (files_[i].get() == file)
            return static_cast<std::int32_t>(i);
    return -1;
}

hvnFreeFormFile* hvnFreeFormFiles::FindByLoadIndex(std::int32_t number) const
{
    const long long wanted = static_cast<long long>(number) + LoadNumberOffset;
    for (const std::unique_ptr<hvnFreeFormFile>& file : files_)
        if (file->LoadNumber == wanted)
            return file.get();
    return nullptr;
}

std::int32_t hvnFreeFormFiles::Add(std::unique_ptr<hvnFreeFormFile> file)
{
    if (!file)
        return -1;
    for (std::size_t i = 0; i < files_.size(); ++i)
        if (files_[i]->IsSameFile(*file))
            return static_cast<std::int32_t>(i);
    files_.push_back(std::move(file));
    UpdateNameList();
    return GetCount() - 1;
}

void hvnFreeFormFiles::UpdateNameList()
{
    nameList_.clear();
    for (std::size_t i = 0; i < files_.size(); ++i) {
        hvnFreeFormFile& file = *files_[i];
        if (i > 0)
            nameList_ += "\n";
        if (file.Name.empty())
            file.Name = MakeAutoFileName();
        wxString shown = file.Name.AfterLast('/');
        shown = shown.AfterLast('\\');
        nameList_ += shown;
    }
}
