// A signed manifest of any bytes against an offer: the first line is the file name offered,
// the rest the manifest. What is accepted offers exactly that file, plain, newer than the
// installed version, of a size the download allows and a well-formed digest; its text is the
// manifest's text byte for byte, and it fits no other name and no version already installed.
// A manifest that the release tool makes for the offer is always accepted back unchanged.
#include "fuzz_scratch.h"
#include "online/download_limits.h"
#include "online/upgrade_manifest.h"

#include <algorithm>
#include <cstdint>
#include <string>

using namespace quintaro;

namespace {

const char *const kProduct = "Quintaro";
const VersionNumbers kInstalled{"1", "2", "0"};

bool Same(const UpgradeManifest &a, const UpgradeManifest &b) {
    return a.product == b.product && a.version == b.version && a.file == b.file &&
           a.size == b.size && a.sha256 == b.sha256;
}

bool IsLowerHexDigest(const std::string &text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// A name that cannot leave the game folder, judged here on its own bytes.
bool StaysInFolder(const std::string &name) {
    return !name.empty() && name != "." && name.find("..") == std::string::npos &&
           std::none_of(name.begin(), name.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f;
           });
}

void CheckAccepted(const UpgradeManifest &m, const std::string &text, const std::string &offered) {
    const auto version = ParseOfferedVersion(offered);
    if (m.product != kProduct || m.file != offered || !version || m.version != version->Text())
        fuzz::Broken("accepted a manifest of another product, file or version: " + text);
    if (!StaysInFolder(m.file))
        fuzz::Broken("accepted the file name " + m.file);
    if (m.size < 1 || m.size > kMaxPackageBytes)
        fuzz::Broken("accepted the size " + std::to_string(m.size));
    if (!IsLowerHexDigest(m.sha256))
        fuzz::Broken("accepted the digest " + m.sha256);
    if (!IsNewer(*version, kInstalled) || IsNewer(kInstalled, *version))
        fuzz::Broken("accepted version " + m.version + ", not newer than installed");
    if (ManifestText(m) != text)
        fuzz::Broken("accepted a text that the manifest does not write back: " + text);
    // The same signed text cannot be replayed under another name or once installed.
    if (ManifestForOffer(text, kProduct, offered + "x", kInstalled) ||
        ManifestForOffer(text, kProduct, offered, *version))
        fuzz::Broken("the manifest of " + offered + " fits another offer");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string input(reinterpret_cast<const char *>(data), size);
    const std::size_t newline = input.find('\n');
    if (newline == std::string::npos)
        return 0;
    const std::string offered = input.substr(0, newline);
    const std::string text = input.substr(newline + 1);

    if (const auto accepted = ManifestForOffer(text, kProduct, offered, kInstalled))
        CheckAccepted(*accepted, text, offered);

    // What the release tool would sign for this offer reads back as the same manifest.
    const std::string digest(64, 'c');
    const auto version = ParseOfferedVersion(offered);
    const auto made = ManifestOf(kProduct, offered, static_cast<int64_t>(text.size()) + 1, digest);
    if (made && version && IsNewer(*version, kInstalled)) {
        const auto back = ManifestForOffer(ManifestText(*made), kProduct, offered, kInstalled);
        if (!back || !Same(*back, *made))
            fuzz::Broken("the manifest made for " + offered + " was not accepted back");
    }
    if (made && !StaysInFolder(made->file))
        fuzz::Broken("a manifest was made for the file name " + made->file);
    return 0;
}
