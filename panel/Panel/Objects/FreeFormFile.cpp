#include "Panel/Objects/FreeFormFile.h"

#include <atomic>

hvnFreeFormFile::hvnFreeFormFile(const hvnFreeFormFile& other)
    : Name(other.Name), BoundsMin(other.BoundsMin), BoundsMax(other.BoundsMax), SaveNumber(other.SaveNumber),
      LoadNumber(other.LoadNumber), InUse(other.InUse), FileId(other.FileId), ContentHash(other.ContentHash),
      instanceId_(NextInstanceId())
{
}

hvnFreeFormFile& hvnFreeFormFile::operator=(const hvnFreeFormFile& other)
{
    Name = other.Name;
    BoundsMin = other.BoundsMin;
    BoundsMax = other.BoundsMax;
    SaveNumber = other.SaveNumber;
    LoadNumber = other.LoadNumber;
    InUse = other.InUse;
    FileId = other.FileId;
    ContentHash = other.ContentHash;
    return *this;
}

std::uint64_t hvnFreeFormFile::NextInstanceId()
{
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}
