#include "language/language.h"
#include "online/connection_probe.h"
#include "online/download_limits.h"
#include "online/download_window.h"
#include "online/ini_file.h"
#include "online/program_files.h"
#include "online/run_program.h"
#include "online/upgrade.h"
#include "online/upgrade_build_settings.h"
#include "online/upgrade_manifest.h"
#include "online/upgrade_version.h"
#include "ports/processes.h"
#include "presentation/messages.h"
#include "presentation/stage.h"
#include "storage/settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace quintaro {

namespace {

// The description file offers a package; the size in kilobytes drives the download window.
struct Offer {
    std::string ver, message;
    double sizeKb = 0;
    bool connected = true; // false: the probe found no connection
};

// Marks a check as running for as long as it lasts; a second one finds it busy.
class CheckGuard {
  public:
    explicit CheckGuard(OnlineStage &g) : game_(g), busy_(g.upgrade.checkRunning) {
        game_.upgrade.checkRunning = true;
    }
    ~CheckGuard() {
        if (!busy_)
            game_.upgrade.checkRunning = false;
    }
    CheckGuard(const CheckGuard &) = delete;
    CheckGuard &operator=(const CheckGuard &) = delete;
    bool Busy() const { return busy_; }

  private:
    OnlineStage &game_;
    bool busy_;
};

// Largest bodies of the small files of a check.
constexpr int64_t kMaxDescriptionBytes = 64 * 1024;
constexpr int64_t kMaxManifestBytes = 4 * 1024;
constexpr int64_t kMaxSignatureBytes = 512;

// The files that a check writes in the download folder. None outlives the check except the
// package that it starts.
class CheckFiles {
  public:
    explicit CheckFiles(Stage &g) : game_(g) {}
    ~CheckFiles() {
        for (const auto &path : paths_)
            RemoveIfThere(path);
    }
    CheckFiles(const CheckFiles &) = delete;
    CheckFiles &operator=(const CheckFiles &) = delete;

    // The path, emptied of any earlier file now and removed again when the check ends.
    std::string Track(const std::string &path) {
        RemoveIfThere(path);
        paths_.push_back(path);
        return path;
    }
    void Keep(const std::string &path) { std::erase(paths_, path); }

