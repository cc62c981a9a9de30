// One reference to an image of the texture cache.
#pragma once

#include "base/Object.h"

namespace nuvo {

class SourceCacheInfo;

/// Gives its reference back, and withdraws its callback if that is still waiting, when it is reset, assigned to or
/// destroyed. A holder that is disposed resets it there and then. It may outlive the cache.
class SourceQuote {
public:
    SourceQuote() = default;
    SourceQuote(SourceQuote&& other) noexcept;
    SourceQuote& operator=(SourceQuote&& other) noexcept;
    ~SourceQuote() { reset(); }

    void reset();
    explicit operator bool() const { return static_cast<bool>(_info); }

private:
    friend class SourceCacheManager;

    SourceQuote(SourceCacheInfo& info, unsigned ticket);

    Weak<SourceCacheInfo> _info;
    unsigned _ticket = 0;
};

} // namespace nuvo
