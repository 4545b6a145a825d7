/*
 * Collects the system's name, release, machine type, processor count and screen figures as texts,
 * once, and hands out the same record on each call.
 */
#include "Other/SystemInformation.h"

#include <cmath>
#include <limits>
#include <thread>

#include <wx/app.h>
#include <wx/gdicmn.h>
#include <wx/settings.h>

#include <sys/utsname.h>
#include <unistd.h>

namespace {

wxString Platform(const wxString& machine)
{
    if (machine == "x86_64" || machine == "amd64")
        return "amd64";
    // Matches i386 as well as i686; other machine names pass unchanged.
    if (machine.length() == 4 && machine[0] == 'i' && machine.EndsWith("86"))
        return "i386";
    return machine;
}

SystemDescription Describe()
{
    SystemDescription d;
    struct utsname names {};
    if (uname(&names) == 0) {
        d.os = wxString::FromUTF8(names.sysname);
        d.osVersion = wxString::FromUTF8(names.release);
        d.osPlattform = Platform(wxString::FromUTF8(names.machine));
    }
    long processors = sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf gives -1 on failure. The replacement may be 0 when the count is unknown.
    if (processors < 1)
        processors = static_cast<long>(std::thread::hardware_concurrency());
    d.cpuCore = wxString::Format("%ld", processors);

    // The display calls need a GUI application; without one the screen fields keep their initial
    // state.
    if (wxAppConsole::GetInstance() != nullptr && wxAppConsole::GetInstance()->IsGUI()) {
        int w = 0, h = 0, wmm = 0, hmm = 0;
        wxDisplaySize(&w, &h);
        wxDisplaySizeMM(&wmm, &hmm);
        d.graPpi = PixelDensityText(w, h, wmm, hmm);
        d.graResX = wxString::Format("%d", wxSystemSettings::GetMetric(wxSYS_SCREEN_X));
        d.graResY = wxString::Format("%d", wxSystemSettings::GetMetric(wxSYS_SCREEN_Y));
    }
    return d;
}

} // namespace

wxString PixelDensityText(int w, int h, int wmm, int hmm)
{
    if (wmm <= 0 || hmm <= 0)
        return "-1";
    // The mean of both directions, 12.7 being half of 25.4 mm per inch. 1920 by 1080 pixels on 480
    // by 270 mm give (4 + 4) * 12.7 = 101.6, so 101.
    const double ppi = std::floor((static_cast<double>(w) / wmm + static_cast<double>(h) / hmm) * 12.7);
    if (!std::isfinite(ppi) || ppi > std::numeric_limits<int>::max() || ppi < std::numeric_limits<int>::min())
        return "-1";
    return wxString::Format("%d", static_cast<int>(ppi));
}

const SystemDescription& GetOsDescription()
{
    // Filled at the first call, so call it after the application object exists; later screen
    // changes do not show.
    static const SystemDescription description = Describe();
    return description;
}
