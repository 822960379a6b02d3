#pragma once
// Other programs: starting them, and deciding whether a downloaded program may be started.
#include <array>
#include <string>
#include <vector>

namespace quintaro {

using PublicKey = std::array<unsigned char, 32>;

class Processes {
  public:
    virtual ~Processes() = default;
    // Starts program with these arguments in directory, detached from the game, without a
    // shell; false when it could not be started.
    virtual bool StartDetached(const std::string &program,
                               const std::vector<std::string> &arguments,
                               const std::string &directory) = 0;
    // True when signature (64 bytes) is a valid Ed25519 signature of data under key.
    virtual bool SignatureValid(const std::string &data, const std::string &signature,
                                const PublicKey &key) = 0;
    // The SHA-256 digest of data as 64 lower-case hex digits.
    virtual std::string Sha256Hex(const std::string &data) = 0;
};

} // namespace quintaro
