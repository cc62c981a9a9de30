// Splitting, joining and reading texts. All texts are UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace nuvo {

/// The non-empty pieces between separators. Each character of `separators` separates on its own.
std::vector<std::string> split(std::string_view text, std::string_view separators);

std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// The whole decimal number that the text holds, with nothing but blanks around it.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);

/// Puts `value` in the place of the first "%s". Nothing else in the text has a meaning.
std::string fillText(std::string_view text, std::string_view value);

/// Well-formed by RFC 3629, and without a zero byte.
bool isWellFormedUtf8(std::string_view text);
/// Takes the first character off a text that is not empty. An ill-formed byte counts as one character.
std::string_view takeCharacter(std::string_view& text);
/// The code point of one character; U+FFFD for an ill-formed one.
char32_t toCodePoint(std::string_view character);

/// The shortest text that reads back as the number, so 12.0 is "12".
std::string numberText(double value);

/// Writes texts, characters, numbers and enum values one after the other.
template <class... Pieces>
std::string concat(const Pieces&... pieces)
{
    std::string text;
    [[maybe_unused]] const auto append = [&text]<class T>(const T& piece) {
        if constexpr (std::is_enum_v<T>)
            text += std::to_string(static_cast<std::int64_t>(piece));
        else if constexpr (std::is_floating_point_v<T>)
            text += numberText(piece);
        else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, char>)
            text += std::to_string(piece);
        else
            text += piece;
    };
    (append(pieces), ...);
    return text;
}

} // namespace nuvo
