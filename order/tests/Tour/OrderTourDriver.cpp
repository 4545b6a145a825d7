// The ordering program as the design program's tour starts it: the
// program's own application object, start-up and order window, with the
// arguments the design program passes. Once the window is up it goes
// through the order as a person would, one named sub-step after the other
// (OrderTourSteps.h), writes a picture of each into the folder PW_TOUR_DIR
// names and the outcome into the file PW_TOUR_ORDER_RESULT names: "ok" and
// what it saw, or "failed <sub-step>: <why>"; then it closes its window and
// ends. A run that does not end within two minutes writes the sub-step it
// hung in and ends at once.
#include "OrderTourSteps.h"

#include "ui/OrderApp.h"
#include "ui/mainwin/MainWin.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::string ResultPath()
{
    const char* path = std::getenv("PW_TOUR_ORDER_RESULT");
    return path != nullptr ? path : std::string();
}

// The result file, written once, whichever way the run ends: through a
// temporary file renamed onto it, so that the tour never reads half of it.
// Plain system calls, so that the abort handler may write it too.
std::once_flag written;
char abortText[512] = "failed start-up: the program aborted";
// The sub-step that runs, as the watchdog reads it.
std::mutex stepMutex;
std::string stepName = "start-up";

void WriteResultOnce(const char* text)
{
    std::call_once(written, [text] {
        const std::string path = ResultPath();
        if (path.empty())
            return;
        const std::string part = path + ".part";
        const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return;
        const ssize_t ignored = ::write(fd, text, std::strlen(text));
        (void)ignored;
        ::close(fd);
        ::rename(part.c_str(), path.c_str());
    });
}

void OnAbort(int)
{
    WriteResultOnce(abortText);
    ::_exit(134);
}

class TourOrderApp : public OrderApp {
public:
    bool OnInit() override
    {
        std::signal(SIGABRT, OnAbort);
        std::thread([] {
            std::this_thread::sleep_for(std::chrono::seconds(120));
            std::string text;
            {
                const std::lock_guard<std::mutex> lock(stepMutex);
                text = "failed " + stepName + ": no end within 120 s";
            }
            WriteResultOnce(text.c_str());
            std::_Exit(3);
        }).detach();
        OrderTour::SetSubStepListener([](const std::string& name) {
            const std::lock_guard<std::mutex> lock(stepMutex);
            stepName = name;
            std::snprintf(abortText, sizeof abortText, "failed %s: the program aborted", name.c_str());
        });
        OrderTour::SetSubStep("start-up");
        if (!OrderApp::OnInit())
            return false;
        auto* window = dynamic_cast<MainWin*>(GetMainWin());
        if (window == nullptr) {
            WriteResultOnce("failed start-up: no order window (the panel file went to an ordering program that "
                            "runs already)");
            CallAfter([this] { ExitMainLoop(); });
            return true;
        }
        CallAfter([this, window] {
            const char* pictures = std::getenv("PW_TOUR_DIR");
            const std::string result = OrderTour::GoThroughTheOrder(*window, pictures != nullptr ? pictures : "");
            WriteResultOnce(result.c_str());
            OrderTour::CloseOrderWindow(*window);
            ExitMainLoop();
        });
        return true;
    }
};

} // namespace

int main(int argc, char** argv)
{
    auto* app = new TourOrderApp;
    RegisterMainWin(*app);
    wxApp::SetInstance(app);
    return wxEntry(argc, argv);
}
