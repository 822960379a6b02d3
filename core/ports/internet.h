#pragma once
// HTTP as the game sees it: a small WinINet-like layer. A root handle, a URL handle opened
// with a plain GET (it returns once the response headers are in), reads of up to N bytes of
// the body, and the WinINet code of the last failing call.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace quintaro {

// WinINet error codes that the adapters report.
namespace net_error {
constexpr int kTimeout = 12002;
constexpr int kInternalError = 12004;
constexpr int kInvalidUrl = 12005;
constexpr int kUnrecognizedScheme = 12006;
constexpr int kNameNotResolved = 12007;
constexpr int kOperationCancelled = 12017;
constexpr int kIncorrectHandleType = 12018;
constexpr int kCannotConnect = 12029;
constexpr int kConnectionAborted = 12030;
constexpr int kConnectionReset = 12031;
constexpr int kSecureFailure = 12175;
constexpr int kInvalidServerResponse = 12152;
constexpr int kRedirectFailed = 12156;
} // namespace net_error

using NetHandle = std::uintptr_t; // 0: no handle

// Called about every 50 ms while a call waits for the network, on the thread that made the
// call, so that a stop or a deadline ends the wait soon; returning false gives the wait up
// (the call fails with kOperationCancelled).
using NetWaitHook = std::function<bool()>;

class Internet {
  public:
    virtual ~Internet() = default;
    // InternetOpenA: 0 on failure.
    virtual NetHandle Open(const std::string &userAgent) = 0;
    // InternetOpenUrlA with a fresh (not cached) GET: 0 on failure. Every wait is bounded.
    virtual NetHandle OpenUrl(NetHandle root, const std::string &url,
                              const NetWaitHook &whileWaiting) = 0;
    // The HTTP status of an opened URL (0 when unknown).
    virtual int HttpStatus(NetHandle url) = 0;
    // InternetReadFile: up to size bytes into buffer. True with bytesRead 0 at the end of the
    // body; false on failure, with bytesRead 0.
    virtual bool ReadFile(NetHandle url, char *buffer, std::size_t size, std::size_t &bytesRead,
                          const NetWaitHook &whileWaiting) = 0;
    // InternetCloseHandle: false for an unknown handle (0 included).
    virtual bool CloseHandle(NetHandle handle) = 0;
    // The WinINet code of the last failing call, 0 after a successful one.
    virtual int LastError() = 0;
};

} // namespace quintaro
