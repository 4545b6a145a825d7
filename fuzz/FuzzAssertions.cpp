// Every fuzz target is linked with this file: a failed assertion of the
// toolkit is a finding. The toolkit's own handler only prints the assertion
// and goes on, and a target that closes its standard error would not even
// show that; this one names it in a sanitizer summary line (written where
// libFuzzer reports, which stays open) and aborts, so that the input is
// kept.
#include <cstdlib>
#include <string>

#include <sanitizer/common_interface_defs.h>

#include <wx/debug.h>
#include <wx/string.h>

namespace {

void AbortOnAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                      const wxString& message)
{
    const std::string text = wxString::Format("SUMMARY: toolkit assertion \"%s\" failed in %s (%s:%d): %s", condition,
                                              function, file, line, message)
                                 .utf8_string();
    __sanitizer_report_error_summary(text.c_str());
    std::abort();
}

[[maybe_unused]] const bool installed = [] {
    wxSetAssertHandler(AbortOnAssertion);
    return true;
}();

} // namespace
