/*
 * Holds what imported files of any kind share: copying of their common data, process-wide
 * identities and the byte form of their names.
 */
#include "Panel/Objects/FreeFormFile.h"

#include <atomic>

#include <wx/strconv.h>

hvnFreeFormFile::hvnFreeFormFile(const hvnFreeFormFile& other)
    : Name(other.Name), ExternalName(other.ExternalName), BoundsMin(other.BoundsMin), BoundsMax(other.BoundsMax),
      SaveNumber(other.SaveNumber), LoadNumber(other.LoadNumber), PreviousLoadNumber(other.PreviousLoadNumber),
      InUse(other.InUse), External(other.External), ExternalStored(other.ExternalStored), FileId(other.FileId),
      ContentHash(other.ContentHash), ContentHashValid(other.ContentHashValid), Owner(other.Owner),
      instanceId_(NextInstanceId())
{
}

// Leaves instanceId_ out on purpose: the target stays the same object to caches keyed by it. A new
// data member has to be added here and in the copy constructor.
hvnFreeFormFile& hvnFreeFormFile::operator=(const hvnFreeFormFile& other)
{
    Name = other.Name;
    ExternalName = other.ExternalName;
    BoundsMin = other.BoundsMin;
    BoundsMax = other.BoundsMax;
    SaveNumber = other.SaveNumber;
    LoadNumber = other.LoadNumber;
    PreviousLoadNumber = other.PreviousLoadNumber;
    InUse = other.InUse;
    External = other.External;
    ExternalStored = other.ExternalStored;
    FileId = other.FileId;
    ContentHash = other.ContentHash;
    ContentHashValid = other.ContentHashValid;
    Owner = other.Owner;
    return *this;
}

std::uint64_t hvnFreeFormFile::NextInstanceId()
{
    // Counting up before returning makes 1 the first identity, which leaves 0 to FileIdentity for
    // no file.
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

std::string FileNameBytes(const wxString& name)
{
    const wxScopedCharBuffer bytes = name.mb_str(wxConvISO8859_1);
    // A failed conversion shows as a differing length; zero bytes then keep the length.
    if (name.empty() || bytes.length() != name.length())
        return std::string(name.length(), '\0');
    return std::string(bytes.data(), bytes.length());
}
