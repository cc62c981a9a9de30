/*
 * Cuts marked-up text into runs in two passes. `findTags` lists the tags from left to right and
 * drops those that turn out to lie inside a link. `parseRichText` walks that list, turns the text
 * between tags into runs and carries the current colour along. The contents of the runs are views
 * into the given text, which therefore has to outlive them.
 */
#include "ui/RichMarkup.h"

#include <algorithm>
#include <charconv>

namespace nuvo {

namespace {

constexpr std::string_view COLOR_OPENING = "[0x";
constexpr std::string_view COLOR_CLOSING = "[-]";
constexpr std::size_t COLOR_DIGITS = 6;
constexpr std::size_t FACE_DIGITS = 2;

enum class TagKind { link, colorOpening, colorClosing, face, lineBreak };

// Covers the bytes from `begin` up to, but not including, `end`. The colour has a meaning only for
// an opening colour tag.
struct Tag {
    TagKind kind;
    std::size_t begin;
    std::size_t end;
    Color color = {};
};

/// The value of so many hexadecimal digits at the start of the text.
std::optional<std::uint32_t> readHex(std::string_view text, std::size_t digits)
{
    if (text.size() < digits)
        return std::nullopt;
    std::uint32_t value = 0;
    const char* const end = text.data() + digits;
    // `from_chars` stops at the first character that is not a hexadecimal digit, so reaching `end`
    // proves that all were digits: `7F` passes and `7G` does not.
    return std::from_chars(text.data(), end, value, 16).ptr == end ? std::optional(value) : std::nullopt;
}

/// Any tag but a link.
std::optional<Tag> readTag(std::string_view text, std::size_t at)
{
    std::string_view rest = text.substr(at);
    if (rest.starts_with('\n'))
        return Tag{TagKind::lineBreak, at, at + 1};
    if (rest.starts_with('#') && readHex(rest.substr(1), FACE_DIGITS))
        return Tag{TagKind::face, at, at + 1 + FACE_DIGITS};
    if (rest.starts_with(COLOR_CLOSING))
        return Tag{TagKind::colorClosing, at, at + COLOR_CLOSING.size()};
    if (!rest.starts_with(COLOR_OPENING))
        return std::nullopt;

    rest.remove_prefix(COLOR_OPENING.size());
    const auto value = readHex(rest, COLOR_DIGITS);
    if (!value || !rest.substr(COLOR_DIGITS).starts_with(']'))
        return std::nullopt;
    // The whole tag is 10 bytes long: 3 for `[0x`, 6 digits and the closing bracket.
    return Tag{TagKind::colorOpening, at, at + COLOR_OPENING.size() + COLOR_DIGITS + 1, intToColor3b(*value)};
}

// Goes on byte by byte even inside a tag it has just found. That finds nothing twice, because no
// tag but a link can contain the start of another. Each tag is added once and removed at most
// once, which keeps the work linear.
std::vector<Tag> findTags(std::string_view text)
{
    std::vector<Tag> tags;
    std::vector<std::size_t> openBraces;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '{') {
            // A brace that is never closed just stays on this stack, and so remains ordinary text.
            openBraces.push_back(at);
        } else if (text[at] == '}' && !openBraces.empty()) {
            // Only now is it known that the brace opened a link, and that what was found since is just its text.
            const std::size_t begin = openBraces.back();
            openBraces.pop_back();
            // In `{a{b}c}` the inner pair is listed first as a link at 2; the outer brace at 0
            // then removes it, and one link over all 7 bytes is left.
            while (!tags.empty() && tags.back().begin > begin)
                tags.pop_back();
            tags.push_back({TagKind::link, begin, at + 1});
        } else if (const auto tag = readTag(text, at)) {
            tags.push_back(*tag);
        }
    }
    return tags;
}

} // namespace

std::vector<RichRun> parseRichText(std::string_view text)
{
    const std::vector<Tag> tags = findTags(text);
    // Counts the closing tags not yet passed, so that an opening tag can be judged without
    // searching ahead.
    auto closingsAhead = std::ranges::count(tags, TagKind::colorClosing, &Tag::kind);

    std::vector<RichRun> runs;
    std::optional<Color> color;
    std::size_t position = 0;
    const auto addTextUpTo = [&](std::size_t end) {
        if (end > position)
            runs.push_back(
                {color ? RichKind::colorRun : RichKind::plain, text.substr(position, end - position), color});
    };

    for (const Tag& tag : tags) {
        // Counted down even for a closing that is then skipped as text. In `[-][0xFF0000]a` the
        // count is 0 at the opening, so the whole input stays one plain run.
        if (tag.kind == TagKind::colorClosing)
            --closingsAhead;
        // A colour tag that neither opens nor closes a run is text.
        if ((tag.kind == TagKind::colorOpening && (color || closingsAhead == 0))
            || (tag.kind == TagKind::colorClosing && !color))
            continue;

        // Has to come before the switch, since the text in front of a tag still has the old
        // colour. A skipped tag never gets here; `position` stays before it, and it is shown with
        // the text around it.
        addTextUpTo(tag.begin);
        position = tag.end;
        switch (tag.kind) {
        case TagKind::link:
            // Leaves out both braces, so `{}` gives a link with empty content.
            runs.push_back({RichKind::link, text.substr(tag.begin + 1, tag.end - tag.begin - 2), {}});
            break;
        case TagKind::colorOpening: color = tag.color; break;
        case TagKind::colorClosing: color.reset(); break;
        case TagKind::face: runs.push_back({RichKind::face, text.substr(tag.begin + 1, FACE_DIGITS), {}}); break;
        case TagKind::lineBreak: runs.push_back({RichKind::lineBreak, {}, {}}); break;
        }
    }
    addTextUpTo(text.size());
    return runs;
}

} // namespace nuvo
