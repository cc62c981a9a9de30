/*
 * Turns a look's slots, career and buff into the picture of each layer and the names of its
 * frames. `getPaths` has three cases: a figure that is not a player shows its body picture, a
 * changed player shows the monster's or partner's body, and any other player is put together from
 * clothes, weapon, mount and wings. Folder and frame prefix both follow `getShownKind`, so they
 * agree while a change lasts. The setters store silently, and `updateStyleBin` has to be called to
 * announce the result.
 */
#include "data/records/CharacterInfo.h"

#include "base/Log.h"
#include "core/PathManager.h"
#include "data/records/GlobalData.h"
#include "data/templates/AllTemplates.h"
#include "data/types/CareerType.h"

namespace nuvo {

namespace {

// Also the answer of `getRiderHeight` for a mount without a row.
constexpr int HEIGHT_ON_FOOT = 150;

struct LookNaming {
    std::string_view folder;
    std::string_view framePrefix;
    // False where frame names leave out the action.
    bool hasActions;
};

// The kind is the index, so a new `LookKind` needs its entry at the same position.
const LookNaming& namingOf(LookKind kind)
{
    // In the order of `LookKind`.
    static constexpr LookNaming NAMINGS[] = {
        {"player", "1_", true}, {"monster", "8_", true},  {"npc", "3_", false},
        {"pet", "4_", true},    {"collect", "5_", false},
    };
    return NAMINGS[static_cast<std::size_t>(kind)];
}

// Null stands for an empty slot as well as for a missing row, so callers test the result.
const XiaofeiTemplateInfo* findStage(PetXiaofeiType kind, int stage)
{
    return stage > 0 ? globalData.allTemplates->xiaofeiTemplateList.getTemplate(kind, stage) : nullptr;
}

std::string stagePicture(PetXiaofeiType kind, int stage)
{
    const XiaofeiTemplateInfo* row = findStage(kind, stage);
    return row ? row->picPath : "";
}

// An id of 0 or a missing row gives an empty picture, and `getPaths` then leaves the layer without
// a path.
std::string goodsPicture(int id)
{
    const GoodsTemplateInfo* row = id > 0 ? globalData.allTemplates->goodsTemplateList.getTemplate(id) : nullptr;
    return row ? row->picPath : "";
}

} // namespace

CharacterInfo::CharacterInfo(LookKind kind)
    : _kind(kind)
{
}

void CharacterInfo::setStyleBin(StyleSlot slot, int value)
{
    // The cast turns a negative slot into a huge index, so this one comparison rejects both ends.
    if (const auto index = static_cast<std::size_t>(slot); index < _styleBin.size())
        _styleBin[index] = value;
}

void CharacterInfo::updateStyleBin()
{
    dispatchEvent(GlobalEventType::playerInfo_style);
}

void CharacterInfo::setCareer(int value)
{
    career = value;
    // Any career but `WARRIOR` gives female, so the sex is not `none` after this call.
    sex = value == CareerType::WARRIOR ? Sex::male : Sex::female;
}

int CharacterInfo::getSprite() const
{
    const XiaofeiTemplateInfo* row = findStage(PetXiaofeiType::JINGLING, getStyle(StyleSlot::sprite));
    return row ? row->picNumber : -1;
}

LayerPictures CharacterInfo::getPaths() const
{
    LayerPictures layers;
    if (_kind != LookKind::player) {
        layers[CLOTHES_LAYER].picture = _bodyPicture;
    } else if (buffChangeId > 0) {
        layers[CLOTHES_LAYER].picture = getChangedBody();
    } else {
        layers[CLOTHES_LAYER].picture = getClothes();
        layers[WEAPON_LAYER].picture = getWeapon();
        // The mount shows while riding, and also on foot when `showDefaultCloth` is off, so that a
        // look can consist of a mount alone.
        if (isRiding() || !showDefaultCloth)
            layers[MOUNT_LAYER].picture = stagePicture(PetXiaofeiType::ZUOQI, getStyle(StyleSlot::mount));
        if (!hideWing)
            layers[WINGS_LAYER].picture = stagePicture(PetXiaofeiType::CHIBANG, getStyle(StyleSlot::wings));
    }

    for (LayerPicture& layer : layers) {
        if (!layer.picture.empty())
            layer.path = PathManager::getCharacterPath(namingOf(getShownKind()).folder, layer.picture);
    }
    return layers;
}

std::string CharacterInfo::getSourceTypeValue(std::string_view picture, std::string_view action) const
{
    // Picture 110800 of a player with the action `run` gives `1_110800_run_`; picture 12 of an npc
    // gives `3_12_`.
    const LookNaming& naming = namingOf(getShownKind());
    return naming.hasActions ? concat(naming.framePrefix, picture, '_', action, '_')
                             : concat(naming.framePrefix, picture, '_');
}

LookKind CharacterInfo::getShownKind() const
{
    if (_kind != LookKind::player || buffChangeId <= 0)
        return _kind;
    // A partner's body uses the folder and prefix of pets.
    return buffChangeType == BuffChangeType::partner ? LookKind::pet : LookKind::monster;
}

std::string CharacterInfo::getChangedBody() const
{
    const AllTemplates& tables = *globalData.allTemplates;
    const FigureTemplateInfo* row = nullptr;
    if (buffChangeType == BuffChangeType::partner)
        row = tables.partnerTemplateList.getTemplate(buffChangeId);
    else
        row = tables.monsterTemplateList.getMonster(buffChangeId);
    return row ? row->getPicPath() : "";
}

std::string CharacterInfo::getClothes() const
{
    // Fashion goes before clothes; if its row is missing, the layer stays empty and does not fall
    // back to the default body.
    if (getStyle(StyleSlot::fashion) > 0)
        return goodsPicture(getStyle(StyleSlot::fashion));
    if (getStyle(StyleSlot::clothes) == 0 && !showDefaultCloth)
        return "";
    if (sex == Sex::none) {
        logLine("error:获取形象时职业或性别为0!", sex);
        return "";
    }
    // The sex alone chooses the body. The clothes slot counts only as zero or not, in the test
    // above.
    return sex == Sex::male ? "110800" : "120800";
}

std::string CharacterInfo::getWeapon() const
{
    if (getStyle(StyleSlot::shenbing) <= 0)
        return goodsPicture(getStyle(StyleSlot::weapon));
    const XiaofeiTemplateInfo* row = findStage(PetXiaofeiType::SHENBING, getStyle(StyleSlot::shenbing));
    // The career is added to the stage's picture number: 5000 and a `getCareer` of 2 give `5002`.
    // Widening to 64 bits first keeps the sum from overflowing an int.
    return row ? concat(std::int64_t{row->picNumber} + CareerType::getCareer(career)) : "";
}

PlayerCharacterInfo::PlayerCharacterInfo()
    : CharacterInfo(LookKind::player)
{
}

// Fields are copied by name, so a new one has to be added here, or `clear` will leave its old
// value. The body picture and the default animation are left out because a player's look reads
// neither.
void PlayerCharacterInfo::copyFrom(const PlayerCharacterInfo& other)
{
    _styleBin = other._styleBin;
    showDefaultCloth = other.showDefaultCloth;
    hideWing = other.hideWing;
    buffChangeId = other.buffChangeId;
    buffChangeType = other.buffChangeType;
    career = other.career;
    sex = other.sex;
    isHorse = other.isHorse;
}

const CharacterAnimaInfo& PlayerCharacterInfo::getDefaultAnima() const
{
    return isRiding() ? AnimaInfoList::stand2 : AnimaInfoList::stand1;
}

int PlayerCharacterInfo::getRiderHeight() const
{
    const XiaofeiTemplateInfo* mount =
        isRiding() ? findStage(PetXiaofeiType::ZUOQI, getStyle(StyleSlot::mount)) : nullptr;
    return mount ? mount->picHeight : HEIGHT_ON_FOOT;
}

} // namespace nuvo
