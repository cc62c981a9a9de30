// A bar that fills over a time of the server's clock.
#pragma once

#include "engine/Node.h"

namespace nuvo {

class Label;
class LoadingBar;

/// Built from the layout "progressBar", which is 244 wide and stands on its bottom-left corner.
class BaseProgressBar : public Node {
public:
    /// `callback` runs each time that the bar has filled. It may dispose or restart the bar.
    explicit BaseProgressBar(Action callback);

    /// Starts from 0.
    void setTime(double milliseconds);
    /// Without calling back.
    void stop();
    void setTitle(std::string_view title);
    double getPercent() const;

private:
    void tick();

    Action _callback;
    Node& _widget;
    LoadingBar& _bar;
    Label& _title;
    double _startTime = 0;
    double _duration = 0;
};

} // namespace nuvo
