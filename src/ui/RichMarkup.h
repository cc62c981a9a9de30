// Cuts a rich text into its runs. docs/formats.md describes the markup.
#pragma once

#include "base/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace nuvo {

enum class RichKind { plain = 1, link, colorRun, face, lineBreak };

struct RichRun {
    RichKind kind = RichKind::plain;
    /// A part of the text: what is to be shown, the inside of a link, or the two digits of a face.
    std::string_view content;
    /// Of a colour run.
    std::optional<Color> color;
};

/// In order, and in time that is linear in the text. A link, a face or a line break cuts a colour run in two.
std::vector<RichRun> parseRichText(std::string_view text);

} // namespace nuvo
