// Widget trees built from JSON layouts. docs/formats.md describes them.
#pragma once

#include "engine/Node.h"

#include <nlohmann/json_fwd.hpp>

namespace nuvo {

class Engine;

class Layouts {
public:
    /// Answers the text of a key.
    using TextSource = std::function<std::string(const std::string& key)>;

    explicit Layouts(Engine& engine);
    ~Layouts();

    /// Reads the package of all layouts, in the place of the one before. A missing or corrupt one is logged.
    bool load(const std::string& path);
    /// The name is without ".ExportJson". A missing or corrupt layout is logged and gives an empty node.
    Owned<Node> build(const std::string& name, const TextSource& texts = {}) const;

private:
    Engine& _engine;
    std::unique_ptr<nlohmann::json> _package;
    std::string _folder;
};

} // namespace nuvo
