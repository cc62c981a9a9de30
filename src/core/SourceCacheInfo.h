// The texture cache's record of one image: who uses it, who waits for it, and since when it has been idle.
#pragma once

#include "base/Object.h"
#include "data/types/SourceClearType.h"

#include <list>
#include <optional>
#include <string>

namespace nuvo {

class ServerClock;

class SourceCacheInfo : public Object {
public:
    SourceCacheInfo(std::string path, bool usePlist, SourceClearType clearType, const ServerClock& clock);

    std::string getPlistPath() const;
    int getQuoteCount() const { return _quoteCount; }
    bool isLoaded() const { return _loaded; }

    /// Answers the ticket by which the reference is given back.
    unsigned addQuote();
    /// Has the callback run at the end of the load, unless its ticket is given back first.
    void addCallback(unsigned ticket, Action callback);
    void removeQuote(unsigned ticket);

    /// Ends the load, and runs the callbacks in the order in which they were added.
    void complete();
    void changeScene();
    bool shouldDelete() const;

    const std::string path;
    const bool usePlist;
    const SourceClearType clearType;

private:
    struct Waiter {
        unsigned ticket;
        Action callback;
    };

    const ServerClock& _clock;
    int _quoteCount = 0;
    unsigned _lastTicket = 0;
    bool _loaded = false;
    std::optional<double> _startClearTime;
    std::list<Waiter> _callbacks;
};

} // namespace nuvo
