/*
 * Moves a counted reference between holders so that it is given back once, by whichever holder has
 * it last.
 */
#include "core/SourceQuote.h"

#include "core/SourceCacheInfo.h"

namespace nuvo {

SourceQuote::SourceQuote(SourceCacheInfo& info, unsigned ticket)
    : _info(info)
    , _ticket(ticket)
{
}

SourceQuote::SourceQuote(SourceQuote&& other) noexcept
    : _info(std::exchange(other._info, nullptr))
    , _ticket(other._ticket)
{
}

SourceQuote& SourceQuote::operator=(SourceQuote&& other) noexcept
{
    // The old reference leaves in the temporary, whose destructor gives it back. Self-assignment
    // ends with the same reference.
    SourceQuote taken(std::move(other));
    std::swap(_info, taken._info);
    std::swap(_ticket, taken._ticket);
    return *this;
}

void SourceQuote::reset()
{
    if (SourceCacheInfo* info = std::exchange(_info, nullptr).get())
        info->removeQuote(_ticket);
}

} // namespace nuvo
