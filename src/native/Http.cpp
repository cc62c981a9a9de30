/*
 * Performs one blocking GET with libcurl. The receiver's address goes to curl as user data, and
 * two plain functions pass the body and the progress on to it, turning its false into the value
 * that makes curl stop. Success needs both a good result from curl and a status of 200.
 */
#include "native/Http.h"

#include "base/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace nuvo {

namespace {

constexpr long CONNECT_TIMEOUT_SECONDS = 10;
/// A transfer may take any time, but not stand still for this long.
constexpr long STALL_TIMEOUT_SECONDS = 20;
constexpr long MAX_REDIRECTS = 5;
constexpr long STATUS_OK = 200;

// Any answer but `count` is a write error to curl; 0 would thus end the transfer, and unlike a
// stop from `progress` it is logged.
std::size_t onWrite(char* data, std::size_t, std::size_t count, void* receiver)
{
    return static_cast<HttpReceiver*>(receiver)->write({reinterpret_cast<std::uint8_t*>(data), count}) ? count : 0;
}

int onProgress(void* receiver, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
{
    // The total is 0 while the size is unknown. Otherwise the figure is rounded down: 512 of 2048
    // bytes give 25.
    const auto percent = total > 0 ? std::min(received, total) * 100 / total : 0;
    return static_cast<HttpReceiver*>(receiver)->progress(static_cast<int>(percent)) ? 0 : 1;
}

std::string withoutSecrets(std::string address)
{
    // The query goes first, so that an "@" in it is not taken for the end of the user part. As an
    // example, "user:word@host/file?key=1" becomes "***@host/file?***".
    if (const auto query = address.find('?'); query != std::string::npos)
        address.replace(query + 1, std::string::npos, "***");
    const auto scheme = address.find("://");
    const auto host = scheme == std::string::npos ? 0 : scheme + 3;
    if (const auto at = address.find_first_of("@/", host); at != std::string::npos && address[at] == '@')
        address.replace(host, at - host, "***");
    return address;
}

} // namespace

bool httpGet(const std::string& address, HttpReceiver receiver)
{
    // A static local is initialised once even when several workers arrive together. The result is
    // kept, so a failure here fails each later call as well.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURLcode result = handle ? initialised : CURLE_FAILED_INIT;
    long status = 0;

    if (CURL* curl = handle.get(); result == CURLE_OK) {
        curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
        // Addresses come from outside, and must not name a local file or another service.
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        // Without this curl may use signals for timeouts, which does not go with several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
        // Together with the next option: less than one byte a second, for that long, counts as a
        // stall.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, STALL_TIMEOUT_SECONDS);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onWrite);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
        // The progress function is called only when this is off.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &receiver);
        result = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    }

    if (result == CURLE_OK && status == STATUS_OK)
        return true;
    if (result == CURLE_ABORTED_BY_CALLBACK)
        return false;
    // A status of 0 means that no answer came. That case, and a 200 that broke off, are described
    // by curl's own text.
    const bool badStatus = status != 0 && status != STATUS_OK;
    logLine("Cannot fetch ", withoutSecrets(address), ": ",
            badStatus ? concat("status ", status) : curl_easy_strerror(result));
    return false;
}

} // namespace nuvo
