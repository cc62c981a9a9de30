// Reaches the host's three entries in the form of the platform.
#pragma once

#include "native/Host.h"

namespace nuvo {

class HostBridge {
public:
    /// `vals` holds the values, still joined.
    using Callback = std::function<void(int status, std::string_view vals)>;

    /// Only Android and iOS have a bridge.
    static std::optional<HostBridge> create(Host* host, Platform platform);

    std::optional<int> getSDKID() const;
    /// The general call entry.
    std::optional<std::string> call(const std::string& text) const;
    /// A callback that cannot be decoded is logged and goes no further.
    void setCallbackF(const Callback& callback) const;

private:
    HostBridge(Host& host, bool isAndroid);

    std::optional<std::string> ask(std::string_view entry, const std::optional<std::string>& text) const;

    Host* _host;
    bool _isAndroid;
};

} // namespace nuvo
