# Writes the source file that holds the upgrade server and public key of this build.
file(READ ${PUBLIC_FILE} key_hex)
string(STRIP "${key_hex}" key_hex)
string(REGEX REPLACE "([0-9a-fA-F][0-9a-fA-F])" "0x\\1," key_bytes "${key_hex}")
file(WRITE ${OUTPUT}.new
"// Made by the build from its upgrade settings.
#include \"online/upgrade_build_settings.h\"

namespace quintaro {

const PublicKey& UpgradePublicKey() {
    static const PublicKey key{${key_bytes}};
    return key;
}

const char* UpgradeDefaultServer() { return \"${SERVER}\"; }

} // namespace quintaro
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
