#pragma once
// The manifest of an upgrade package: a few lines that name what is offered, signed by the
// maker and published beside the package. The signature covers the manifest, the manifest
// covers the package, so a package signed once cannot be offered again under another name
// or version.
#include "online/upgrade_version.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quintaro {

struct UpgradeManifest {
    std::string product; // "Quintaro"
    std::string version; // "1.3.0", as VersionNumbers::Text writes it
    std::string file;    // the package's file name, the offer's "Ver"
    int64_t size = 0;    // bytes of the package
    std::string sha256;  // of the package, 64 lower-case hex digits
};

// One "key=value" line for each field, in the order above, each ended by a line feed.
std::string ManifestText(const UpgradeManifest &manifest);
// The manifest of a package as the release tool makes it: the version is the one that the
// file name carries. Nothing when the name carries no version or is no plain file name.
std::optional<UpgradeManifest> ManifestOf(const std::string &product, const std::string &file,
                                          int64_t size, const std::string &sha256);

// The manifest when text is one that ManifestText writes and it offers exactly this: the
// product, the file name offered, the version that the name carries, newer than installed,
// and a size from 1 byte to the largest package. Nothing otherwise.
std::optional<UpgradeManifest> ManifestForOffer(const std::string &text, const std::string &product,
                                                const std::string &offeredFile,
                                                const VersionNumbers &installed);

} // namespace quintaro
