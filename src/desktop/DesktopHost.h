// Stands in for the phone's host app. It offers the three entries in both the Android and the iOS form.
#pragma once

#include "data/types/HostCall.h"
#include "native/Host.h"

namespace nuvo {

class DesktopHost : public Host {
public:
    DesktopHost(int sdkId, std::string bigVersion);

    std::optional<std::string> callAndroid(std::string_view className, std::string_view entry,
                                           const std::vector<AndroidArgument>& arguments) override;
    std::optional<IosRecord> callIos(std::string_view className, std::string_view entry,
                                     const IosRecord& arguments) override;
    void pump() override;

    /// Calls the client back before its next frame. `vals` holds the values, joined.
    void post(HostCallback status, std::string vals = {});
    bool isExitRequested() const { return _exitRequested; }

protected:
    /// The general call entry.
    virtual std::optional<std::string> call(const std::string& text);

private:
    std::optional<std::string> answer(std::string_view entry, const std::string* text);

    int _sdkId;
    std::string _bigVersion;
    std::function<void(HostCallback status, const std::string& vals)> _callback;
    std::vector<std::pair<HostCallback, std::string>> _posted;
    bool _exitRequested = false;
};

} // namespace nuvo
