#pragma once
// Other programs on Linux: started detached with fork and exec (no shell), signatures and
// digests checked with libsodium.
#include "ports/processes.h"

namespace quintaro {

class PosixProcesses : public Processes {
  public:
    PosixProcesses();
    bool StartDetached(const std::string &program, const std::vector<std::string> &arguments,
                       const std::string &directory) override;
    bool SignatureValid(const std::string &data, const std::string &signature,
                        const PublicKey &key) override;
    std::string Sha256Hex(const std::string &data) override;

  private:
    bool sodiumReady_ = false;
};

} // namespace quintaro
