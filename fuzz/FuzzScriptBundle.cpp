// Script bundles added to the script collection: the input is a ZIP archive,
// written into a folder of this process and added with add_bundle_file into
// the folder's "user" as the user script folder. Whatever the archive holds,
// nothing may be written beside "user" (the archive and "user" are all the
// folder may hold afterwards: anything else is a finding), and the working
// folder must be the one before. Refusals and failed entries are answers.
#include "FuzzSettings.h"
#include "Scripting/ScriptCollection.h"

#include "FuzzFolder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include <wx/init.h>
#include <wx/log.h>

namespace {

const FuzzSupport::ProcessFolder& Folder()
{
    static const FuzzSupport::ProcessFolder folder("pw-fuzz-bundle-");
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer toolkit;
    wxLog::EnableLogging(false);
    FuzzSupport::FuzzSettings().UserScriptPath = wxString::FromUTF8((Folder().Path() / "user").string() + "/");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzSupport::ProcessFolder& folder = Folder();
    folder.ClearBut({});
    std::error_code error;
    std::filesystem::create_directories(folder.Path() / "user", error);
    if (!folder.Write("in.zip", data, size))
        return 0;
    const wxString before = wxGetCwd();
    add_bundle_file(FuzzSupport::FuzzSettings(), wxFileName(wxString::FromUTF8((folder.Path() / "in.zip").string())));
    if (wxGetCwd() != before)
        FuzzSupport::Finding("the working folder was not restored");
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name != "in.zip" && name != "user")
            FuzzSupport::Finding("written beside the user script folder: " + name);
    }
    return 0;
}
