#pragma once
// The game's HTTP port over libcurl. Each URL handle drives its own transfer through a multi
// handle, so that every wait is bounded and looks at the caller's wait hook meanwhile.
#include "ports/internet.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace quintaro {

struct NetLimits {
    int64_t connectMs = 15000; // name lookup and connection
    int64_t idleMs = 30000;    // no byte of the response for this long
};

// Redirects are followed one by one, each judged before it is opened: at most 10, only to
// http or https, only to https once a request is on https, and only to the port that the
// request started on or to the standard port of the target's scheme (80 or 443).
bool RedirectAllowed(const std::string &start, const std::string &from, const std::string &to);

class CurlInternet : public Internet {
  public:
    explicit CurlInternet(NetLimits limits = {});
    ~CurlInternet() override;
    CurlInternet(const CurlInternet &) = delete;
    CurlInternet &operator=(const CurlInternet &) = delete;

    NetHandle Open(const std::string &userAgent) override;
    NetHandle OpenUrl(NetHandle root, const std::string &url,
                      const NetWaitHook &whileWaiting) override;
    int HttpStatus(NetHandle url) override;
    bool ReadFile(NetHandle url, char *buffer, std::size_t size, std::size_t &bytesRead,
                  const NetWaitHook &whileWaiting) override;
    bool CloseHandle(NetHandle handle) override;
    int LastError() override { return lastError_; }

    struct Transfer;

  private:
    bool Fail(int code);
    std::unique_ptr<Transfer> Request(const std::string &url, const std::string &agent,
                                      const NetWaitHook &whileWaiting);

    NetLimits limits_;
    NetHandle nextHandle_ = 1;
    std::map<NetHandle, std::string> roots_; // root handle -> user agent
    std::map<NetHandle, std::unique_ptr<Transfer>> transfers_;
    int lastError_ = 0;
};

} // namespace quintaro
