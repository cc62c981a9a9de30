// Every resource path in one place.
#pragma once

#include "base/Text.h"

namespace nuvo {

/// A picture or sound id is a number or a text.
class PathManager {
public:
    /// `trunkType` is the suffix of the UI folder.
    explicit PathManager(std::string_view trunkType = {})
        : _uiFolder(concat("res/GameUI", trunkType, '/'))
    {
    }

    /// Without an extension.
    static std::string getCharacterPath(std::string_view kind, const auto& picture)
    {
        return concat("res/image/", kind, '/', picture);
    }
    /// Without an extension.
    static std::string getEffectPath(const auto& picture) { return concat("res/image/effects/", picture); }
    /// The name of an effect's frame, without an extension. `index` is the frame number of the effect table, from 1.
    static std::string getEffectPicPath(const auto& picture, int index)
    {
        constexpr std::int64_t FIRST_FRAME = 1000;
        return concat("7_", picture, '_', FIRST_FRAME + index - 1);
    }

    static std::string getMapConfigPath(int pathNumber) { return concat("res/image/map/", pathNumber, "/data.txt"); }
    static std::string getMapPiecePath(int pathNumber, int row, int column)
    {
        return concat("res/image/map/", pathNumber, '/', row, '_', column, ".jpg");
    }

    static std::string getTitlePath(const auto& picture) { return concat("res/image/title/", picture, ".png"); }
    static std::string getSkillIconPath(int skillId) { return concat("res/image/skill/", skillId, ".png"); }
    static std::string getSkillNamePath(int skillId) { return concat("res/image/skillName/", skillId, ".png"); }
    static std::string getMusicPath(const auto& id) { return concat("res/music/", id, ".mp3"); }

    std::string getUISource(std::string_view name) const { return concat(_uiFolder, name); }

private:
    std::string _uiFolder;
};

} // namespace nuvo
