// A message that has to be answered before anything else can be touched.
#pragma once

#include "engine/Node.h"

namespace nuvo {

/// Its tree holds the label "message" and the button "btnOk", which ends it.
class Alert : public Node {
public:
    /// Puts an alert on the tips layer, which owns it.
    static Alert& show(std::string_view text, Action onConfirm);

    Alert(std::string_view text, Action onConfirm);

private:
    void confirm();

    Action _onConfirm;
};

} // namespace nuvo
