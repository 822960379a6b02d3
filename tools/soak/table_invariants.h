#pragma once
// What must hold of the table after every action, judged from quintaro-cli's dumps: the soak
// driver and the fuzz target of the script reader check the same rules.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace quintaro {

class TableInvariants {
  public:
    // "" when the dump keeps every rule; otherwise what broke. action is the script line that
    // led to the dump; the check compares with the dump before it.
    std::string Check(const nlohmann::json &dump, const std::string &action);

    // The dump's text parsed into the parts the rules read: the same rules judge it, at a
    // fraction of a whole dump's cost. Discarded when the text is not JSON.
    static nlohmann::json ParseForCheck(std::string_view dumpText);

  private:
    // What the next check compares with.
    struct Between {
        std::string phase;
        nlohmann::json handsPlayed;
        double holding = 0;
    };
    std::optional<Between> previous_;
};

} // namespace quintaro
