// The look of one figure: which sheet each layer shows, and how its frames are named.
#pragma once

#include "data/records/Record.h"
#include "data/types/AnimaInfoList.h"
#include "data/types/LookKind.h"

namespace nuvo {

/// The slots of a look. Each holds a goods id or a growth stage, and 0 when it is empty.
enum class StyleSlot {
    clothes = 1,
    weapon = 2,
    mount = 3,
    wings = 4,
    shenbing = 5,
    sprite = 6,
    transformation = 7,
    fashion = 8,
    fazhen = 11,
    longhun = 12,
    foot = 14,
};

/// By slot number; entry 0 is not used.
using StyleBin = std::array<int, 15>;

enum class BuffChangeType { monster = 0, partner = 1 };

enum class Sex { none = 0, male, female };

/// One layer's picture. Both texts are empty for an empty layer.
struct LayerPicture {
    /// The sheet, without its extension.
    std::string path;
    std::string picture;

    friend bool operator==(const LayerPicture&, const LayerPicture&) = default;
};

using LayerPictures = std::array<LayerPicture, LAYER_COUNT>;

class CharacterInfo : public Record {
public:
    explicit CharacterInfo(LookKind kind);

    /// A slot that does not exist is ignored.
    void setStyleBin(StyleSlot slot, int value);
    const StyleBin& getStyleBin() const { return _styleBin; }
    int getStyle(StyleSlot slot) const { return _styleBin[static_cast<std::size_t>(slot)]; }
    /// The body of a look that is not a player's.
    void setBodyPicture(std::string picture) { _bodyPicture = std::move(picture); }
    /// Announces `playerInfo_style`, on which the figures that wear this look reload.
    void updateStyleBin();

    /// Sets the sex as well.
    void setCareer(int value);

    int getFootId() const { return getStyle(StyleSlot::foot); }
    int getFazhenId() const { return getStyle(StyleSlot::fazhen); }
    int getLongHunId() const { return getStyle(StyleSlot::longhun); }
    /// The spirit's effect id, or -1.
    int getSprite() const;

    /// The animation that a new figure starts with.
    void setDefaultAnima(const CharacterAnimaInfo& anima) { _defaultAnima = &anima; }
    virtual const CharacterAnimaInfo& getDefaultAnima() const { return *_defaultAnima; }

    LayerPictures getPaths() const;
    /// What the names of a picture's frames for an action begin with.
    std::string getSourceTypeValue(std::string_view picture, std::string_view action) const;

    bool showDefaultCloth = true;
    bool hideWing = false;
    /// The monster or partner row that a buff has changed the figure into, or 0.
    int buffChangeId = 0;
    BuffChangeType buffChangeType = BuffChangeType::monster;
    int career = 0;
    Sex sex = Sex::none;

protected:
    virtual bool isRiding() const { return false; }

    StyleBin _styleBin{};

private:
    LookKind getShownKind() const;
    std::string getChangedBody() const;
    std::string getClothes() const;
    std::string getWeapon() const;

    LookKind _kind;
    std::string _bodyPicture;
    const CharacterAnimaInfo* _defaultAnima = &AnimaInfoList::stand1;
};

class PlayerCharacterInfo final : public CharacterInfo {
public:
    PlayerCharacterInfo();

    /// Takes all of another look but its listeners, and announces nothing.
    void copyFrom(const PlayerCharacterInfo& other);
    void clear() { copyFrom(PlayerCharacterInfo()); }

    const CharacterAnimaInfo& getDefaultAnima() const override;
    /// The height of the figure, with its mount.
    int getRiderHeight() const;

    bool isHorse = false;

protected:
    bool isRiding() const override { return isHorse && getStyle(StyleSlot::mount) > 0; }
};

} // namespace nuvo
