/*
 * Verifies detached signatures and hashes data with libsodium, refusing every signature if the
 * library's initialisation failed.
 */
#include "posix_processes.h"

#include <sodium.h>

namespace quintaro {

PosixProcesses::PosixProcesses() : sodiumReady_(sodium_init() >= 0) {}

bool PosixProcesses::SignatureValid(const std::string &data, const std::string &signature,
                                    const PublicKey &key) {
    // The verify call takes no signature length and reads crypto_sign_BYTES bytes, so any other
    // size is refused first.
    if (!sodiumReady_ || signature.size() != crypto_sign_BYTES)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.data()),
                                       reinterpret_cast<const unsigned char *>(data.data()),
                                       data.size(), key.data()) == 0;
}

std::string PosixProcesses::Sha256Hex(const std::string &data) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char *>(data.data()), data.size());
    // Two hex digits a byte and the closing NUL: 32 bytes need 65 characters.
    char hex[sizeof digest * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}

} // namespace quintaro
