// Which tool a click on the canvas works with, and how a point is entered
// while the tool needs one: the current input mode and the one the tools
// go back to.
#pragma once

class CanvasTool {
public:
    // What a click on the canvas does.
    enum Tool {
        SelectionTool = 0,
        InsertionTool = 1, // an element of the insertion's type
        ZoomTool = 2,
        OriginTool = 3,
        MeasureTool = 5,
    };
    // How a point is entered while a tool needs one.
    enum CoordinateInput {
        MouseInput = 1,
        ManualInput = 2,
        SnapPointInput = 3,
        RelativeToSnapPointInput = 4,
    };

    int GetTool() const { return tool_; }
    int GetInputMode() const { return input_; }
    int GetRememberedInputMode() const { return remembered_; }

    // The selection tool for type 0, the insertion tool for any other; the
    // input mode goes back to the remembered one.
    void ChooseElementTool(int type);
    // Zooming with mouse input.
    void ChooseZoom();
    // Measuring with input relative to the snap point.
    void ChooseMeasure();
    // Setting the origin with the remembered input mode.
    void ChooseOrigin();
    // A mode chosen on the toolbar. While the tool needs a point, manual
    // input is left to the coordinate entry (true: the caller opens it) and
    // any other mode becomes the current one and, unless measuring, the
    // remembered one; with the other tools a mode other than manual
    // becomes the remembered one. False but for the coordinate entry.
    bool ChooseInputMode(int mode);

    // Whether the tool needs a point: insertion, origin and measuring.
    bool NeedsPoint() const { return tool_ == InsertionTool || tool_ == OriginTool || tool_ == MeasureTool; }
    // Whether mouse positions are caught by snap points: the tool needs a
    // point and the input mode is snap point or relative to it.
    bool CatchesSnapPoints() const { return NeedsPoint() && input_ != MouseInput && input_ != ManualInput; }

private:
    int tool_ = SelectionTool;
    int input_ = MouseInput;
    int remembered_ = MouseInput;
};
