// The main window's command state refresh: after every change of a document,
// its selection, its view options or the tool, every menu item, element
// context-menu item, item of the status bar's menus and toolbar tool is set
// from its action's conditions, and the status bar's unit and grid fields
// from the page.
#pragma once

#include "MainWin/Actions/PageState.h"

class MainFrame;
class MainToolbars;

class CommandStateRefresh {
public:
    // The refresh of the frame's menus, status bar and toolbars.
    CommandStateRefresh(MainFrame& frame, MainToolbars& toolbars) : frame_(frame), toolbars_(toolbars) {}

    // Makes the notebook's selected page the current canvas (none without a
    // selected page) and sets everything from its state; with a document
    // the plain-key labels follow the canvas's focus and the snap keys are
    // mapped, without one the coordinate-input toolbar goes. Nothing while
    // it runs already, while the frame is being destroyed or before its
    // notebook is there.
    void Refresh();
    bool IsRefreshing() const { return refreshing_; }
    // What the actions' conditions read: the current page's state with the
    // frame's panes.
    PageState State() const;
    // Which of the panes that the pane commands show and hide are shown.
    ShownPanes Panes() const;
    // The panes' menu items from their actions' conditions, with or without
    // a document.
    void SetPaneItemStates(bool document) const;

private:
    MainFrame& frame_;
    MainToolbars& toolbars_;
    bool refreshing_ = false;
};
