// The one-time question of the start-up whether to order through the web
// shop from now on.
#pragma once

class MainFrame;

// Asks beside the main window without stopping it (never in administrator
// mode, not again while it is open or once suppressed); its choices are
// taken when it is closed, and the frame's ordering command is labelled
// anew. With web-shop mode already on it is only marked as answered.
void AskForWebshopMode(MainFrame& frame);
