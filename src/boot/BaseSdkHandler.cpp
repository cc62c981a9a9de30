/*
 * Turns the host's callbacks into game actions: leaving, login, payment, logout and stored values.
 * A login takes one of two ways. After sdkLoginSuccess the handler asks the game server and waits
 * for loginAnswered, while cpLogin_call brings the reply itself, in escaped form. Both meet in
 * cpLoginSuccess, which shows a tip on failure and dispatches global_sdkLoginSuccess either way.
 * The other parts of the client are reached through globalManager, which must be filled before a
 * callback arrives.
 */
#include "boot/BaseSdkHandler.h"

#include "base/Log.h"
#include "base/Random.h"
#include "boot/GameConfig.h"
#include "core/EventDispatcher.h"
#include "core/GlobalManager.h"
#include "core/LMessageManager.h"
#include "core/ModuleManager.h"
#include "core/YuyanbaoManager.h"
#include "data/types/LoginReply.h"
#include "engine/Engine.h"
#include "native/KeyValueStore.h"
#include "native/LoaderManager.h"
#include "native/ResourceFiles.h"
#include "ui/ContainerManager.h"
#include "ui/TipsManager.h"

#include <charconv>

namespace nuvo {

namespace {

// Goes out with the confirm dialog in startLeaving; dialogOk_call has to bring it back before the
// exit call is sent.
constexpr std::string_view EXIT_TAG = "exit";

/// Undoes the percent escapes, and then the escaping of slashes.
std::string decodeLoginReply(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        // Two characters must follow the percent sign; otherwise it is copied as it stands.
        if (byte == '%' && i + 2 < text.size()) {
            const char* digits = &text[i + 1];
            // Both characters must be hex digits: "%2F" becomes a slash, while "%2x" stops after
            // one digit and stays unchanged.
            if (unsigned char value = 0; std::from_chars(digits, digits + 2, value, 16).ptr == digits + 2) {
                byte = value;
                i += 2;
            }
        }
        // Runs on the unescaped byte, so "%5C%2F" and "\/" both end as a single slash.
        if (byte == '/' && decoded.ends_with('\\'))
            decoded.pop_back();
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

void showHostTip(std::string_view key)
{
    globalManager.nuvoPlatformSDK->callHost(HostCall::showTip, globalManager.yuyanbaoManager->getYuyanbao(key));
}

} // namespace

BaseSdkHandler::BaseSdkHandler(const GameConfig& config)
    : _config(config)
{
}

void BaseSdkHandler::handler(HostCallback status, const HostValues& values)
{
    // Never the values: they may hold a login.
    logLine("#host callback ", status);
    // A value the host left out reads as empty text instead of indexing past the end.
    const auto value = [&values](std::size_t index) { return index < values.size() ? values[index] : std::string(); };

    switch (status) {
    case HostCallback::startLeaving_call: startLeaving(); break;
    case HostCallback::dialogOk_call:
        if (value(0) == EXIT_TAG)
            globalManager.nuvoPlatformSDK->callHost(HostCall::exit);
        break;
    case HostCallback::sdkLoginSuccess: loginSuccess(value(0), value(1)); break;
    case HostCallback::sdkPaySuccess: paySuccess(); break;
    case HostCallback::logout: logout(); break;
    case HostCallback::cpLogin_call: cpLoginSuccess(decodeLoginReply(value(0))); break;
    case HostCallback::saveKeyValue_call:
        // parseParams drops empty values, so a key sent with an empty value arrives alone and is
        // not stored.
        if (values.size() >= 2)
            globalManager.keyValueStore->set(values[0], values[1]);
        break;
    case HostCallback::inviteFacebook_call: logLine("#invitation: code ", value(0), ", user ", value(1)); break;
    default: break;
    }
}

void BaseSdkHandler::startLeaving()
{
    if (globalManager.engine->files.exists("islogout"))
        globalManager.nuvoPlatformSDK->callHost(HostCall::showConfirm, "您确定要退出游戏吗？", EXIT_TAG);
    else
        globalManager.nuvoPlatformSDK->callHost(HostCall::pressBack);
}

void BaseSdkHandler::loginSuccess(const std::string& prefix, const std::string& query)
{
    constexpr int RANDOM_QUERIES = 10000000;

    showHostTip("sdk.tips5");
    _loginPrefix = prefix;
    _loginParams.clear();
    for (const std::string& pair : split(query, "&")) {
        // split drops empty pieces, so "a=" yields one field and is skipped; "a=1" stores 1 under
        // a.
        if (const auto fields = split(pair, "="); fields.size() >= 2)
            _loginParams[fields[0]] = fields[1];
    }
    // The number at the end lies between 0 and 9999999, so repeated logins rarely ask for the same
    // URL. If this handler is disposed before the answer comes, the weak binding drops it.
    globalManager.loaderManager->getRemote(
        concat(_config.serverUrl, prefix, ".php?", query, '&', globalManager.random->upTo(RANDOM_QUERIES) - 1),
        bindWeak(this, &BaseSdkHandler::loginAnswered));
}

void BaseSdkHandler::loginAnswered(const LoaderResult& result)
{
    showHostTip("sdk.tips4");
    cpLoginSuccess(result.getStrData());
}

void BaseSdkHandler::cpLoginSuccess(std::string_view text)
{
    // With exceptions turned off, malformed text gives a discarded value, which fails the
    // is_object test below just as an array or a bare number does.
    const LoginReply reply{nlohmann::json::parse(text, nullptr, false)};
    const bool decoded = reply.record.is_object();
    QuickTip& quickTip = globalManager.tipsManager->quickTip;
    if (!decoded)
        quickTip.showKey("sdk.tips3");
    else if (const auto rs = reply.record.find("rs"); rs == reply.record.end() || rs->is_structured())
        quickTip.showKey("sdk.tips2", "");
    else if (*rs != 1)
        quickTip.showKey("sdk.tips2", rs->is_string() ? rs->get<std::string>() : rs->dump());
    // Listeners must expect null for an undecoded reply and check `rs` themselves, since a refused
    // login is dispatched too. The reply is a local, so its pointer must not be kept.
    globalManager.gameDispatcher->dispatchEvent(GlobalEventType::global_sdkLoginSuccess, decoded ? &reply : nullptr);
}

void BaseSdkHandler::paySuccess()
{
    BaseInterface& host = *globalManager.nuvoPlatformSDK;
    HostValues report{concat(HostCall::sendData), "paySuccess"};
    // The remembered list still starts with its own call id, which thus becomes the third value.
    // Without an earlier pay request the report ends after "paySuccess".
    report.insert(report.end(), host.getLastPayRequest().begin(), host.getLastPayRequest().end());
    host.callHost(report);
}

void BaseSdkHandler::logout()
{
    // Null is also what an undecoded login reply sends, so listeners cannot tell the two apart by
    // this event.
    globalManager.gameDispatcher->dispatchEvent(GlobalEventType::global_sdkLoginSuccess, nullptr);
    globalManager.gameDispatcher->dispatchEvent(GlobalEventType::global_clearAllData);
    globalManager.containerManager->setSocketCheck(false);
    globalManager.messageManager->close();
    globalManager.moduleManager->addModule(ModuleType::startLib);
}

} // namespace nuvo
