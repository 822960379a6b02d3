/*
 * Picks the guide page for the player's language and hands its address to the web launcher. The
 * caption of the chosen language's menu item is the page name; without such a page the English one
 * serves, then the on-line address.
 */
#include "ui/guide.h"

#include "language/language_pack.h"
#include "online/web_launcher.h"
#include "program/game.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace quintaro {

namespace {

constexpr const char *kFallbackPage = "English";

// The page named page.html in the guide folder, found without regard to case; "" if none.
std::string GuidePage(Game &g, const std::string &page) {
    const std::string folder = g.InData("/Guide");
    const std::string wanted = ToUpper(page + ".html");
    // The entry is returned as the folder spells it, since a file system may distinguish case:
    // "ITALIANO" finds "Italiano.html" and keeps that spelling.
    for (const std::string &entry : g.ports.files.List(folder))
        if (ToUpper(entry) == wanted && g.ports.files.IsFile(folder + "/" + entry))
            return folder + "/" + entry;
    return {};
}

std::string ChosenPackName(const Game &g) {
    const auto &items = g.main.mnuLanguage;
    // With three items, an index of 7 becomes 2 and -1 becomes 0. The menu must hold at least one
    // item, as the upper bound is its size less one.
    const auto index =
        static_cast<std::size_t>(std::clamp<int>(g.language.index, 0, int(items.size()) - 1));
    return g.main[items[index]].caption;
}

} // namespace

std::string FileAddress(const std::string &path) {
    std::string address = "file://";
    // Bytes are taken as unsigned so that codes above 127 give two hex digits: a space becomes
    // "%20" and byte 0xE9 "%E9", which with the closing zero fills the four characters of escaped.
    for (unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') ||
                           std::string_view("/-._~").find(char(c)) != std::string_view::npos;
        if (plain) {
            address += char(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            address += escaped;
        }
    }
    return address;
}

std::string GuideAddress(Game &g) {
    std::string page = GuidePage(g, ChosenPackName(g));
    if (page.empty())
        page = GuidePage(g, kFallbackPage);
    if (!page.empty())
        return FileAddress(page);
    return g.info.onlineGuideUrl;
}

void OpenGuide(Game &g) {
    const std::string address = GuideAddress(g);
    if (!address.empty())
        OpenWebPage(g, address);
}

} // namespace quintaro
