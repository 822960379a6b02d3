#include "engine/phases.h"
#include "language/language.h"
#include "online/connection_probe.h"
#include "online/download_window.h"
#include "online/ini_file.h"
#include "online/program_files.h"
#include "online/run_program.h"
#include "online/upgrade.h"
#include "online/upgrade_build_settings.h"
#include "online/upgrade_version.h"
#include "ports/processes.h"
#include "presentation/messages.h"
#include "ui/game.h"
#include "ui/settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace quintaro {

namespace {

// The description file offers a package; the size in kilobytes drives the download window.
struct Offer {
    std::string ver, message;
    double sizeKb = 0;
};

// Marks a check as running for as long as it lasts; a second one finds it busy.
class CheckGuard {
  public:
    explicit CheckGuard(Game &g) : game_(g), busy_(g.upgradeCheckRunning) {
        game_.upgradeCheckRunning = true;
    }
    ~CheckGuard() {
        if (!busy_)
            game_.upgradeCheckRunning = false;
    }
    CheckGuard(const CheckGuard &) = delete;
    CheckGuard &operator=(const CheckGuard &) = delete;
    bool Busy() const { return busy_; }

  private:
    Game &game_;
    bool busy_;
};

BoxAnswer Box(Game &g, const std::string &text, BoxButtons buttons, BoxIcon icon) {
    return g.ports.boxes.Show(text, g.info.productName, buttons, icon);
}

void Fail(Game &g) {
    Box(g, GetText(g, "VERU6"), BoxButtons::Ok, BoxIcon::Information);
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

std::string ProductPageUrl(Game &g) {
    return UpgradeServer(g) + "/software/quintaro/";
}

std::string DescriptionUrl(Game &g) {
    return UpgradeServer(g) + "/software/" + g.info.productName + "/upgrade.txt";
}

VersionNumbers InstalledVersion(const Game &g) {
    return {std::to_string(g.info.versionMajor), std::to_string(g.info.versionMinor),
            std::to_string(g.info.versionRevision)};
}

// Asks pollr, then fetches and reads upgrade.txt. Nothing (after its message) when the
// check cannot go on; an empty offer when there is no connection.
std::optional<Offer> FetchOffer(Game &g) {
    Offer offer;
    if (!CheckConnection(g, "")) {
        ShowMessage(g, GetText(g, "peref"), 0, 0);
        return offer;
    }
    const std::string local = g.InFolder("/upgrade.txt");
    if (g.ports.files.IsFile(local))
        g.ports.files.Remove(local);
    if (auto error = DownloadWithProgress(g, DescriptionUrl(g), local, 5); !error.empty()) {
        Box(g, error, BoxButtons::Ok, BoxIcon::Critical);
        return std::nullopt;
    }
    const std::string &section = g.info.productName;
    offer.ver = ReadIniValue(local, section, "Ver");
    offer.message = ReadIniValue(local, section, "Message");
    auto size = DecimalNumber(ReadIniValue(local, section, "Dim"));
    if (!size) {
        Fail(g);
        return std::nullopt;
    }
    offer.sizeKb = *size;
    return offer;
}

bool UserAccepts(Game &g, const VersionNumbers &offered, const std::string &message) {
    const std::string text = GetText(g, "VERU1") + " " + InstalledVersion(g).Text() + "\n" +
                             GetText(g, "VERU2") + " " + offered.Text() + "\n" +
                             GetText(g, "VERU3") + "\n" + message;
    return Box(g, text, BoxButtons::OkCancel, BoxIcon::Question) == BoxAnswer::Ok;
}

// The package runs only when its detached signature, published beside it, verifies against
// the key built into the program; the bytes checked are the bytes of the file that runs.
bool PackageTrusted(Game &g, const std::string &url, const std::string &package) {
    const std::string signatureFile = package + ".sig";
    if (g.ports.files.IsFile(signatureFile))
        g.ports.files.Remove(signatureFile);
    bool trusted = false;
    if (DownloadWithProgress(g, url + ".sig", signatureFile, 0).empty() && g.ports.processes) {
        auto data = g.ports.files.ReadAll(package);
        auto signature = g.ports.files.ReadAll(signatureFile);
        trusted = data && signature &&
                  g.ports.processes->SignatureValid(*data, *signature, UpgradePublicKey());
    }
    g.ports.files.Remove(signatureFile);
    return trusted;
}

// Downloads, verifies and starts the package, then ends the game.
void InstallPackage(Game &g, const Offer &offer) {
    ShowMessage(g, GetText(g, "WITPL"), 0, 0);
    // Read back under the product name by the upgrade program, whatever its own name.
    g.ports.settings.Write(ProductAppName(g), kSettingsSection, "Path",
                           g.InFolder("/" + g.info.exeName));
    const std::string package = g.InFolder("/" + offer.ver);
    if (g.ports.files.IsFile(package))
        g.ports.files.Remove(package);
    const std::string url = ProductPageUrl(g) + offer.ver;
    if (auto error = DownloadWithProgress(g, url, package, offer.sizeKb); !error.empty()) {
        Box(g, error, BoxButtons::Ok, BoxIcon::Critical);
        return;
    }
    if (!PackageTrusted(g, url, package) || !MakeExecutable(package)) {
        g.ports.files.Remove(package);
        Fail(g);
        return;
    }
    ShowMessage(g, GetText(g, "WITPL"), 1, 0);
    Box(g, GetText(g, "VERU4"), BoxButtons::Ok, BoxIcon::Information);
    if (!RunProgram(g, package, {})) {
        Fail(g);
        return;
    }
    ExitGame(g);
}

} // namespace

std::string UpgradeServer(Game &g) {
    std::string server = ReadSetting(g, "Server", "");
    if (server.find_first_not_of(' ') == std::string::npos)
        server = UpgradeDefaultServer();
    while (!server.empty() && (server.back() == '/' || server.back() == ' '))
        server.pop_back();
    return server;
}

void CheckForUpgrade(Game &g) {
    CheckGuard guard(g);
    if (guard.Busy())
        return;
    ShowMessage(g, GetText(g, "WITPL"), 2000, 0);
    auto offer = FetchOffer(g);
    if (!offer)
        return;
    auto offered = ParseOfferedVersion(offer->ver);
    if (!offered || !IsPlainFileName(offer->ver)) {
        Fail(g);
        return;
    }
    if (!IsNewer(*offered, InstalledVersion(g))) {
        Box(g, GetText(g, "VERU5"), BoxButtons::Ok, BoxIcon::Information);
        return;
    }
    if (UserAccepts(g, *offered, offer->message))
        InstallPackage(g, *offer);
}

} // namespace quintaro
