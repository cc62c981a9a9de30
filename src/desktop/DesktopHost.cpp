/*
 * Plays the phone's host on a desktop, for both the Android and the iOS form of the bridge. Each
 * entry point either stores the client's callback, wrapped to suit its platform, or passes the
 * request to `answer`, which leads to `call`. Events are queued by `post` and delivered by `pump`,
 * so the callback does not run inside the request that caused it.
 */
#include "desktop/DesktopHost.h"

#include "base/Text.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace nuvo {

DesktopHost::DesktopHost(int sdkId, std::string bigVersion)
    : _sdkId(sdkId)
    , _bigVersion(std::move(bigVersion))
{
}

std::optional<std::string> DesktopHost::callAndroid(std::string_view className, std::string_view entry,
                                                    const std::vector<AndroidArgument>& arguments)
{
    if (className != ANDROID_HOST_CLASS)
        return std::nullopt;
    // Null unless there is exactly one argument. `std::get_if` accepts a null pointer and returns
    // null, so the checks below need no extra test.
    const AndroidArgument* argument = arguments.size() == 1 ? &arguments.front() : nullptr;
    if (const auto* callback = std::get_if<AndroidCallback>(argument); callback && entry == HostEntry::setCallbackF) {
        _callback = [callback = *callback](HostCallback status, const std::string& vals) {
            const nlohmann::json record{{"status", status}, {"vals", vals}};
            // With `replace`, bytes that are not valid UTF-8 are substituted; the default handler
            // would throw.
            callback(record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        };
        // An empty string means the call was handled, and `nullopt` that nothing here answers it.
        return "";
    }
    return answer(entry, std::get_if<std::string>(argument));
}

std::optional<IosRecord> DesktopHost::callIos(std::string_view className, std::string_view entry,
                                              const IosRecord& arguments)
{
    if (className != IOS_HOST_CLASS)
        return std::nullopt;
    if (arguments.callback && entry == HostEntry::setCallbackF) {
        _callback = [callback = arguments.callback](HostCallback status, const std::string& vals) {
            // Here the status travels as text, whereas the Android record holds it as a JSON
            // number.
            callback({{{"status", concat(status)}, {"vals", vals}}});
        };
        return IosRecord();
    }
    const auto data = arguments.fields.find("data");
    const auto text = answer(entry, data == arguments.fields.end() ? nullptr : &data->second);
    return text ? std::optional(IosRecord{{{"data", *text}}}) : std::nullopt;
}

void DesktopHost::pump()
{
    // The queue is taken out first, so an event posted by a callback waits for the next `pump` and
    // cannot disturb this loop. Events that find no callback set are dropped.
    for (const auto& [status, vals] : std::exchange(_posted, {})) {
        if (_callback)
            _callback(status, vals);
    }
}

void DesktopHost::post(HostCallback status, std::string vals)
{
    _posted.emplace_back(status, std::move(vals));
}

std::optional<std::string> DesktopHost::call(const std::string& text)
{
    // "6#abc" gives 6. Without a "#", `find` returns `npos` and the whole text is parsed.
    const auto id = parseInt(text.substr(0, text.find('#')));
    if (!id)
        return std::nullopt;
    switch (static_cast<HostCall>(*id)) {
    case HostCall::getBigVersion: return _bigVersion;
    case HostCall::getNetworkState: return concat(NetworkState::wifi);
    case HostCall::initSdk: post(HostCallback::initComplete_call); break;
    case HostCall::loginOut: post(HostCallback::logout); break;
    case HostCall::exit: _exitRequested = true; break;
    // A number with no case of its own still counts as handled and gets the empty answer.
    default: break;
    }
    return "";
}

std::optional<std::string> DesktopHost::answer(std::string_view entry, const std::string* text)
{
    if (entry == HostEntry::getSDKID)
        return concat(_sdkId);
    return entry == HostEntry::call && text ? call(*text) : std::nullopt;
}

} // namespace nuvo
