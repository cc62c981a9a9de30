// Shows one title, as a text, a picture or an effect, centred on its position.
#pragma once

#include "core/SourceQuote.h"
#include "engine/Node.h"

namespace nuvo {

class TitleItemView final : public Node {
public:
    /// An id without a row shows nothing.
    void setTitleId(int id);
    int getTitleId() const { return _titleId; }

protected:
    void onDispose() override;

private:
    int _titleId = 0;
    SourceQuote _picture;
};

} // namespace nuvo
