// The main window's side panes: the macro side bar ("Macros"), the order
// data ("AuftragsdatenAuiPane", administrator mode only) and the element
// properties ("Properties") with the canvas whose panel it shows.
#pragma once

#include "Macro/MacroPlacementCanvas.h"

#include <memory>

class DialogHost;

struct GlobalSettingsRecord;
class hvnAuftragsdaten;
class hvnCanvasPlatte;
class MacroFileList;
class OrderInfo;
class hvnPanelProperty;
class hvnSdbMacros;
class wxAuiManager;
class wxString;
class wxWindow;

class SidePanes {
public:
    // Makes the panes on the frame and adds them to the manager: the macro
    // side bar on the right, the order data hidden at the top, the
    // properties on the left, wide enough for their labels and values; the
    // macro side bar on the program's settings record and the window's list
    // of macro databases, the order data on the window's order lines, the
    // order data and the properties on the window's dialogs' host; the
    // macro side bar drags onto the canvas the finder gives (the window's
    // active one).
    void Create(const GlobalSettingsRecord& settings, std::shared_ptr<MacroFileList> macroFiles, OrderInfo& orderLines,
                wxWindow& frame, wxAuiManager& aui, DialogHost& dialogs, PlacementCanvasFinder placementCanvas);
    // The captions in the program's language; the measure values pane's as
    // given.
    void SetCaptions(wxAuiManager& aui, const wxString& measureCaption) const;
    // Shows the order-data pane when asked and in administrator mode (of
    // the program's settings record), hides it otherwise; the layout
    // updated.
    void ShowOrderData(wxAuiManager& aui, bool show, bool administrator) const;
    // The order-data pane's splitters at a third of its width.
    void SplitOrderDataInThirds() const;
    // The caption of the order-data pane, the layout updated.
    void SetOrderDataCaption(wxAuiManager& aui, const wxString& caption) const;
    // The macro side bar learns the main window.
    void IntroduceMacros(wxWindow& frame) const;

    hvnSdbMacros* Macros() const { return macros_; }
    // Null before Create and once the frame is being destroyed.
    hvnAuftragsdaten* OrderData() const { return orderData_; }
    hvnPanelProperty* Properties() const { return properties_; }
    // The canvas whose panel the property pane shows; null for none.
    hvnCanvasPlatte* PropertyCanvas() const { return propertyCanvas_; }
    void SetPropertyCanvas(hvnCanvasPlatte* canvas) { propertyCanvas_ = canvas; }
    // The frame is being destroyed: the order-data pane is no more given.
    void ForgetOrderData() { orderData_ = nullptr; }

private:
    hvnSdbMacros* macros_ = nullptr;
    hvnAuftragsdaten* orderData_ = nullptr;
    hvnPanelProperty* properties_ = nullptr;
    hvnCanvasPlatte* propertyCanvas_ = nullptr;
};
