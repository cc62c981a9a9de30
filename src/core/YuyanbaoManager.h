// The text table: every text that the player is shown, by key.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace nuvo {

class YuyanbaoManager {
public:
    /// Takes the table from a JSON object of texts. If the file is malformed, answers why and changes nothing.
    [[nodiscard]] std::optional<std::string> parse(std::string_view file);

    /// A missing key is logged and gives an empty text. The text stays valid until the next `parse`.
    const std::string& getYuyanbao(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> _texts;
};

} // namespace nuvo
