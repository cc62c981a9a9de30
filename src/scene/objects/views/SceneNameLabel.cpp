/*
 * Builds the plate of text lines and icons from a scene record and lays them out around the name.
 * Each update reads the record, passes a text or picture to a helper that creates, changes or
 * removes the child, and then repositions the children that are left. The guild line and a
 * monster's owner line share one label, which works because a record is either a player or a
 * monster. The width of the name, measured during layout, centres the other lines and the plate
 * itself.
 */
#include "scene/objects/views/SceneNameLabel.h"

#include "base/Text.h"
#include "core/YuyanbaoManager.h"
#include "data/types/ColorType.h"
#include "scene/objects/records/SceneCollectInfo.h"
#include "scene/objects/records/SceneGlobals.h"
#include "scene/objects/records/SceneMonsterInfo.h"
#include "scene/objects/records/ScenePlayerInfo.h"
#include "util/CCCreator.h"

namespace nuvo {

namespace {

constexpr double LINE_HEIGHT = 25;
constexpr double RANK_ICON_INDENT = 20;
constexpr Point RANK_ICON_POSITION{-20, 14};
constexpr Point CAMP_ICON_POSITION{-22, 10};
constexpr Point SHADOW_OFFSET{1, -1};

const std::string& text(std::string_view key)
{
    return globalManager.yuyanbaoManager->getYuyanbao(key);
}

std::string getRankWord(const FigurePlayerInfo& figure)
{
    // For a man, and for a woman.
    constexpr std::array<std::pair<const char*, const char*>, 3> KEYS{{
        {"OathAcceptPanel.text5", "OathAcceptPanel.text4"},
        {"OathAcceptPanel.text7", "OathAcceptPanel.text6"},
        {"OathAcceptPanel.text9", "OathAcceptPanel.text8"},
    }};
    // Positions run from 1 to 3, and anything outside gives an empty word. Position 2 reads
    // KEYS[1], which is text7 for a man and text6 otherwise.
    if (figure.jieyiPos < 1 || figure.jieyiPos > std::ssize(KEYS))
        return {};
    const auto& [male, female] = KEYS[figure.jieyiPos - 1];
    return text(figure.sex == Sex::male ? male : female);
}

} // namespace

// The cast leaves _player null for any record that is not a player's, and the methods below use
// that as their test for player data.
SceneNameLabel::SceneNameLabel(const SceneObjInfo& info)
    : _info(info)
    , _player(dynamic_cast<const ScenePlayerInfo*>(&info))
{
    updateName();
    updateTitle();
}

void SceneNameLabel::move(Point point)
{
    // The plate's origin is the left end of the name line, so it is shifted by half the width: at
    // x 100 with a name 80 wide it stands at 60. The width comes from the last layout.
    setPosition(point.x - _totalW / 2, point.y);
}

void SceneNameLabel::updateName()
{
    std::string name = _info.getName();
    // The server number becomes part of the name text, as in "[12]Ann", so it also counts in the
    // width that centres the plate.
    if (_player && CopyTemplateList::showServerName(currentCopyId()))
        name = concat('[', _player->getCombinedServerId(), ']', name);
    setLine(_nameField, name, _info.getNameColor());

    if (_player) {
        updateClubName();
        updateMarryName();
        updateJieyiName();
        update3V3Flag(_player->warState);
        updateTouxian();
    } else if (const auto* collect = dynamic_cast<const SceneCollectInfo*>(&_info)) {
        update3V3Flag(collect->warState);
    }
    updateOwnerName();
    // The marriage, jieyi and icon steps above do not all lay out the plate themselves, so this
    // last call places whatever they added or removed.
    updatePos();
}

void SceneNameLabel::updateClubName()
{
    if (!_player)
        return;
    const FigurePlayerInfo& figure = _player->figureInfo;
    const bool shown =
        CopyTemplateList::showClubName(currentCopyId()) && figure.uniteId > 0 && !figure.uniteName.empty();
    setLine(_clubField, shown ? concat(text("scene.nameWord1"), figure.uniteName, '_', figure.getClubJobName()) : "",
            ColorType::COLORGREEN);
    updatePos();
}

void SceneNameLabel::updateOwnerName()
{
    if (const auto* monster = dynamic_cast<const SceneMonsterInfo*>(&_info)) {
        setLine(_clubField, monster->getOwnerName(), ColorType::COLORGREEN);
        updatePos();
    }
}

void SceneNameLabel::updateTouxian()
{
    // Other records count as level 0, which takes the icon away.
    const int level = _player ? _player->figureInfo.touXianLevel : 0;
    setIcon(_touxianIcon, level > 0 ? concat("icon/ui_touxian", level, ".png") : "");
    updatePos();
}

void SceneNameLabel::updateTitle()
{
    if (CopyTemplateList::hideTitle(currentCopyId()))
        return;

    const int titleId = _info.getTitleId();
    // A title that may no longer be shown is removed along with its view, and the next valid one
    // gets a new view.
    if (!showsTitle(titleId)) {
        if (_titleItemView)
            _titleItemView->dispose();
        return;
    }
    if (!_titleItemView)
        _titleItemView = addChild(makeOwned<TitleItemView>());
    _titleItemView->setTitleId(titleId);
    updatePos();
}

void SceneNameLabel::updateMarryName()
{
    // _player is used without a test here and in the next method. Both are called from the player
    // branch of updateName and must stay behind such a check.
    const std::string& spouse = _player->figureInfo.marryName;
    const bool shown = CopyTemplateList::showJieName(currentCopyId()) && !spouse.empty();
    setLine(_marryField, shown ? fillText(text("scene.nameWord2"), spouse) : "", ColorType::COLORPURPLE);
}

void SceneNameLabel::updateJieyiName()
{
    const FigurePlayerInfo& figure = _player->figureInfo;
    const bool shown = CopyTemplateList::showJieName(currentCopyId()) && figure.jieyiPos != 0;
    setLine(_jieyiField, shown ? concat(text("scene.nameWord3"), figure.jieyiName, '_', getRankWord(figure)) : "",
            ColorType::COLORBLUE);
}

void SceneNameLabel::update3V3Flag(int warState)
{
    // Camp 1 is blue and any other camp but 0 is red. Camp 0, or a copy that is not isChaos, shows
    // no icon.
    const char* const picture = warState == 1 ? "icon/copyBlueIcon.png" : "icon/copyRedIcon.png";
    setIcon(_chaosIcon, CopyTemplateList::isChaos(currentCopyId()) && warState != 0 ? picture : "");
}

void SceneNameLabel::updatePos()
{
    // The width is that of the name text alone. The rank icon and the indent it causes are left
    // out, so the other lines stay centred on the unindented name.
    _totalW = _nameField ? _nameField->getSize().width : 0;
    if (_nameField)
        _nameField->setPosition(_touxianIcon ? RANK_ICON_INDENT : 0, 0);
    if (_touxianIcon)
        _touxianIcon->setPosition(RANK_ICON_POSITION);
    if (_chaosIcon)
        _chaosIcon->setPosition(CAMP_ICON_POSITION);

    // Lines that do not exist leave no gap. With a guild and a marriage line, they stand at 25 and
    // 50, y ends at 75, and the title goes to 100.
    double y = LINE_HEIGHT;
    for (Label* line : {_clubField.get(), _jieyiField.get(), _marryField.get()}) {
        if (line) {
            line->setPosition((_totalW - line->getSize().width) / 2, y);
            y += LINE_HEIGHT;
        }
    }
    if (_titleItemView)
        _titleItemView->setPosition(_totalW / 2, y + LINE_HEIGHT);
}

bool SceneNameLabel::showsTitle(int titleId) const
{
    const TitleTemplateInfo* const title = titleId > 0 ? tables().titleTemplateList.getTitle(titleId) : nullptr;
    const bool otherServer = _info.getServerId() != globalData.selfPlayerInfo->serverId;
    if (!title || (otherServer && TitleTemplateList::hideDiffServer(titleId)))
        return false;
    const std::string agent = concat(globalData.agentId, '_', globalData.childChannel);
    // An empty list admits every agent. Otherwise the agent and channel joined by an underscore,
    // such as "3_7", must be in the list exactly.
    return title->agentIdList.empty() || std::ranges::count(title->agentIdList, agent) > 0;
}

void SceneNameLabel::setLine(Weak<Label>& line, const std::string& text, Color color)
{
    if (text.empty()) {
        if (line)
            line->dispose();
        return;
    }
    if (!line) {
        line = addChild(globalManager.ccCreator->newTextLabel());
        // The shadow is set once, when the label is made; later calls change just text and colour.
        if (!globalData.isWin)
            line->enableShadow(SHADOW_OFFSET);
    }
    line->setString(text);
    line->setColor(color);
}

void SceneNameLabel::setIcon(Weak<ImageView>& icon, const std::string& picture)
{
    if (picture.empty()) {
        if (icon)
            icon->dispose();
        return;
    }
    if (!icon)
        icon = addChild(globalManager.ccCreator->newImageView());
    icon->loadTexture(picture, TextureKind::frame);
}

} // namespace nuvo
