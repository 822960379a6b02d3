#pragma once
// The online services (HTTP over libcurl, programs started and signatures checked with
// libsodium) as a module of the windowed game: only the upgrade check uses them.
#include "ports/internet.h"
#include "ports/processes.h"

#include <memory>
#include <optional>

namespace quintaro {

constexpr const char *kOnlineModule = "quintaro-online.so";

struct OnlineServices {
    Internet *internet;
    Processes *processes;
};

class ProgramModule;

// The ports of the online services, loading the module when one of them is first used. While
// it cannot be loaded, every call fails as a network or a start that failed would, and the
// reason is written on standard error once.
class OnlineServicesModule final : public Internet, public Processes {
  public:
    OnlineServicesModule();
    ~OnlineServicesModule() override;

    NetHandle Open(const std::string &userAgent) override;
    NetHandle OpenUrl(NetHandle root, const std::string &url,
                      const NetWaitHook &whileWaiting) override;
    int HttpStatus(NetHandle url) override;
    bool ReadFile(NetHandle url, char *buffer, std::size_t size, std::size_t &bytesRead,
                  const NetWaitHook &whileWaiting) override;
    bool CloseHandle(NetHandle handle) override;
    int LastError() override;

    bool StartDetached(const std::string &program, const std::vector<std::string> &arguments,
                       const std::string &directory) override;
    bool SignatureValid(const std::string &data, const std::string &signature,
                        const PublicKey &key) override;
    std::string Sha256Hex(const std::string &data) override;

  private:
    // The module's services, loaded at the first call; null when it cannot be loaded.
    const OnlineServices *Services();

    std::unique_ptr<ProgramModule> module_;
    std::optional<OnlineServices> services_;
};

} // namespace quintaro

// The module's entry: its services, which live until the program ends.
extern "C" quintaro::OnlineServices quintaro_online_services();
