// The user's script folder of a test: a scratch folder of its own, put back
// at the test's end however the test ends.
#pragma once

#include "Support/Documents.h"

#include "TestSettings.h"

#include <filesystem>

#include <wx/string.h>

namespace TestSupport {

// Points the user's script folder at "Scripts" in a folder of the test's
// own (not made until a test makes it); the former folder comes back and
// the scratch folder goes at the object's end.
class ScratchScriptFolder {
public:
    ScratchScriptFolder() : former_(PanelTest::TestSettings().UserScriptPath)
    {
        PanelTest::TestSettings().UserScriptPath = wxString::FromUTF8(scripts().string() + "/");
    }
    ~ScratchScriptFolder() { PanelTest::TestSettings().UserScriptPath = former_; }
    ScratchScriptFolder(const ScratchScriptFolder&) = delete;
    ScratchScriptFolder& operator=(const ScratchScriptFolder&) = delete;
    // The user's script folder while the object lives.
    std::filesystem::path scripts() const { return folder_.path() / "Scripts"; }

private:
    TemporaryFolder folder_;
    wxString former_;
};

} // namespace TestSupport
