// One piece of a rich label: text on one line, a link's text or icon, a face, or a line break.
#pragma once

#include "data/types/TriggerInfo.h"
#include "engine/Node.h"
#include "ui/RichMarkup.h"

namespace nuvo {

using LinkListener = std::function<void(const TriggerInfo&)>;

class RichLabelItem2 : public Node {
public:
    static constexpr int FONT_SIZE = 18;

    /// The pieces of one link share its record.
    RichLabelItem2(RichKind type, std::string_view content, double width,
                   std::shared_ptr<const TriggerInfo> triggerInfo = {});

    /// The width of a link that is drawn as an icon; nothing for one that is drawn as text.
    static std::optional<double> getIconWidth(const TriggerInfo& link);

    /// Only when the piece has no colour yet. A link has its own from the start.
    void setTextColor(Color color);
    std::optional<Color> getTextColor() const { return _textColor; }
    /// Makes what is seen of the piece.
    void create(int fontSize = FONT_SIZE);

    RichKind getType() const { return _type; }
    const std::string& getContent() const { return _content; }
    double getItemWidth() const { return _textWidth; }
    void setItemWidth(double width) { _textWidth = width; }

    /// Hears of a tap on a link, just before the link is run.
    LinkListener linkListener;

protected:
    void onDispose() override;

private:
    void createText(int fontSize);
    void createFace();
    void createIcon();
    void touchHandler(const Touch& touch);

    RichKind _type;
    std::string _content;
    double _textWidth;
    std::shared_ptr<const TriggerInfo> _triggerInfo;
    std::optional<Color> _textColor;
};

} // namespace nuvo
