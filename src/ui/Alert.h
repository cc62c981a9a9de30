// A message that has to be answered before anything else can be touched.
#pragma once

#include "engine/Node.h"

namespace nuvo {

/// Its tree holds the label "message" and the buttons "btnOk" and "btnCancel". Either button ends it.
class Alert : public Node {
public:
    enum class Buttons { ok, okAndCancel };

    /// Puts an alert on the tips layer, which owns it.
    static Alert& show(std::string_view text, Action onConfirm = {}, Buttons buttons = Buttons::ok);

    Alert(std::string_view text, Action onConfirm, Buttons buttons);

    /// What the button "btnOk" does.
    void confirm();

private:
    Action _onConfirm;
};

} // namespace nuvo
