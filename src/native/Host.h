// The phone's host app, as its static methods are reached on Android and on iOS.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace nuvo {

enum class Platform { Linux, Windows, Android, iOS };

inline constexpr std::string_view ANDROID_HOST_CLASS = "NuvoActivity";
inline constexpr std::string_view IOS_HOST_CLASS = "NuvoPlatform";

/// The three entries, which have the same names on both platforms.
namespace HostEntry {
inline constexpr std::string_view getSDKID = "getSDKID";
inline constexpr std::string_view call = "callFromGame";
inline constexpr std::string_view setCallbackF = "setCallbackF";
} // namespace HostEntry

using AndroidCallback = std::function<void(const std::string& json)>;
using AndroidArgument = std::variant<std::string, AndroidCallback>;

/// What iOS methods and callbacks take and answer.
struct IosRecord {
    std::map<std::string, std::string> fields;
    std::function<void(const IosRecord&)> callback;
};

/// A call that fails answers nothing.
class Host {
public:
    virtual ~Host() = default;

    virtual std::optional<std::string> callAndroid(std::string_view className, std::string_view entry,
                                                   const std::vector<AndroidArgument>& arguments) = 0;
    virtual std::optional<IosRecord> callIos(std::string_view className, std::string_view entry,
                                             const IosRecord& arguments) = 0;

    /// Delivers the callbacks that are due. Called between frames.
    virtual void pump() = 0;
};

} // namespace nuvo
