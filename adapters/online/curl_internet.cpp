/*
 * Downloads over HTTP with libcurl behind numbered handles. Open stores a user agent under a root
 * handle; OpenUrl runs one Transfer per redirect hop until its headers are in and files the last
 * one under a new handle; ReadFile drives that transfer on until the caller's buffer can be
 * filled. A transfer advances only inside RunUntil, and body bytes wait in its pending string
 * between reads. A failed open, read or close leaves a net_error code in lastError_, and a
 * successful one sets it back to 0.
 */
#include "curl_internet.h"

#include "curl_error_code.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace quintaro {

namespace {

using Clock = std::chrono::steady_clock;

// Both the longest single wait for the network and the shortest time between two calls of the wait
// hook.
constexpr std::chrono::milliseconds kPollSlice{50};
// Above this many unread bytes the transfer pauses until the game has read them.
constexpr std::size_t kMaxPending = 256 * 1024;
// A response whose headers are longer than this is no answer of a sane server.
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;
// Ten redirects are followed, so one OpenUrl makes at most eleven requests.
constexpr int kMaxRedirects = 10;

// Other 3xx answers, such as 304, go to the caller as ordinary responses.
bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

struct UrlParts {
    std::string scheme;
    long port = 0;
};

std::optional<UrlParts> PartsOf(const std::string &url) {
    CURLU *parsed = curl_url();
    std::optional<UrlParts> parts;
    char *scheme = nullptr, *port = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK)
        parts = UrlParts{scheme, std::strtol(port, nullptr, 10)};
    curl_free(scheme);
    curl_free(port);
    curl_url_cleanup(parsed);
    return parts;
}

} // namespace

// One request with its own easy and multi handle. libcurl calls OnBody and OnHeader from within
// RunUntil, on the caller's thread, so the fields need no lock.
struct CurlInternet::Transfer {
    CURL *easy = nullptr;
    CURLM *multi = nullptr;
    curl_slist *headers = nullptr;
    std::string pending; // body bytes received and not yet read
    std::size_t headerBytes = 0;
    bool headersDone = false;
    bool headersTooLarge = false;
    bool paused = false;
    // Set when libcurl reports the end or when Stop gives up; result says which of them it was and
    // stays CURLE_OK until then.
    bool finished = false;
    CURLcode result = CURLE_OK;
    Clock::time_point lastProgress = Clock::now();

