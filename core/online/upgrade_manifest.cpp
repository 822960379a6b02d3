/*
 * Writes an upgrade manifest as text and accepts such a text only when it fits the offer.
 * ManifestForOffer splits the text with Fields, compares the values with the offered name and the
 * installed version, then has ManifestOf build the result, so a manifest read passes the same
 * checks as one made for a release. A mismatch gives an empty optional that does not say which
 * check failed. Only texts are compared here, not the signature or the package's bytes.
 */
#include "online/upgrade_manifest.h"

#include "online/download_limits.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace quintaro {

namespace {

// The order is the format: ManifestText and Fields both go by index, so value 3 is the size and
// value 4 the digest.
constexpr std::array<const char *, 5> kKeys{"product", "version", "file", "size", "sha256"};

bool IsDigest(const std::string &text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::optional<int64_t> Size(const std::string &text) {
    // Twelve digits fit an int64_t, so from_chars cannot overflow. Refusing a leading zero rules
    // out 0 and leaves one spelling for each size.
    if (text.empty() || text.size() > 12 || text.front() == '0' ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int64_t size = 0;
    std::from_chars(text.data(), text.data() + text.size(), size);
    if (size > kMaxPackageBytes)
        return std::nullopt;
    return size;
}

// The fields of a text made of exactly the five lines, in order.
std::optional<std::array<std::string, 5>> Fields(const std::string &text) {
    std::array<std::string, 5> values;
    std::size_t at = 0;
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const std::string prefix = std::string(kKeys[i]) + "=";
        const auto end = text.find('\n', at);
        if (end == std::string::npos || text.compare(at, prefix.size(), prefix) != 0 ||
            end < at + prefix.size())
            return std::nullopt;
        // With "product=Quintaro" as the first line, the prefix takes 8 characters and the line
        // feed is at 16: the value is the 8 characters from 8, and the next line starts at 17.
        values[i] = text.substr(at + prefix.size(), end - at - prefix.size());
        at = end + 1;
    }
    if (at != text.size())
        return std::nullopt;
    return values;
}

} // namespace

std::string ManifestText(const UpgradeManifest &manifest) {
    const std::array<std::string, 5> values{manifest.product, manifest.version, manifest.file,
                                            std::to_string(manifest.size), manifest.sha256};
    std::string text;
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        text += std::string(kKeys[i]) + "=" + values[i] + "\n";
    return text;
}

std::optional<UpgradeManifest> ManifestOf(const std::string &product, const std::string &file,
                                          int64_t size, const std::string &sha256) {
    auto version = ParseOfferedVersion(file);
    if (!version || !IsPlainFileName(file) || size <= 0 || size > kMaxPackageBytes ||
        !IsDigest(sha256))
        return std::nullopt;
    return UpgradeManifest{product, version->Text(), file, size, sha256};
}

std::optional<UpgradeManifest> ManifestForOffer(const std::string &text, const std::string &product,
                                                const std::string &offeredFile,
                                                const VersionNumbers &installed) {
    auto fields = Fields(text);
    if (!fields)
        return std::nullopt;
    auto size = Size((*fields)[3]);
    auto offered = ParseOfferedVersion(offeredFile);
    // Text drops leading zeros, so the file name "Quintaro_1_03_0.zip" needs the version line
    // "1.3.0".
    if (!size || !offered || (*fields)[0] != product || (*fields)[2] != offeredFile ||
        (*fields)[1] != offered->Text() || !IsNewer(*offered, installed))
        return std::nullopt;
    return ManifestOf(product, offeredFile, *size, (*fields)[4]);
}

} // namespace quintaro
