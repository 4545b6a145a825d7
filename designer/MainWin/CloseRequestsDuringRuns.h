// The main window's close button and Strg+Q while a script runs. A run
// disables every window but its own, and the toolkit drops the window
// manager's close request and every key typed into a disabled window
// without a word; the watch hands both to the main window's close, which
// refuses it and says why.
#pragma once

class MainFrame;
template <class T>
class wxWeakRef;

// Watches, for its life, the close requests the window manager sends and the
// keys typed. A request for the disabled main window the reference holds
// (which must outlive the watch), or Strg+Q typed into it, while a script
// runs closes it as its close button would, which the close refuses with its
// box; every other request and key goes on as the toolkit handles it.
class CloseRequestWatch {
public:
    explicit CloseRequestWatch(const wxWeakRef<MainFrame>& frame);
    ~CloseRequestWatch();
    CloseRequestWatch(const CloseRequestWatch&) = delete;
    CloseRequestWatch& operator=(const CloseRequestWatch&) = delete;

private:
    const wxWeakRef<MainFrame>& frame_;
    unsigned int signal_ = 0;
    unsigned long hook_ = 0;
    unsigned int snooper_ = 0;
};
