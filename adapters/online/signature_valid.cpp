#include "posix_processes.h"

#include <sodium.h>

namespace quintaro {

PosixProcesses::PosixProcesses() : sodiumReady_(sodium_init() >= 0) {}

bool PosixProcesses::SignatureValid(const std::string &data, const std::string &signature,
                                    const PublicKey &key) {
    if (!sodiumReady_ || signature.size() != crypto_sign_BYTES)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.data()),
                                       reinterpret_cast<const unsigned char *>(data.data()),
                                       data.size(), key.data()) == 0;
}

} // namespace quintaro
