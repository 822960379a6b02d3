// sign-release: the maker's side of the signed upgrade.
//   sign-release keygen SECRET_FILE PUBLIC_FILE   makes a key pair; the public key (hex) is
//                                                 the build setting QUINTARO_UPGRADE_PUBLIC_KEY
//   sign-release sign SECRET_FILE PACKAGE         writes PACKAGE.sig, the detached Ed25519
//                                                 signature (64 bytes) published beside it
#include "key_files.h"

#include <sodium.h>

#include <cstdio>
#include <string>

namespace {

int Usage() {
    std::fputs("usage: sign-release keygen SECRET_FILE PUBLIC_FILE\n"
               "       sign-release sign SECRET_FILE PACKAGE\n",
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

int SignPackage(const std::string &secretPath, const std::string &packagePath) {
    auto secretText = ReadWholeFile(secretPath);
    if (!secretText)
        return Fail("cannot read " + secretPath);
    auto sk = FromHex(*secretText, crypto_sign_SECRETKEYBYTES);
    if (!sk)
        return Fail(secretPath + " holds no secret key");
    auto package = ReadWholeFile(packagePath);
    if (!package)
        return Fail("cannot read " + packagePath);
    Bytes signature(crypto_sign_BYTES);
    crypto_sign_detached(signature.data(), nullptr,
                         reinterpret_cast<const unsigned char *>(package->data()), package->size(),
                         sk->data());
    sodium_memzero(sk->data(), sk->size());
    if (!WriteWholeFile(packagePath + ".sig", std::string(signature.begin(), signature.end()),
                        false))
        return Fail("cannot write " + packagePath + ".sig");
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    if (sodium_init() < 0)
        return Fail("libsodium cannot start");
    if (argc != 4)
        return Usage();
    std::string command = argv[1];
    if (command == "keygen")
        return MakeKeyPair(argv[2], argv[3]);
    if (command == "sign")
        return SignPackage(argv[2], argv[3]);
    return Usage();
}
