#include "Panel/Objects/FreeFormFile.h"

#include <atomic>

hvnFreeFormFile::hvnFreeFormFile(const hvnFreeFormFile& other)
    : Name(other.Name), ExternalName(other.ExternalName), BoundsMin(other.BoundsMin), BoundsMax(other.BoundsMax),
      SaveNumber(other.SaveNumber), LoadNumber(other.LoadNumber), PreviousLoadNumber(other.PreviousLoadNumber),
      InUse(other.InUse), External(other.External), ExternalStored(other.ExternalStored), FileId(other.FileId),
      ContentHash(other.ContentHash), ContentHashValid(other.ContentHashValid), Owner(other.Owner),
      instanceId_(NextInstanceId())
{
}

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
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}
