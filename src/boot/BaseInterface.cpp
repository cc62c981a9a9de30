/*
 * Packs calls to the host into one text, and unpacks the host's callbacks into a list of values.
 * An outgoing call is logged, remembered if it is a pay request, then joined and sent over the
 * bridge. An incoming callback first runs the init action if it reports completion, and then goes
 * to the game's function if one is set.
 */
#include "boot/BaseInterface.h"

#include "base/Log.h"

namespace nuvo {

namespace {

constexpr std::string_view SEPARATOR = "#@$";

bool isCall(const HostValues& values, HostCall call)
{
    // concat writes an enum as its number, so the first value is compared with the call id in
    // decimal.
    return !values.empty() && values.front() == concat(call);
}

HostValues withoutSecrets(const HostValues& values)
{
    // This copy is for the log alone; callHost still sends the real token.
    if (isCall(values, HostCall::sendData) && values.size() > 2 && values[1] == "setAccessToken")
        return {values[0], values[1], "***"};
    return values;
}

} // namespace

std::string toBigVersion(const std::optional<std::string>& answer)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero byte in the search set; a plain C string would end before it.
    return answer && answer->find_first_of("/\\\0"sv) == std::string::npos ? *answer : "0.1";
}

BaseInterface::BaseInterface(std::optional<HostBridge> bridge)
    : _bridge(bridge)
{
}

std::string BaseInterface::pkgParams(const HostValues& values)
{
    return join(values, SEPARATOR);
}

HostValues BaseInterface::parseParams(std::string_view text)
{
    return split(text, SEPARATOR);
}

std::optional<std::string> BaseInterface::callHost(const HostValues& values)
{
    logLine("#callHost ", join(withoutSecrets(values), ", "));
    // Kept even without a bridge, because BaseSdkHandler::paySuccess later repeats this list to
    // the host.
    if (isCall(values, HostCall::showPayPage))
        _lastPayRequest = values;
    return _bridge ? _bridge->call(pkgParams(values)) : std::nullopt;
}

NetworkState BaseInterface::getNetworkState()
{
    // No answer and an answer that is not a number both end as state 0.
    return static_cast<NetworkState>(parseInt(callHost(HostCall::getNetworkState).value_or("")).value_or(0));
}

void BaseInterface::setCallback(Action onInitComplete)
{
    _onInitComplete = std::move(onInitComplete);
    // The action is stored before registering, so a callback that comes at once finds it. The weak
    // binding ignores callbacks after disposal.
    if (_bridge)
        _bridge->setCallbackF(bindWeak(this, &BaseInterface::callback));
}

void BaseInterface::callback(int status, std::string_view vals)
{
    const auto id = static_cast<HostCallback>(status);
    if (id == HostCallback::initComplete_call) {
        logLine("初始化sdk完成");
        _onInitComplete();
    }
    if (_callGameFunc)
        _callGameFunc(id, parseParams(vals));
}

} // namespace nuvo
