#include "probe.h"

#include <curl/curl.h>

namespace pollr {

namespace {

// Nothing of the body is wanted: the first body byte ends the transfer.
size_t StopAtBody(char *, size_t, size_t, void *) {
    return 0;
}

// So does the end of the response headers.
size_t StopAfterHeaders(char *, size_t size, size_t count, void *) {
    return size * count <= 2 ? 0 : size * count;
}

} // namespace

Outcome OpenUrl(const std::string &url) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return Outcome::NoLibrary;
    CURL *easy = curl_easy_init();
    if (!easy) {
        curl_global_cleanup();
        return Outcome::NoLibrary;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "pollr");
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // The game waits 15 s for an answer: pollr gives up before that.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, 8000L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, 12000L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &StopAtBody);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &StopAfterHeaders);
    curl_easy_perform(easy);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(easy);
    curl_global_cleanup();
    return status > 0 ? Outcome::Opened : Outcome::Failed;
}

} // namespace pollr
