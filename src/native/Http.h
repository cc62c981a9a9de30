// Fetching over HTTP and HTTPS. It blocks, so it is for workers.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace nuvo {

struct HttpReceiver {
    /// Takes the next piece of the body. False gives the transfer up.
    std::function<bool(std::span<const std::uint8_t>)> write;
    /// Called at least once a second, with 0 while the size is unknown. False gives the transfer up, in silence.
    std::function<bool(int percent)> progress;
};

/// True when the whole body of a good answer has been received. A failure is logged, without the address's query and
/// user, which may hold a login.
bool httpGet(const std::string& address, HttpReceiver receiver);

} // namespace nuvo
