// One data-driven action, as configuration rows and rich-text links carry them.
#pragma once

#include "base/Bytes.h"

namespace nuvo {

/// The main types. An action may carry any other number too; it is then ignored. An icon is only drawn.
enum class TriggerEventType { none = 0, guide = 1, popup = 2, walk = 3, fly = 4, moduleEvent = 5, tips = 7, icon = 9 };

struct TriggerInfo {
    /// The action type, under every main type, that waits for the guide step in the first parameter.
    static constexpr int waitToNext = 1000;

    /// From "type$actionType$group$describe$p1$p2...". With fewer than four fields the record is empty. A field that
    /// is no number reads as 0.
    static TriggerInfo parseString(std::string_view text);

    /// Counted from 0. A parameter that is missing, or too large for an `int`, reads as 0.
    int getParam(std::size_t index) const;
    /// The same for a parameter that holds a user id.
    ObjectId getIdParam(std::size_t index) const { return index < params.size() ? params[index] : 0; }

    friend bool operator==(const TriggerInfo&, const TriggerInfo&) = default;

    TriggerEventType type = TriggerEventType::none;
    int actionType = 0;
    int group = 0;
    std::string describe;
    std::vector<std::int64_t> params;
};

} // namespace nuvo
