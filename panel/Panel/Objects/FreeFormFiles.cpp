#include "Panel/Objects/FreeFormFiles.h"

#include "Panel/LoadError.h"
#include "Panel/Objects/Contour.h"

#include <atomic>

#include <wx/datetime.h>
#include <wx/intl.h>
#include <wx/zipstrm.h>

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

void hvnFreeFormFile::Load(Halvorn::PWCore::TCodeRead&, bool)
{
    throw Halvorn::PWCore::TLoadError(Halvorn::PWCore::LoadErrorBadData);
}

hvnFreeFormFile* hvnFreeFormFiles::FindById(std::uint32_t id) const
{
    for (const std::unique_ptr<hvnFreeFormFile>& file : files_)
        if (file->FileId == id)
            return file.get();
    return nullptr;
}

std::unique_ptr<hvnFreeFormFile> hvnFreeFormFiles::RemoveAt(std::int32_t index)
{
    if (files_.empty() || index >= GetCount())
        return nullptr;
    const auto at = files_.begin() + (index > 0 ? index : 0);
    std::unique_ptr<hvnFreeFormFile> file = std::move(*at);
    files_.erase(at);
    UpdateNameList();
    return file;
}

std::int32_t hvnFreeFormFiles::CountExternal() const
{
    std::int32_t count = 0;
    for (const std::unique_ptr<hvnFreeFormFile>& file : files_)
        count += file->External ? 1 : 0;
    return count;
}

void hvnFreeFormFiles::ClearSaveNumbers()
{
    for (const std::unique_ptr<hvnFreeFormFile>& file : files_)
        file->SaveNumber = 0;
}

void hvnFreeFormFiles::ClearInUse()
{
    for (const std::unique_ptr<hvnFreeFormFile>& file : files_) {
        file->InUse = false;
        file->External = false;
    }
}

void hvnContourFiles::ClearCacheMarks()
{
    for (std::int32_t i = 0; i < GetCount(); ++i)
        if (auto* contour = dynamic_cast<hvnContour*>(GetFile(i)))
            contour->ClearCacheMarks();
}

std::int32_t hvnFreeFormFiles::GetSaveSize(bool embed, bool copy) const
{
    std::int32_t size = 0;
    for (const std::unique_ptr<hvnFreeFormFile>& file : files_) {
        if (!file->InUse)
            continue;
        const bool flag = embed || (copy && file->External);
        size += file->GetRecordSize(flag, flag);
    }
    return size;
}

void hvnFreeFormFiles::SaveAll(Halvorn::PWCore::TCodeWrite& writer, bool flag1, bool flag2)
{
    std::int32_t number = 0;
    for (const std::unique_ptr<hvnFreeFormFile>& file : files_) {
        if (!file->InUse)
            continue;
        file->SaveNumber = ++number;
        file->Save(writer, flag1, flag2);
    }
}

void hvnFreeFormFiles::WriteExternalArchive(wxZipOutputStream& archive) const
{
    for (const std::unique_ptr<hvnFreeFormFile>& file : files_) {
        if (!file->External)
            continue;
        archive.PutNextEntry(file->Name, wxDateTime::Now());
        file->WriteRawData(archive);
    }
}

void hvnFreeFormFiles::ResetLoadIndices()
{
    for (const std::unique_ptr<hvnFreeFormFile>& file : files_)
        file->LoadNumber = 0;
    nextLoadNumber_ = 1;
}

void hvnFreeFormFiles::ReadRecord(Halvorn::PWCore::TCodeRead& reader, bool flag)
{
    std::unique_ptr<hvnFreeFormFile> made = NewFile();
    if (!made)
        throw Halvorn::PWCore::TLoadError(Halvorn::PWCore::LoadErrorBadData);
    hvnFreeFormFile* file = made.get();
    files_.push_back(std::move(made));
    file->Load(reader, flag);
    for (std::size_t i = 0; i < files_.size(); ++i) {
        if (!files_[i]->IsSameFile(*file))
            continue;
        if (files_[i].get() != file) {
            files_.pop_back();
            file = files_[i].get();
        }
        break;
    }
    file->LoadNumber = nextLoadNumber_++;
    UpdateNameList();
}
