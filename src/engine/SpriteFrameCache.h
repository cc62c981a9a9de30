// The named frames of the sheets that are loaded.
#pragma once

#include "engine/Renderer.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace nuvo {

class ResourceFiles;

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

/// What a ".plist" says of its frames, before they are put on a texture.
struct SheetDescription {
    struct Entry {
        std::string name;
        /// Its texture is null.
        SpriteFrame frame;
        /// The corner of the stored picture that is farthest from the sheet's origin, exactly as written.
        Point farCorner;
    };
    /// In the order of the file.
    std::vector<Entry> frames;
};

/// Reads and parses a sheet's description, on any thread. None, with a log line, when it is missing or corrupt.
std::optional<SheetDescription> readSheet(const ResourceFiles& files, const std::string& plistPath);
/// The picture beside a description: its path with ".png" in the place of its extension.
std::string sheetPicturePath(const std::string& plistPath);

/// The files are read elsewhere, off the game's thread (see `readSheet`); what is done here is quick.
class SpriteFrameCache {
public:
    /// Puts the frames of a description on its texture. A frame outside the texture is logged and adds none of the
    /// sheet; a null texture or no description adds nothing. Answers whether the sheet is loaded now.
    bool addSheet(const std::string& plistPath, const std::optional<SheetDescription>& sheet,
                  const TexturePtr& texture);
    bool hasSheet(const std::string& plistPath) const { return _sheets.contains(plistPath); }
    void removeSheet(const std::string& plistPath);

    /// Null when no loaded sheet has the name. Of two sheets with the same name, the later one counts.
    FrameHandle find(const std::string& name) const;

    std::size_t getCount() const { return _frames.size(); }

private:
    using Sheet = std::vector<std::pair<std::string, FrameHandle>>;

    std::unordered_map<std::string, Sheet> _sheets;
    std::unordered_map<std::string, std::vector<FrameHandle>> _frames;
};

} // namespace nuvo
