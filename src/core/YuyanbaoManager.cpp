/*
 * Loads a flat JSON object of texts into a map and looks them up by key. `parse` fills a local map
 * and moves it into place after the last entry has passed, so a bad file leaves the old texts
 * usable. Line breaks are converted while loading, so that `getYuyanbao` can return references
 * into the map.
 */
#include "core/YuyanbaoManager.h"

#include "base/Log.h"

#include <nlohmann/json.hpp>

namespace nuvo {

namespace {

// Turns each backslash followed by an n into a real line break, so the four characters `a\nb`
// become three.
std::string withLineBreaks(std::string_view text)
{
    std::string result;
    for (auto at = text.find("\\n"); at != std::string_view::npos; at = text.find("\\n")) {
        result.append(text.substr(0, at)) += '\n';
        text.remove_prefix(at + 2);
    }
    return result.append(text);
}

} // namespace

std::optional<std::string> YuyanbaoManager::parse(std::string_view file)
{
    // With exceptions off, a syntax error gives a discarded value, which fails the object test
    // below.
    const auto table = nlohmann::json::parse(file, nullptr, false);
    if (!table.is_object())
        return "it is not a JSON object";

    decltype(_texts) texts;
    for (const auto& entry : table.items()) {
        if (!entry.value().is_string())
            return concat("the value of \"", entry.key(), "\" is not a text");
        texts.emplace(entry.key(), withLineBreaks(entry.value().get_ref<const std::string&>()));
    }
    _texts = std::move(texts);
    return std::nullopt;
}

const std::string& YuyanbaoManager::getYuyanbao(std::string_view key) const
{
    if (const auto found = _texts.find(key); found != _texts.end())
        return found->second;
    logLine("The text table has no key \"", key, '"');
    // Static, because the caller receives a reference that has to outlive this call.
    static const std::string none;
    return none;
}

} // namespace nuvo
