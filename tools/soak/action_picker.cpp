/*
 * Turns a dump of the table into one random script line. Next sorts the dump's controls into
 * lists, then holds a draw from 0 to 99 against rising limits to choose the kind of action. The
 * generator is the only state kept between calls, so in one build the same seed and the same dumps
 * give the same lines.
 */
#include "action_picker.h"

#include <array>
#include <vector>

namespace quintaro {
namespace {

using nlohmann::json;

constexpr std::array kPlayingButtons = {"ImgButGioca",   "ImgButHold(1)", "ImgButHold(2)",
                                        "ImgButHold(3)", "ImgButHold(4)", "ImgButHold(5)",
                                        "ImgButRaddSi",  "ImgButRaddNo",  "ImgButRaise1",
                                        "ImgButRaise2",  "ImgButRaise3",  "ImgButPass"};

// The key alone decides, so an unticked item counts too.
bool IsMenuItem(const json &control) {
    return control.contains("checked");
}

bool Usable(const json &control) {
    return control.value("visible", false) && control.value("enabled", false);
}

} // namespace

std::string ActionPicker::Next(const json &dump) {
    // Both ends of the distribution are included, hence size() - 1; the list must not be empty, or
    // that wraps round.
    const auto pick = [this](const auto &items) {
        return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random_)];
    };
    const auto chance = std::uniform_int_distribution<int>(0, 99)(random_);
    const json &controls = dump.at("controls");
    std::vector<std::string> usableButtons, chips, anyControl, menuItems;
    for (const auto &[name, control] : controls.items()) {
        if (IsMenuItem(control)) {
            menuItems.push_back(name);
            continue;
        }
        // Hidden and disabled controls go in as well, to try presses the table should ignore.
        anyControl.push_back(name);
        if (name.starts_with("ImgButfiche") && Usable(control))
            chips.push_back(name);
    }
    for (const char *name : kPlayingButtons)
        if (controls.contains(name) && Usable(controls.at(name)))
            usableButtons.emplace_back(name);
    std::vector<std::string> windowActions;
    for (const auto &[window, content] : dump.at("windows").items()) {
        // One entry to close each window and one for each of its controls, so windows with many
        // controls are drawn more often.
        windowActions.push_back("close " + window);
        for (const auto &[name, control] : content.at("controls").items())
            windowActions.push_back("press " + window + "." + name);
    }

    // When a list is empty its share passes on: a draw of 20 with no usable button presses a chip
    // pile, or failing that any control.
    if (chance < 35 && !usableButtons.empty())
        return "press " + pick(usableButtons);
    if (chance < 50 && !chips.empty())
        return "press " + pick(chips);
    if (chance < 60)
        return "press " + pick(anyControl);
    if (chance < 67 && !menuItems.empty())
        return "menu " + pick(menuItems);
    if (chance < 75 && !windowActions.empty())
        return pick(windowActions);
    if (chance < 79)
        return std::string("tray ") + pick(std::array{"left", "right", "double"});
    if (chance < 82)
        return pick(std::array{"minimize", "restore"});
    if (chance < 87)
        return std::string("answer ") + pick(std::array{"ok", "cancel"});
    // Mostly the pauses of play; now and then long enough for every timer, the attract
    // mode's included.
    const int64_t longest = chance < 99 ? 3000 : 600000;
    // The draw is 87 to 99 here, so twelve waits in thirteen end by 3000.
    return "wait " + std::to_string(std::uniform_int_distribution<int64_t>(0, longest)(random_));
}

} // namespace quintaro
