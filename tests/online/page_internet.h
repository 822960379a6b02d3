#pragma once
// An Internet that serves one fixed body to every URL, in reads of whatever size the reader
// asks: the page tests' and the page fuzz target's server.
#include "ports/internet.h"

#include <string>
#include <utility>

namespace quintaro {

class PageInternet : public Internet {
  public:
    explicit PageInternet(std::string body) : body_(std::move(body)) {}
    NetHandle Open(const std::string &) override { return 1; }
    NetHandle OpenUrl(NetHandle, const std::string &, const NetWaitHook &) override {
        offset_ = 0;
        return 2;
    }
    int HttpStatus(NetHandle) override { return 200; }
    bool ReadFile(NetHandle, char *buffer, std::size_t size, std::size_t &bytesRead,
                  const NetWaitHook &) override {
        bytesRead = body_.copy(buffer, size, offset_);
        offset_ += bytesRead;
        return true;
    }
    bool CloseHandle(NetHandle) override { return true; }
    int LastError() override { return 0; }

  private:
    std::string body_;
    std::size_t offset_ = 0;
};

} // namespace quintaro