  private:
    void RemoveIfThere(const std::string &path) {
        if (game_.ports.files.IsFile(path))
            game_.ports.files.Remove(path);
    }
    Stage &game_;
    std::vector<std::string> paths_;
};

// Once the player has left the game the check shows nothing more, and every question counts
// as answered with Cancel.
BoxAnswer Box(Stage &g, const std::string &text, BoxButtons buttons, BoxIcon icon) {
    if (g.exited)
        return BoxAnswer::Cancel;
    return g.ports.boxes.Show(text, g.info.productName, buttons, icon);
}

// Why an upgrade stopped, each a text of the pack: no connection (UpgNet), an answer of the
// server that cannot be used (UpgAns), a description that its signature does not vouch for
// (UpgSig), a package that is not the one described (UpgPkg), no room or right on the disk
// (UpgDsk), a new version that does not start (UpgRun).
void Fail(Stage &g, const char *reason) {
    Box(g, GetText(g, "VERU6") + "\n" + GetText(g, reason), BoxButtons::Ok, BoxIcon::Information);
}

std::optional<double> DecimalNumber(const std::string &text) {
    auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    double value = 0;
    const char *end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data() + first, end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A size in kilobytes that a package can have; anything else is refused before a download.
bool SaneAnnouncedSize(double kilobytes) {
    return kilobytes >= 0 && kilobytes * 1024 <= static_cast<double>(kMaxPackageBytes);
}

// The folder of the release packages and their manifests on the upgrade server.
std::string ReleaseFolderUrl(Stage &g) {
    return UpgradeServer(g) + "/software/quintaro/";
}

std::string DescriptionUrl(Stage &g) {
    return UpgradeServer(g) + "/software/" + g.info.productName + "/upgrade.txt";
}

VersionNumbers InstalledVersion(const Stage &g) {
    return {std::to_string(g.info.versionMajor), std::to_string(g.info.versionMinor),
            std::to_string(g.info.versionRevision)};
}

// Asks pollr, then fetches and reads upgrade.txt. Nothing (after its message) when the
// check cannot go on; an empty offer when there is no connection.
Task<std::optional<Offer>> FetchOffer(OnlineStage &g, CheckFiles &files) {
    Offer offer;
    // Without a folder of the user's for the downloads (no usable home) there is nowhere to
    // put them.
    if (g.info.cacheFolder.empty()) {
        Fail(g, "UpgDsk");
        co_return std::nullopt;
    }
    auto probe = CheckConnection(g, "");
    if (const bool connected = co_await probe; !connected) {
        if (!g.exited)
            ShowMessage(g, GetText(g, "peref"), 0, 0);
        offer.connected = false;
        co_return offer;
    }
    const std::string local = files.Track(g.info.cacheFolder + "/upgrade.txt");
    auto download =
        DownloadWithProgress(g, DescriptionUrl(g), local, 5, LimitsFor(g, kMaxDescriptionBytes));
    if (const std::string error = co_await download; !error.empty()) {
        Box(g, error, BoxButtons::Ok, BoxIcon::Critical);
        co_return std::nullopt;
    }
    const std::string &section = g.info.productName;
    offer.ver = ReadIniValue(local, section, "Ver");
    offer.message = ReadIniValue(local, section, "Message");
    auto size = DecimalNumber(ReadIniValue(local, section, "Dim"));
    if (!size || !SaneAnnouncedSize(*size)) {
        Fail(g, "UpgAns");
        co_return std::nullopt;
    }
    offer.sizeKb = *size;
    co_return offer;
}

std::string Versions(Stage &g, const VersionNumbers &offered) {
    return GetText(g, "VERU1") + " " + InstalledVersion(g).Text() + "\n" + GetText(g, "VERU2") +
           " " + offered.Text() + "\n";
}

bool UserAccepts(Stage &g, const VersionNumbers &offered, const std::string &message) {
    const std::string text = Versions(g, offered) + GetText(g, "VERU3") + "\n" + message;
    // A player who left while the question was open has answered it.
    return Box(g, text, BoxButtons::OkCancel, BoxIcon::Question) == BoxAnswer::Ok && !g.exited;
}

// A game installed by the system cannot replace its own program: the offer only names the
// new version and leaves it to the system's package manager.
void TellSystemInstall(Stage &g, const VersionNumbers &offered) {
    Box(g, Versions(g, offered) + GetText(g, "VERU7"), BoxButtons::Ok, BoxIcon::Information);
}

// The manifest published beside the package, when its detached signature verifies against
// the key built into the program and it offers exactly this package, newer than this
// program; otherwise the reason (see Fail) in failure. The caller awaits it at once, so its
// arguments outlive it.
Task<std::optional<UpgradeManifest>> TrustedManifest(OnlineStage &g, CheckFiles &files,
                                                     const std::string &url, const std::string &ver,
                                                     const char *&failure) {
    const std::string manifestFile = files.Track(g.info.cacheFolder + "/" + ver + ".manifest");
    const std::string signatureFile = files.Track(manifestFile + ".sig");
    failure = "UpgAns";
    if (!g.ports.processes)
        co_return std::nullopt;
    auto manifestDownload = DownloadWithProgress(g, url + ".manifest", manifestFile, 0,
                                                 LimitsFor(g, kMaxManifestBytes));
    if (const std::string error = co_await manifestDownload; !error.empty())
        co_return std::nullopt;
    auto signatureDownload = DownloadWithProgress(g, url + ".manifest.sig", signatureFile, 0,
                                                  LimitsFor(g, kMaxSignatureBytes));
    if (const std::string error = co_await signatureDownload; !error.empty())
        co_return std::nullopt;
    auto text = g.ports.files.ReadAll(manifestFile, kMaxManifestBytes);
    auto signature = g.ports.files.ReadAll(signatureFile, kMaxSignatureBytes);
    if (!text || !signature) {
        failure = "UpgDsk";
        co_return std::nullopt;
    }
    failure = "UpgSig";
    if (!g.ports.processes->SignatureValid(*text, *signature, UpgradePublicKey()))
        co_return std::nullopt;
    co_return ManifestForOffer(*text, g.info.productName, ver, InstalledVersion(g));
}

// The bytes checked are the bytes of the file that runs.
bool PackageMatches(Stage &g, const std::string &package, const UpgradeManifest &manifest) {
    auto data = g.ports.files.ReadAll(package, static_cast<std::size_t>(manifest.size));
    return data && static_cast<int64_t>(data->size()) == manifest.size &&
           g.ports.processes->Sha256Hex(*data) == manifest.sha256;
}

// Checks the manifest, downloads and checks the package and starts it; true once it runs.
Task<bool> InstallPackage(OnlineStage &g, CheckFiles &files, const Offer &offer) {
    ShowMessage(g, GetText(g, "WITPL"), 0, 0);
    const std::string url = ReleaseFolderUrl(g) + offer.ver;
    const char *failure = nullptr;
    auto trusted = TrustedManifest(g, files, url, offer.ver, failure);
    auto manifest = co_await trusted;
    if (!manifest) {
        Fail(g, failure);
        co_return false;
    }
    const std::string package = files.Track(g.info.cacheFolder + "/" + offer.ver);
    auto download =
        DownloadWithProgress(g, url, package, offer.sizeKb, LimitsFor(g, manifest->size));
    if (const std::string error = co_await download; !error.empty()) {
        Box(g, error, BoxButtons::Ok, BoxIcon::Critical);
        co_return false;
    }
    if (!PackageMatches(g, package, *manifest)) {
        Fail(g, "UpgPkg");
        co_return false;
    }
    if (!MakeExecutable(package)) {
        Fail(g, "UpgDsk");
        co_return false;
    }
    // Read back under the product name by the upgrade program, whatever its own name.
    g.ports.settings.Write(ProductAppName(g), kSettingsSection, "Path",
                           g.InFolder("/" + g.info.exeName));
    ShowMessage(g, GetText(g, "WITPL"), 1, 0);
    Box(g, GetText(g, "VERU4"), BoxButtons::Ok, BoxIcon::Information);
    if (g.exited)
        co_return false;
    if (!RunProgram(g, package, {})) {
        Fail(g, "UpgRun");
        co_return false;
    }
    files.Keep(package);
    co_return true;
}

} // namespace

std::string UpgradeServer(Stage &g) {
    std::string server = ReadSetting(g, "Server", "");
    if (server.find_first_not_of(' ') == std::string::npos)
        server = UpgradeDefaultServer();
    while (!server.empty() && (server.back() == '/' || server.back() == ' '))
        server.pop_back();
    return server;
}

Task<bool> CheckForUpgrade(OnlineStage &g) {
    CheckGuard guard(g);
    if (guard.Busy())
        co_return false;
    ShowMessage(g, GetText(g, "WITPL"), 2000, 0);
    CheckFiles files(g);
    auto fetch = FetchOffer(g, files);
    auto offer = co_await fetch;
    if (!offer)
        co_return false;
    auto offered = ParseOfferedVersion(offer->ver);
    if (!offered || !IsPlainFileName(offer->ver)) {
        Fail(g, offer->connected ? "UpgAns" : "UpgNet");
        co_return false;
    }
    if (!IsNewer(*offered, InstalledVersion(g))) {
        Box(g, GetText(g, "VERU5"), BoxButtons::Ok, BoxIcon::Information);
        co_return false;
    }
    if (!g.info.upgradesItself) {
        TellSystemInstall(g, *offered);
        co_return false;
    }
    if (!UserAccepts(g, *offered, offer->message))
        co_return false;
    auto install = InstallPackage(g, files, *offer);
    co_return co_await install;
}

} // namespace quintaro