    // The easy handle must leave the multi handle before either is cleaned up, and the header list
    // goes last because libcurl uses it without copying it.
    ~Transfer() {
        if (multi && easy)
            curl_multi_remove_handle(multi, easy);
        if (easy)
            curl_easy_cleanup(easy);
        if (multi)
            curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    static size_t OnBody(char *data, size_t size, size_t count, void *self) {
        auto &t = *static_cast<Transfer *>(self);
        // libcurl keeps a refused piece and delivers it again after the pause, so no byte is lost.
        // The test comes before the append, so pending may pass the limit by up to one piece.
        if (t.pending.size() >= kMaxPending) {
            t.paused = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        t.headersDone = true;
        t.pending.append(data, size * count);
        t.lastProgress = Clock::now();
        return size * count;
    }

    // The headers are in once the block of a final (not informational) response ends.
    static size_t OnHeader(char *data, size_t size, size_t count, void *self) {
        auto &t = *static_cast<Transfer *>(self);
        std::string_view line(data, size * count);
        t.lastProgress = Clock::now();
        t.headerBytes += line.size();
        if (t.headerBytes > kMaxHeaderBytes) {
            t.headersTooLarge = true;
            // Taking fewer bytes than were offered makes libcurl abort the transfer;
            // headersTooLarge lets ErrorCode name the real cause.
            return 0;
        }
        // An empty line ends a block of headers. After a 100 Continue another block follows, so
        // only a status from 200 up counts.
        if (line == "\r\n" || line == "\n") {
            long status = 0;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
            if (status >= 200)
                t.headersDone = true;
        }
        return size * count;
    }

    // Runs the transfer until ready() holds or it ends; false when the wait timed out or was
    // given up (result then tells why).
    bool RunUntil(const std::function<bool()> &ready, const NetWaitHook &whileWaiting,
                  const NetLimits &limits) {
        auto lastHook = Clock::now();
        // The time the caller spent between two reads must not count as an idle network.
        lastProgress = lastHook;
        while (!ready() && !finished) {
            if (paused && pending.size() < kMaxPending) {
                // Cleared before the call, because curl_easy_pause may deliver the held piece at
                // once and OnBody may then pause again.
                paused = false;
                curl_easy_pause(easy, CURLPAUSE_CONT);
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int queued = 0;
            while (CURLMsg *msg = curl_multi_info_read(multi, &queued))
                if (msg->msg == CURLMSG_DONE) {
                    finished = true;
                    result = msg->data.result;
                }
            if (ready() || finished)
                break;
            auto now = Clock::now();
            // A paused transfer receives nothing by its own choice, so it cannot time out.
            if (!paused && now - lastProgress > std::chrono::milliseconds(limits.idleMs)) {
                Stop(CURLE_OPERATION_TIMEDOUT);
                return false;
            }
            if (whileWaiting && now - lastHook >= kPollSlice) {
                lastHook = now;
                if (!whileWaiting()) {
                    Stop(CURLE_ABORTED_BY_CALLBACK);
                    return false;
                }
            }
            // Sleeps until the network has something to do, but no longer than one slice, so that
            // the hook and the idle limit get their turn.
            curl_multi_poll(multi, nullptr, 0, static_cast<int>(kPollSlice.count()), nullptr);
        }
        return true;
    }

    void Stop(CURLcode why) {
        curl_multi_remove_handle(multi, easy);
        finished = true;
        result = why;
    }

    // The header limit is checked first, since libcurl reports that abort only as a general write
    // error.
    int ErrorCode() const {
        if (headersTooLarge)
            return net_error::kInvalidServerResponse;
        long osErrno = 0;
        curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &osErrno);
        return WinInetCodeOf(result, osErrno);
    }
};

CurlInternet::CurlInternet(NetLimits limits) : limits_(limits) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlInternet::~CurlInternet() {
    // Members are destroyed after this body has run, so the transfers are cleared by hand while
    // libcurl is still initialised.
    transfers_.clear();
    curl_global_cleanup();
}

// Returns false so that a caller can record the code and fail in one statement.
bool CurlInternet::Fail(int code) {
    lastError_ = code;
    return false;
}

NetHandle CurlInternet::Open(const std::string &userAgent) {
    lastError_ = 0;
    // Roots and transfers draw from one counter, so a number never stands for both and CloseHandle
    // can look in one map after the other.
    NetHandle handle = nextHandle_++;
    roots_[handle] = userAgent;
    return handle;
}

bool RedirectAllowed(const std::string &start, const std::string &from, const std::string &to) {
    auto first = PartsOf(start), previous = PartsOf(from), next = PartsOf(to);
    if (!first || !previous || !next || (next->scheme != "http" && next->scheme != "https"))
        return false;
    if (previous->scheme == "https" && next->scheme != "https")
        return false;
    const long standardPort = next->scheme == "https" ? 443 : 80;
    return next->port == first->port || next->port == standardPort;
}

// Opens url and runs it until its headers are in, or until it fails.
std::unique_ptr<CurlInternet::Transfer> CurlInternet::Request(const std::string &url,
                                                              const std::string &agent,
                                                              const NetWaitHook &whileWaiting) {
    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    t->multi = curl_multi_init();
    if (!t->easy || !t->multi) {
        lastError_ = net_error::kInternalError;
        return nullptr;
    }
    CURL *e = t->easy;
    // A fresh copy, as a reload asks for; no compression, so the bytes read are the file's.
    t->headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // OpenUrl follows redirects itself, so that each hop has to pass RedirectAllowed.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connectMs));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    // The callbacks keep this address; it stays good when the unique_ptr is moved, since the
    // Transfer itself does not move.
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_multi_add_handle(t->multi, e);

    // Until the connection stands, the connect bound applies rather than the idle one.
    NetLimits opening = limits_;
    // With connectMs 10000 and idleMs 5000, a slow connection gets the full 10000 here; ReadFile
    // goes back to 5000.
    opening.idleMs = std::max(limits_.connectMs, limits_.idleMs);
    Transfer &transfer = *t;
    transfer.RunUntil([&] { return transfer.headersDone; }, whileWaiting, opening);
    if (!transfer.headersDone && transfer.finished && transfer.result == CURLE_OK)
        transfer.headersDone = true; // a response without headers and body
    // Only a failure before the headers were in ends here. A later one stays in result for
    // ReadFile to report.
    if (!transfer.headersDone) {
        lastError_ = transfer.ErrorCode();
        return nullptr;
    }
    return t;
}

NetHandle CurlInternet::OpenUrl(NetHandle root, const std::string &url,
                                const NetWaitHook &whileWaiting) {
    auto agent = roots_.find(root);
    if (agent == roots_.end()) {
        lastError_ = net_error::kIncorrectHandleType;
        return 0;
    }
    std::string current = url;
    for (int redirects = 0;; ++redirects) {
        auto t = Request(current, agent->second, whileWaiting);
        if (!t)
            return 0;
        long status = 0;
        char *location = nullptr;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        // libcurl gives the target as an absolute URL, with a relative Location already resolved
        // against the current one.
        curl_easy_getinfo(t->easy, CURLINFO_REDIRECT_URL, &location);
        if (IsRedirect(status) && location) {
            // The ports are measured against the first url, the change of scheme against the hop
            // just made.
            if (redirects == kMaxRedirects || !RedirectAllowed(url, current, location)) {
                lastError_ = net_error::kRedirectFailed;
                return 0;
            }
            // location belongs to the easy handle, so it is copied before t is destroyed at the
            // end of this round.
            current = location;
            continue;
        }
        lastError_ = 0;
        NetHandle handle = nextHandle_++;
        transfers_[handle] = std::move(t);
        return handle;
    }
}

int CurlInternet::HttpStatus(NetHandle url) {
    auto it = transfers_.find(url);
    if (it == transfers_.end())
        return 0;
    long status = 0;
    curl_easy_getinfo(it->second->easy, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

bool CurlInternet::ReadFile(NetHandle url, char *buffer, std::size_t size, std::size_t &bytesRead,
                            const NetWaitHook &whileWaiting) {
    bytesRead = 0;
    auto it = transfers_.find(url);
    if (it == transfers_.end())
        return Fail(net_error::kIncorrectHandleType);
    Transfer &t = *it->second;
    // Like InternetReadFile, a read fills the whole buffer unless the body ends first.
    t.RunUntil([&] { return t.pending.size() >= size; }, whileWaiting, limits_);
    // Bytes that arrived before a failure are handed out first; the error shows only once pending
    // is empty.
    if (!t.pending.empty()) {
        bytesRead = std::min(size, t.pending.size());
        std::memcpy(buffer, t.pending.data(), bytesRead);
        t.pending.erase(0, bytesRead);
        lastError_ = 0;
        return true;
    }
    if (t.result != CURLE_OK)
        return Fail(t.ErrorCode());
    lastError_ = 0;
    // True with bytesRead 0 marks the end of the body: 10 bytes read through a buffer of 4 come as
    // 4, 4, 2 and then 0.
    return true;
}

bool CurlInternet::CloseHandle(NetHandle handle) {
    // Erasing a transfer also stops a download still under way. Closing a root leaves the
    // transfers opened from it usable.
    if (transfers_.erase(handle) || roots_.erase(handle)) {
        lastError_ = 0;
        return true;
    }
    return Fail(net_error::kIncorrectHandleType);
}

} // namespace quintaro
