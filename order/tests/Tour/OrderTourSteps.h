// The order as a person places it in the order window, in named sub-steps:
// the basket with the panel the design program handed over and its price,
// the addresses filled on their page, the payment and the shipping chosen,
// the overview with the terms accepted, and the order sent through the
// window's send button with its questions answered. Everything goes through
// the window's controls and buttons; a picture of the window is taken at
// every sub-step.
#pragma once

#include <functional>
#include <string>

class MainWin;

namespace OrderTour {

// The sub-step that runs now: "start-up" until the first begins.
std::string CurrentSubStep();
// Names the sub-step that runs from now on and tells the listener.
void SetSubStep(const std::string& name);
// The listener is told every new sub-step's name (from the main thread).
void SetSubStepListener(std::function<void(const std::string&)> listener);

// Goes through the order in the window, taking the pictures "08-basket.png",
// "08-addresses.png", "08-payment.png", "08-shipping.png", "08-overview.png"
// and "08-sent.png" in the folder (none when it is empty). "ok" and a line
// per thing seen ("basket: ...", "price: ...", "reply: ..."); or "failed
// <sub-step>: <why>" at the first sub-step that does not get through.
std::string GoThroughTheOrder(MainWin& window, const std::string& pictures);

// Closes the window as a person does, answering no to every question the
// closing asks (whether to keep the profile, say).
void CloseOrderWindow(MainWin& window);

} // namespace OrderTour
