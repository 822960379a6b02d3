// sign-release: the maker's side of the signed upgrade.
//   sign-release keygen SECRET_FILE PUBLIC_FILE   makes a key pair; the public key (hex) is
//                                                 the build setting QUINTARO_UPGRADE_PUBLIC_KEY
//   sign-release sign SECRET_FILE PACKAGE [PRODUCT]
//       writes, to be published beside the package: PACKAGE.manifest (product, default
//       "Quintaro", the version that the package's name carries, its name, size and SHA-256),
//       PACKAGE.manifest.sig, the detached Ed25519 signature (64 bytes) of the manifest, which
//       the game checks, and PACKAGE.sig, the signature of the package itself, which older
//       versions of the game check.
#include "key_files.h"
#include "online/upgrade_manifest.h"

#include <sodium.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

int Usage() {
    std::fputs("usage: sign-release keygen SECRET_FILE PUBLIC_FILE\n"
               "       sign-release sign SECRET_FILE PACKAGE [PRODUCT]\n",
               stderr);
    return 2;
}

int Fail(const std::string &message) {
    std::fprintf(stderr, "sign-release: %s\n", message.c_str());
    return 1;
}

int MakeKeyPair(const std::string &secretPath, const std::string &publicPath) {
    Bytes pk(crypto_sign_PUBLICKEYBYTES), sk(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(pk.data(), sk.data());
    bool written = WriteWholeFile(secretPath, ToHex(sk) + "\n", true) &&
                   WriteWholeFile(publicPath, ToHex(pk) + "\n", false);
    sodium_memzero(sk.data(), sk.size());
    if (!written)
        return Fail("cannot write the key files");
    std::printf("%s\n", ToHex(pk).c_str());
    return 0;
}

std::string Signature(const std::string &data, const Bytes &secretKey) {
    Bytes signature(crypto_sign_BYTES);
    crypto_sign_detached(signature.data(), nullptr,
                         reinterpret_cast<const unsigned char *>(data.data()), data.size(),
                         secretKey.data());
    return std::string(signature.begin(), signature.end());
}

std::string Sha256Hex(const std::string &data) {
    Bytes digest(crypto_hash_sha256_BYTES);
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char *>(data.data()),
                       data.size());
    return ToHex(digest);
}

int SignPackage(const std::string &secretPath, const std::string &packagePath,
                const std::string &product) {
    auto secretText = ReadWholeFile(secretPath);
    if (!secretText)
        return Fail("cannot read " + secretPath);
    auto sk = FromHex(*secretText, crypto_sign_SECRETKEYBYTES);
    if (!sk)
        return Fail(secretPath + " holds no secret key");
    auto package = ReadWholeFile(packagePath);
    if (!package)
        return Fail("cannot read " + packagePath);
    const std::string name = std::filesystem::path(packagePath).filename().string();
    auto manifest = quintaro::ManifestOf(product, name, static_cast<int64_t>(package->size()),
                                         Sha256Hex(*package));
    if (!manifest) {
        sodium_memzero(sk->data(), sk->size());
        return Fail(name + " is not named name_major_minor_revision.ext, is empty or too large");
    }
    const std::string manifestText = quintaro::ManifestText(*manifest);
    const std::string files[][2] = {
        {packagePath + ".manifest", manifestText},
        {packagePath + ".manifest.sig", Signature(manifestText, *sk)},
        {packagePath + ".sig", Signature(*package, *sk)},
    };
    sodium_memzero(sk->data(), sk->size());
    for (const auto &[path, content] : files)
        if (!WriteWholeFile(path, content, false))
            return Fail("cannot write " + path);
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    if (sodium_init() < 0)
        return Fail("libsodium cannot start");
    if (argc < 4)
        return Usage();
    std::string command = argv[1];
    if (command == "keygen" && argc == 4)
        return MakeKeyPair(argv[2], argv[3]);
    if (command == "sign" && argc <= 5)
        return SignPackage(argv[2], argv[3], argc == 5 ? argv[4] : "Quintaro");
    return Usage();
}
