/*
 * Cuts, joins and converts texts without regard to the locale. The number parsers share
 * parseWhole, which reports bad input as an empty optional instead of throwing. The character
 * functions rest on the utf8 library's validity check: takeCharacter peels one character off a
 * view, and toCodePoint turns such a piece into its number.
 */
#include "base/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utf8.h>

namespace nuvo {

namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r\n";
    // For blank text the search gives npos, which min turns into the full length, leaving nothing.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    // With nothing left the search gives npos, and npos + 1 wraps to 0, so the text stays empty
    // and from_chars rejects it.
    text = text.substr(0, text.find_last_not_of(BLANKS) + 1);

    Number value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The first test catches overflow and text without a number, the second leftovers such as the
    // "a" in "12a".
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        // After the last piece `end` is npos; searching from there gives npos again and ends the
        // loop.
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

std::optional<int> parseInt(std::string_view text)
{
    return parseWhole<int>(text);
}

std::optional<std::int64_t> parseInt64(std::string_view text)
{
    return parseWhole<std::int64_t>(text);
}

std::string fillText(std::string_view text, std::string_view value)
{
    const auto place = text.find("%s");
    if (place == std::string_view::npos)
        return std::string(text);
    return concat(text.substr(0, place), value, text.substr(place + 2));
}

bool isWellFormedUtf8(std::string_view text)
{
    return text.find('\0') == std::string_view::npos && utf8::is_valid(text.begin(), text.end());
}

std::string_view takeCharacter(std::string_view& text)
{
    constexpr std::size_t LONGEST = 4;
    std::string_view character = text.substr(0, 1);
    for (std::size_t length = 1; length <= std::min(LONGEST, text.size()); ++length) {
        // Tries the shortest prefix first: for C3 A9 one byte is invalid and two are valid, so
        // both are taken. If no length fits, the single byte set above stands.
        if (utf8::is_valid(text.begin(), text.begin() + length)) {
            character = text.substr(0, length);
            break;
        }
    }
    text.remove_prefix(character.size());
    return character;
}

char32_t toCodePoint(std::string_view character)
{
    if (character.empty() || !utf8::is_valid(character.begin(), character.end()))
        return U'\uFFFD';
    return utf8::unchecked::peek_next(character.begin());
}

std::string numberText(double value)
{
    std::array<char, 400> digits; // The longest double in fixed notation has 326 characters.
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    return {digits.data(), result.ptr};
}

} // namespace nuvo
