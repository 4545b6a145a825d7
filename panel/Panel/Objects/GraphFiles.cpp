#include "Panel/Objects/GraphFiles.h"

#include "Panel/LoadError.h"
#include "Support/Goof.h"

void hvnGraphFile::Load(const wxString&)
{
    throw Halvorn::PWCore::TLoadError(Halvorn::PWCore::LoadErrorNotReadable);
}

void hvnGraphFile::Load(Halvorn::PWCore::TCodeRead&, bool)
{
    throw Halvorn::PWCore::TLoadError(Halvorn::PWCore::LoadErrorBadData, "Graphics file records cannot be read yet");
}

void hvnGraphFile::Save(Halvorn::PWCore::TCodeWrite&, bool, bool)
{
    throw Halvorn::NotAvailableError("Graphics file records cannot be written yet");
}

std::unique_ptr<hvnFreeFormFile> hvnGraphFiles::NewFile(Halvorn::PWCore::Platte* owner)
{
    auto file = std::make_unique<hvnGraphFile>();
    file->Owner = owner;
    return file;
}
