// The client's one object for talking to the phone's host: numbered calls go out and numbered callbacks come in.
#pragma once

#include "base/Object.h"
#include "base/Text.h"
#include "boot/HostBridge.h"
#include "data/types/HostCall.h"

namespace nuvo {

using HostValues = std::vector<std::string>;

/// The big version that a host's answer stands for. It names a folder, so one with a path separator is no answer.
std::string toBigVersion(const std::optional<std::string>& answer);

/// Without a bridge every call does nothing and answers nothing, and no callback arrives.
class BaseInterface : public Object {
public:
    using GameFunc = std::function<void(HostCallback status, const HostValues& values)>;

    explicit BaseInterface(std::optional<HostBridge> bridge);

    static std::string pkgParams(const HostValues& values);
    /// Any run of "#", "@" and "$" separates, and empty values vanish.
    static HostValues parseParams(std::string_view text);

    /// The parameters are texts and numbers.
    template <class... Parameters>
    std::optional<std::string> callHost(HostCall call, const Parameters&... parameters)
    {
        return callHost({concat(call), concat(parameters)...});
    }
    /// The first value is the call id.
    std::optional<std::string> callHost(const HostValues& values);

    NetworkState getNetworkState();
    /// The whole list of the last `showPayPage`.
    const HostValues& getLastPayRequest() const { return _lastPayRequest; }

    /// Registers with the host. `onInitComplete` runs whenever the host says that its SDK is ready.
    void setCallback(Action onInitComplete);
    /// The function hears every later callback.
    void setCallGameFunc(GameFunc function) { _callGameFunc = std::move(function); }

private:
    void callback(int status, std::string_view vals);

    std::optional<HostBridge> _bridge;
    Action _onInitComplete;
    GameFunc _callGameFunc;
    HostValues _lastPayRequest;
};

} // namespace nuvo
