/*
 * Draws one piece of a rich label as text, an animated face or an icon. The colour is settled
 * before anything is drawn: a link gets it in the constructor, other pieces through
 * `setTextColor`. `create` then picks the kind of drawing and adds the child node, and it needs
 * that colour and the width given by the label. Text that belongs to a link also listens for
 * touches, and a tap goes first to `linkListener` and then to the trigger manager.
 */
#include "ui/RichLabelItem2.h"

#include "base/Text.h"
#include "core/GlobalManager.h"
#include "core/TriggerManager.h"
#include "data/records/GlobalData.h"
#include "data/templates/AllTemplates.h"
#include "data/types/ColorType.h"
#include "data/types/TriggerActionType.h"
#include "ui/ChatVipIcon.h"
#include "ui/FaceItem.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

// Has to stay within the size of `FaceInfo::FACES`, as `createFace` checks a number against this
// alone.
constexpr int LAST_FACE = 35;
constexpr double FACE_SCALE = 1.2;

struct Flag {
    IconAction action;
    const char* frame;
    Point centre;
    double width;
};

constexpr Flag FLAGS[] = {
    {IconAction::instructor, "flag/ui_gnFlag.png", {22, 12}, 50},
    {IconAction::gameMaster, "flag/ui_gmFlag.png", {6, 12}, 20},
};

// Null for an action that has no entry in the table; both callers have to allow for that.
const Flag* findFlag(const TriggerInfo& link)
{
    const Flag* flag = std::ranges::find(FLAGS, IconAction{link.actionType}, &Flag::action);
    return flag != std::end(FLAGS) ? flag : nullptr;
}

// Links of other types than tips share one colour, and so do items whose template is not found. A
// found item is coloured by its quality.
Color getLinkColor(const TriggerInfo& link)
{
    if (link.type != TriggerEventType::tips)
        return ColorType::TRIGGER_COLOR;
    if (TipsAction{link.actionType} == TipsAction::player)
        return ColorType::NICK_COLOR;

    const GoodsTemplateInfo* goods =
        TipsAction{link.actionType} == TipsAction::item
            ? globalData.allTemplates->goodsTemplateList.getTemplate(link.getParam(ItemLink::TEMPLATE_ID))
            : nullptr;
    if (!goods)
        return ColorType::TRIGGER_COLOR;
    // The stage lifts the colour: quality 2 at stage 1 is coloured as quality 3. Categories
    // accepted by `IsFiveEquip` leave it out and stay at 2.
    const double stage = CategoryType::IsFiveEquip(goods->categoryId) ? 0 : link.getParam(ItemLink::STAGE);
    return ColorType::getColorByQuality(truncateToInt(goods->quality + stage));
}

} // namespace

RichLabelItem2::RichLabelItem2(RichKind type, std::string_view content, double width,
                               std::shared_ptr<const TriggerInfo> triggerInfo)
    : _type(type)
    , _content(content)
    , _textWidth(width)
    , _triggerInfo(std::move(triggerInfo))
{
    if (_triggerInfo)
        _textColor = getLinkColor(*_triggerInfo);
}

std::optional<double> RichLabelItem2::getIconWidth(const TriggerInfo& link)
{
    if (link.type != TriggerEventType::icon)
        return std::nullopt;
    if (IconAction{link.actionType} == IconAction::vip)
        return ChatVipIcon::widthOf(link.getParam(0));
    const Flag* flag = findFlag(link);
    // An icon without a table entry gets width 0, not nothing. It therefore takes no room and
    // `createIcon` draws nothing, but the link does not fall back to text.
    return flag ? flag->width : 0;
}

void RichLabelItem2::setTextColor(Color color)
{
    if (!_textColor)
        _textColor = color;
}

void RichLabelItem2::create(int fontSize)
{
    // The order matters: a face carries its number as content and would otherwise be drawn as
    // text. A line break has no content, so nothing is made for it.
    if (_type == RichKind::face)
        createFace();
    else if (_triggerInfo && _triggerInfo->type == TriggerEventType::icon)
        createIcon();
    else if (!_content.empty())
        createText(fontSize);
}

void RichLabelItem2::onDispose()
{
    _triggerInfo.reset();
    Node::onDispose();
}

// The content must not be empty, because the spare width is divided by its length. Ten letters
// that count for 120 but are drawn 90 wide get a spacing of 3 each. The byte count serves as the
// letter count only because the text is pure ASCII there; text with other characters is not spaced
// out.
void RichLabelItem2::createText(int fontSize)
{
    Label& label = addChild(globalManager.ccCreator->newLabel(_content, fontSize));
    label.setAnchorPoint(Anchor::bottomLeft);
    // Latin letters are narrower than they count for. Spaced out they fill the piece, and leave no hole before the
    // next.
    if (std::ranges::all_of(_content, [](unsigned char byte) { return byte < 0x80; }))
        label.setLetterSpacing(std::max(0.0, _textWidth - label.getSize().width)
                               / static_cast<double>(_content.size()));
    label.setColor(_textColor.value_or(ColorType::DEFAULT_COLOR));
    if (_triggerInfo) {
        label.setTouchEnabled(true);
        label.setTouchListener(bindWeak(this, &RichLabelItem2::touchHandler));
    }
}

void RichLabelItem2::createFace()
{
    const int number = parseInt(_content).value_or(0);
    // The markup lets through two hexadecimal digits of any value, so numbers such as 00 or 99
    // arrive here. They draw nothing, but the piece keeps its width in the line.
    if (number < 1 || number > LAST_FACE)
        return;
    FaceItem& face = addChild(makeOwned<FaceItem>());
    // Faces are counted from 1 in the markup and from 0 in the table, so number 35 is entry 34.
    face.setFaceData(FaceInfo::FACES[static_cast<std::size_t>(number - 1)]);
    face.setScale(FACE_SCALE);
}

void RichLabelItem2::createIcon()
{
    if (IconAction{_triggerInfo->actionType} == IconAction::vip)
        addChild(makeOwned<ChatVipIcon>(_triggerInfo->getParam(0)));
    else if (const Flag* flag = findFlag(*_triggerInfo))
        addChild(globalManager.ccCreator->newImageView(flag->frame, TextureKind::frame)).setPosition(flag->centre);
}

void RichLabelItem2::touchHandler(const Touch& touch)
{
    if (touch.phase != TouchPhase::ended)
        return;
    // The listener and the action may both end this piece.
    const std::shared_ptr<const TriggerInfo> link = _triggerInfo;
    if (linkListener)
        linkListener(*link);
    // Uses only the local record, and no member may be read from the listener call on. The one
    // link is passed as a list of length 1.
    globalManager.triggerManager->handlerList({link.get(), 1});
}

} // namespace nuvo
