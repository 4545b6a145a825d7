// The canvas's zoom: micrometres of the panel per pixel, whether the view
// shows the whole panel as the overview fitted it (a new window size then
// fits it again), and the screen's aspect the panel extent is widened to.
#pragma once

class ViewZoom {
public:
    // Micrometres per pixel; 500 at first.
    double GetFactor() const { return factor_; }
    void SetFactor(double factor) { factor_ = factor; }

    // Notes whether the overview fitted the view; any other zoom ends it.
    void SetFitted(bool fitted) { fitted_ = fitted; }
    // Starts fitting the panel again for a new window size: false, and
    // nothing starts, while the view is not fitted or a refit runs (the
    // refit's own resizes).
    bool BeginRefit();
    void EndRefit() { refitting_ = false; }

    // The screen's width over its height; 1 at first.
    double GetScreenAspect() const { return screenAspect_; }
    void SetScreenAspect(double aspect) { screenAspect_ = aspect; }

private:
    double factor_ = 500.0;
    bool fitted_ = false;
    bool refitting_ = false;
    double screenAspect_ = 1.0;
};
