// What the game does with the callbacks of the phone's host.
#pragma once

#include "boot/BaseInterface.h"

namespace nuvo {

class GameConfig;
class LoaderResult;

class BaseSdkHandler : public Object {
public:
    explicit BaseSdkHandler(const GameConfig& config);

    virtual void handler(HostCallback status, const HostValues& values);

    /// Of the last login at the host.
    const std::string& getLoginPrefix() const { return _loginPrefix; }
    const std::map<std::string, std::string>& getLoginParams() const { return _loginParams; }

private:
    void startLeaving();
    void loginSuccess(const std::string& prefix, const std::string& query);
    void loginAnswered(const LoaderResult& result);
    void cpLoginSuccess(std::string_view text);
    void paySuccess();
    void logout();

    const GameConfig& _config;
    std::string _loginPrefix;
    std::map<std::string, std::string> _loginParams;
};

/// The handler of the channel with SDK id 1, which needs nothing of its own.
class PellARSdkHandler final : public BaseSdkHandler {
public:
    static constexpr int SDK_ID = 1;

    using BaseSdkHandler::BaseSdkHandler;
};

} // namespace nuvo
