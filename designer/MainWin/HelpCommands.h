// The main window's commands of the menu "&Hilfe": the help at its welcome
// topic, the FAQ page (also the 3D window's) and the about box.
#pragma once

class ActionBindings;
class MainFrame;
class wxCommandEvent;

class HelpCommands {
public:
    explicit HelpCommands(MainFrame& frame) : frame_(frame) {}

    // Which action runs which operation.
    void BindActions(ActionBindings& bindings);

private:
    // The help at "plw_welcome", when the program has its help.
    void OnHelp(wxCommandEvent& event);
    void OnFaq(wxCommandEvent& event);
    // "Info über Platewright", modal.
    void OnAbout(wxCommandEvent& event);

    MainFrame& frame_;
};
