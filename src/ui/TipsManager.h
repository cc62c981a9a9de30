// Floating one-line tips.
#pragma once

#include "engine/Node.h"

namespace nuvo {

class QuickTip {
public:
    /// Does nothing for an empty text, while three tips are showing, or while quick tips are switched off.
    void show(std::string_view text);
    /// Shows the text of a key of the text table.
    void showKey(const std::string& key);
    /// With `value` in the place of the text's "%s".
    void showKey(const std::string& key, std::string_view value);

    /// The tips that are showing, oldest first.
    std::vector<std::string> getTexts() const;

private:
    class View;

    std::vector<Weak<View>> _views;
};

class TipsManager {
public:
    QuickTip quickTip;
};

} // namespace nuvo
