// A block of text with links, colour runs, badges and faces, wrapped to a width.
#pragma once

#include "data/types/ColorType.h"
#include "ui/RichLabelItem2.h"

namespace nuvo {

struct BasePlayerInfo;
struct ChatItemInfo;

/// The first line stands on the label's position, and the others hang below it. A label takes one text for its life.
class RichLabel2 : public Node {
public:
    static constexpr double DEFAULT_WIDTH = 100;
    static constexpr double LINE_HEIGHT = 30;
    /// Many screens of text. What a text has beyond that is dropped.
    static constexpr std::size_t MAX_PIECES = 2000;

    explicit RichLabel2(double width = DEFAULT_WIDTH);

    /// For plain text. It has to come before the text.
    void setTextColor(Color color) { _textColor = color; }
    /// A text that is not well-formed UTF-8 is ignored.
    void setText(std::string_view text);
    void setCharInfo(const ChatItemInfo& chatInfo);
    /// For the guild's own chat.
    void setClubInfo(const ChatItemInfo& chatInfo);
    /// A sender's badge and name, as rich text.
    static std::string getPlayerText(const BasePlayerInfo& playerInfo);

    double getTextWidth() const { return _currentWidth; }
    double getHeight() const { return _textHeight; }
    const std::vector<Owned<RichLabelItem2>>& getItems() const { return _itemList; }

    /// Hears of a tap on any link, just before the link is run. It may end the label.
    LinkListener linkListener;

protected:
    void onDispose() override;

private:
    using Link = std::shared_ptr<const TriggerInfo>;

    // These take the width that is left on the line, and answer what is left after the run.
    double createItem(const RichRun& run, double leftWidth);
    double createLink(std::string_view record, double leftWidth);
    double createBlock(const RichRun& run, const Link& link, double width, double leftWidth);
    double createText(const RichRun& run, const Link& link, double leftWidth);

    void addItem(const RichRun& run, const Link& link, double width);
    bool isFull() const { return _itemList.size() >= MAX_PIECES; }
    void reSize();
    void linkTapped(const TriggerInfo& link) const;

    double _totalWidth;
    Color _textColor = ColorType::DEFAULT_COLOR;
    bool _hasContent = false;
    std::vector<Owned<RichLabelItem2>> _itemList;
    double _currentWidth = 0;
    double _textHeight = 0;
};

} // namespace nuvo
