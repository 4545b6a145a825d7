// A printing system of the test's own: cupsd with its configuration, spool
// and log in a temporary folder, listening on a socket there, with one
// queue "Test" of A4 paper with 10 mm margins whose backend writes each
// printed PDF to a file. The program's CUPS calls are pointed at it through
// CUPS_SERVER for the server's lifetime.
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {

class CupsServer {
public:
    // Whether the machine has cupsd and lpadmin at all.
    static bool Installed()
    {
        return access("/usr/sbin/cupsd", X_OK) == 0 && access("/usr/sbin/lpadmin", X_OK) == 0 &&
               access("/usr/lib/cups/daemon/cups-exec", X_OK) == 0;
    }

    CupsServer()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pw-cups-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        root_ = pattern;
        for (const char* folder : {"spool", "tmp", "cache", "run", "log", "serverbin/backend"})
            std::filesystem::create_directories(root_ / folder);
        std::error_code ignored;
        std::filesystem::create_directory_symlink("/usr/lib/cups/daemon", root_ / "serverbin/daemon", ignored);
        Write("cupsd.conf", "Listen " + Socket() +
                                "\nLogLevel warn\nBrowsing Off\nDefaultAuthType None\n"
                                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
        const std::string r = root_.string();
        Write("cups-files.conf", "ServerRoot " + r + "\nRequestRoot " + r + "/spool\nTempDir " + r + "/tmp\nCacheDir " +
                                     r + "/cache\nStateDir " + r + "/run\nServerBin " + r + "/serverbin\nErrorLog " +
                                     r + "/log/error_log\nAccessLog " + r + "/log/access_log\nPageLog " + r +
                                     "/log/page_log\nSandboxing relaxed\n");
        // The backend: the job's document into the file of its device.
        Write("serverbin/backend/pdffile",
              "#!/bin/sh\nif [ $# -eq 0 ]; then echo 'file pdffile \"Unknown\" \"PDF file\"'; exit 0; fi\n"
              "out=\"${DEVICE_URI#pdffile:}\"\nif [ $# -ge 6 ]; then cat \"$6\" > \"$out.part\"; else cat > "
              "\"$out.part\"; fi\nmv \"$out.part\" \"$out\"\n");
        // Run as the owner only: cupsd runs such a backend as its owner.
        chmod((root_ / "serverbin/backend/pdffile").c_str(), 0700);
        Write("Test.ppd",
              "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
              "*LanguageEncoding: ISOLatin1\n*PCFileName: \"TEST.PPD\"\n*Manufacturer: \"Test\"\n*Product: "
              "\"(Test)\"\n*ModelName: \"Test PDF\"\n*ShortNickName: \"Test PDF\"\n*NickName: \"Test PDF\"\n"
              "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: True\n*DefaultColorSpace: RGB\n"
              "*FileSystem: False\n*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
              "*cupsVersion: 2.4\n*cupsFilter2: \"application/pdf application/pdf 0 -\"\n"
              "*OpenUI *PageSize: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n*DefaultPageSize: A4\n"
              "*PageSize A4/A4: \"<</PageSize[595.28 841.89]>>setpagedevice\"\n*CloseUI: *PageSize\n"
              "*OpenUI *PageRegion: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n*DefaultPageRegion: A4\n"
              "*PageRegion A4/A4: \"<</PageSize[595.28 841.89]>>setpagedevice\"\n*CloseUI: *PageRegion\n"
              "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"28.35 28.35 566.93 813.54\"\n"
              "*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"595.28 841.89\"\n");
        server_ = fork();
        if (server_ == 0) {
            execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", (root_ / "cupsd.conf").c_str(), "-s",
                  (root_ / "cups-files.conf").c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        const char* before = getenv("CUPS_SERVER");
        if (before != nullptr)
            previousServer_ = before;
        hadServer_ = before != nullptr;
        setenv("CUPS_SERVER", Socket().c_str(), 1);
        for (int i = 0; i < 100 && !std::filesystem::exists(Socket()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::string add = "/usr/sbin/lpadmin -p Test -E -v 'pdffile:" + Output() + "' -P '" +
                                (root_ / "Test.ppd").string() + "' -o printer-is-shared=false 2>/dev/null";
        ready_ = std::filesystem::exists(Socket()) && std::system(add.c_str()) == 0;
    }

    ~CupsServer()
    {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
        if (hadServer_)
            setenv("CUPS_SERVER", previousServer_.c_str(), 1);
        else
            unsetenv("CUPS_SERVER");
        std::error_code ignored;
        if (!root_.empty())
            std::filesystem::remove_all(root_, ignored);
    }
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;

    // Whether the server runs with its queue.
    bool Ready() const { return ready_; }
    std::string Socket() const { return (root_ / "cups.sock").string(); }
    // Where the queue's backend writes the last printed document.
    std::string Output() const { return (root_ / "printed.pdf").string(); }
    // Waits up to the time for the printed document; whether it came.
    bool WaitForOutput(std::chrono::seconds limit) const
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (std::filesystem::exists(Output()))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

private:
    void Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(root_ / name, std::ios::binary) << text;
    }

    std::filesystem::path root_;
    pid_t server_ = -1;
    bool ready_ = false;
    bool hadServer_ = false;
    std::string previousServer_;
};

} // namespace TestSupport
