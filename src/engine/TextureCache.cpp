/*
 * Keeps textures by resource path, so that asking again costs a lookup and not another decode.
 * `load` tries the map, then reads the file and passes the picture to `add`, which has the
 * renderer make the texture and stores it.
 */
#include "engine/TextureCache.h"

#include "base/Log.h"
#include "engine/Image.h"

namespace nuvo {

TextureCache::TextureCache(Renderer& renderer, const ResourceFiles& files)
    : _renderer(renderer)
    , _files(files)
{
}

TexturePtr TextureCache::find(const std::string& path) const
{
    const auto found = _textures.find(path);
    return found == _textures.end() ? nullptr : found->second;
}

TexturePtr TextureCache::load(const std::string& path)
{
    if (TexturePtr loaded = find(path))
        return loaded;

    const auto image = readImage(_files, path);
    return image ? add(path, *image) : nullptr;
}

TexturePtr TextureCache::add(const std::string& path, const Image& image)
{
    if (TexturePtr loaded = find(path))
        return loaded;

    TexturePtr texture = _renderer.createTexture(image);
    // A refused picture is not stored, so a later `load` of the path reads the file again.
    if (texture)
        _textures.emplace(path, texture);
    else
        logLine("The image ", path, " was refused by the renderer");
    return texture;
}

void TextureCache::remove(const std::string& path)
{
    _textures.erase(path);
}

} // namespace nuvo
