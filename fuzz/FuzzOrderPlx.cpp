// An old binary order or project file read as the ordering program reads
// it: the first byte picks the reading (bit 0 clear: a project file with
// IOUnitPLX::Load; set: an order file with LoadPLX, its embedded panel files
// written into the folder beside it; bit 1: under their own names), the
// rest is the file, written into a folder of this process. An embedded file
// written anywhere but into that one folder is a finding. The reader's own
// errors are logged or thrown as Halvorn::Goof: answers, not findings.
#include "PWOrder/IOUnitPLX.h"
#include "Support/Goof.h"

#include "FuzzFolder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include <wx/log.h>

namespace {

// Beside the file only its folder of embedded files, holding files only.
void CheckWhatWasWritten(const std::filesystem::path& folder)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name == "order.plx")
            continue;
        if (name != "order" || !entry.is_directory())
            FuzzSupport::Finding("an old order file wrote " + entry.path().string());
        for (const auto& inner : std::filesystem::directory_iterator(entry.path(), error))
            if (!inner.is_regular_file())
                FuzzSupport::Finding("an old order file wrote " + inner.path().string());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FuzzSupport::ProcessFolder folder("pw_fuzz_plx_");
    if (size == 0 || !folder.Write("order.plx", data + 1, size - 1))
        return 0;
    const wxLogNull quiet;
    const wxString path = wxString::FromUTF8((folder.Path() / "order.plx").string());
    try {
        IOUnitPLX unit(path, (data[0] & 2) != 0);
        if ((data[0] & 1) == 0)
            unit.Load();
        else
            unit.LoadPLX(false);
        for (std::size_t i = 0; i < unit.Lines.size(); ++i)
            (void)unit.GetLineDisplayName(i);
    } catch (const Halvorn::Goof&) {
    }
    CheckWhatWasWritten(folder.Path());
    folder.ClearBut({"order.plx"});
    return 0;
}
