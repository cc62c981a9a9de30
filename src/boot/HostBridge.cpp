/*
 * Gives the Android and iOS hosts one common interface of optional strings. Questions go through
 * `ask`, which packs the text in the platform's form and unpacks the answer. Callbacks are decoded
 * from JSON on Android or taken as a record on iOS, and both end in `deliver`.
 */
#include "boot/HostBridge.h"

#include "base/Log.h"

#include <nlohmann/json.hpp>

namespace nuvo {

namespace {

std::optional<std::string> fieldOf(const IosRecord& record, const std::string& name)
{
    const auto found = record.fields.find(name);
    return found == record.fields.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> fieldOf(const nlohmann::json& record, const std::string& name)
{
    const auto found = record.find(name);
    // Strings and numbers are accepted; a field of another type counts as missing. Text that could
    // not be parsed has no fields at all.
    if (found == record.end() || !(found->is_string() || found->is_number()))
        return std::nullopt;
    return found->is_string() ? found->get<std::string>() : numberText(found->get<double>());
}

template <class Record>
void deliver(const HostBridge::Callback& callback, const Record& record)
{
    // The status is required and must be a number, while missing `vals` become an empty string.
    if (const auto status = parseInt(fieldOf(record, "status").value_or("")))
        callback(*status, fieldOf(record, "vals").value_or(""));
    else
        logLine("Ignored a host callback: it has no status");
}

} // namespace

std::optional<HostBridge> HostBridge::create(Host* host, Platform platform)
{
    // On other platforms there is no bridge, even when a host is given.
    if (!host || (platform != Platform::Android && platform != Platform::iOS))
        return std::nullopt;
    return HostBridge(*host, platform == Platform::Android);
}

HostBridge::HostBridge(Host& host, bool isAndroid)
    : _host(&host)
    , _isAndroid(isAndroid)
{
}

std::optional<int> HostBridge::getSDKID() const
{
    // No answer and an answer that is not a number both give no id.
    return parseInt(ask(HostEntry::getSDKID, std::nullopt).value_or(""));
}

std::optional<std::string> HostBridge::call(const std::string& text) const
{
    return ask(HostEntry::call, text);
}

void HostBridge::setCallbackF(const Callback& callback) const
{
    if (_isAndroid) {
        // Captures the callback by value, since the host may call it long after the reference
        // parameter is gone.
        const AndroidCallback decode = [callback](const std::string& json) {
            deliver(callback, nlohmann::json::parse(json, nullptr, false));
        };
        _host->callAndroid(ANDROID_HOST_CLASS, HostEntry::setCallbackF, {decode});
    } else {
        _host->callIos(IOS_HOST_CLASS, HostEntry::setCallbackF,
                       {.callback = [callback](const IosRecord& record) { deliver(callback, record); }});
    }
}

std::optional<std::string> HostBridge::ask(std::string_view entry, const std::optional<std::string>& text) const
{
    if (_isAndroid) {
        std::vector<AndroidArgument> arguments;
        // No text means no argument at all, whereas an empty text is still passed as one.
        if (text)
            arguments.emplace_back(*text);
        return _host->callAndroid(ANDROID_HOST_CLASS, entry, arguments);
    }
    IosRecord arguments;
    if (text)
        arguments.fields["data"] = *text;
    const auto answer = _host->callIos(IOS_HOST_CLASS, entry, arguments);
    return answer ? fieldOf(*answer, "data") : std::nullopt;
}

} // namespace nuvo
