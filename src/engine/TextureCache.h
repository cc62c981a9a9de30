// The textures that are loaded, by resource path.
#pragma once

#include "engine/Renderer.h"

#include <string>
#include <unordered_map>

namespace nuvo {

class ResourceFiles;

class TextureCache {
public:
    TextureCache(Renderer& renderer, const ResourceFiles& files);

    /// Null when it is not loaded.
    TexturePtr find(const std::string& path) const;
    /// Reads and decodes the file now, unless it is loaded. Null, with a log line, when it is missing or corrupt.
    TexturePtr load(const std::string& path);
    /// Takes a picture that was decoded elsewhere. A path that is loaded keeps its texture.
    TexturePtr add(const std::string& path, const Image& image);
    /// The texture itself lasts as long as a node or a frame still holds it.
    void remove(const std::string& path);

    std::size_t getCount() const { return _textures.size(); }

private:
    Renderer& _renderer;
    const ResourceFiles& _files;
    std::unordered_map<std::string, TexturePtr> _textures;
};

} // namespace nuvo
