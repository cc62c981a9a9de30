// The numbers of the client's calls to the phone's host, and of the host's calls back.
#pragma once

namespace nuvo {

// Numbers the messages between the client and its host, in both directions. A request is text that
// starts with a `HostCall` number, which `DesktopHost` reads up to the first "#"; a later event
// comes back as a `HostCallback` with a string. The values are written out because they cross the
// bridge as numbers, so a changed one would no longer match the other side.
enum class HostCall {
    chgHostToIP = 1,
    showSDKLoginPage = 2,
    enterSNSCenter = 3,
    showTip = 4,
    showPayPage = 5,
    initSdk = 6,
    sendData = 7,
    showConfirm = 8,
    pressBack = 9,
    exit = 10,
    loginOut = 11,
    hasUserCenter = 12,
    getBigVersion = 13,
    getChildChannel = 14,
    hasLoginOut = 15,
    confirmUserName = 16,
    getNetworkState = 17,
    getDeviceInfo = 18,
    getAnnouncementInfo = 19,
    getIOSDeviceInfo = 20,
    inviteFacebook = 21,
    shareFacebook = 22,
    inviteLine = 23,
    oneKeyReg = 24,
    normalReg = 25,
    regNotify = 26,
    unregNotify = 27,
    notifyToken = 28,
    setNotify = 29,
    cleanNotify = 30,
    setTag = 31,
    delTag = 32,
    setRestartTime = 33,
};

// Starts at 101, so no value is shared with `HostCall`. `DesktopHost` follows `initSdk` with
// `initComplete_call` and `loginOut` with `logout`, each delivered by its next `pump`.
enum class HostCallback {
    resume_call = 101,
    destroy_call = 102,
    pause_call = 103,
    startLeaving_call = 104,
    dialogOk_call = 105,
    dialogCancel_call = 106,
    initComplete_call = 107,
    sdkLoginSuccess = 108,
    sdkLoginError = 109,
    sdkLoginCancel = 110,
    sdkPaySuccess = 111,
    sdkPayCancel = 112,
    logout = 113,
    cpLogin_call = 118,
    saveKeyValue_call = 119,
    shareFacebook_call = 120,
    inviteFacebook_call = 121,
    oneKeyReg_call = 122,
    normalReg_call = 123,
};

/// The answers to `getNetworkState`.
enum class NetworkState { unknown = 0, offline = 1, wifi = 2, mobile = 3 };

} // namespace nuvo
