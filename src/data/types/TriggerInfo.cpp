/*
 * Turns "$"-separated text into an action record and reads its parameters back with bounds checks.
 * For example, "3$1$0$go$25" becomes a walk to a point, with 25 as parameter 0.
 */
#include "data/types/TriggerInfo.h"

#include "base/Text.h"

#include <utility>

namespace nuvo {

TriggerInfo TriggerInfo::parseString(std::string_view text)
{
    constexpr std::size_t FIXED_FIELDS = 4;
    const auto fields = split(text, "$");
    if (fields.size() < FIXED_FIELDS)
        return {};

    const auto number = [&](std::size_t index) { return parseInt(fields[index]).value_or(0); };
    TriggerInfo info{static_cast<TriggerEventType>(number(0)), number(1), number(2), fields[3]};
    // Parameters are kept as 64 bits, because some hold user ids; `getParam` narrows them on
    // reading.
    for (std::size_t i = FIXED_FIELDS; i < fields.size(); ++i)
        info.params.push_back(parseInt64(fields[i]).value_or(0));
    return info;
}

int TriggerInfo::getParam(std::size_t index) const
{
    const ObjectId value = getIdParam(index);
    return std::in_range<int>(value) ? static_cast<int>(value) : 0;
}

} // namespace nuvo
