// The named frames of the sheets that are loaded.
#pragma once

#include "engine/Renderer.h"

#include <string>
#include <unordered_map>

namespace nuvo {

class ResourceFiles;
class TextureCache;

struct SpriteFrame {
    TexturePtr texture;
    /// The trimmed picture: its corner in the sheet, and its size as it is shown.
    PixelRect rect;
    /// Stored turned clockwise by 90 degrees.
    bool rotated = false;
    /// The bottom-left corner of the trimmed picture in the untrimmed one.
    Point corner;
    /// Untrimmed.
    Size size;
};

/// Cheap to keep and to compare. It holds its texture, so it can still be drawn after its sheet was removed.
using FrameHandle = std::shared_ptr<const SpriteFrame>;

/// The frame that is all of a texture; null for none.
FrameHandle wholeFrame(TexturePtr texture);

class SpriteFrameCache {
public:
    SpriteFrameCache(TextureCache& textures, const ResourceFiles& files);

    /// Adds the frames that a ".plist" describes on a texture. A missing or corrupt file is logged and adds nothing; a
    /// null texture adds nothing. Answers whether the sheet is loaded now.
    bool addSheet(const std::string& plistPath, const TexturePtr& texture);
    /// Loads the ".png" beside the description first.
    bool addSheet(const std::string& plistPath);
    void removeSheet(const std::string& plistPath);

    /// Null when no loaded sheet has the name. Of two sheets with the same name, the later one counts.
    FrameHandle find(const std::string& name) const;

    std::size_t getCount() const { return _frames.size(); }

private:
    using Sheet = std::vector<std::pair<std::string, FrameHandle>>;

    TextureCache& _textures;
    const ResourceFiles& _files;
    std::unordered_map<std::string, Sheet> _sheets;
    std::unordered_map<std::string, std::vector<FrameHandle>> _frames;
};

} // namespace nuvo
