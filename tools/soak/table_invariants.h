#pragma once
// What must hold of the table after every action, judged from quintaro-cli's dumps: the soak
// driver and the fuzz target of the script reader check the same rules.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace quintaro {

class TableInvariants {
  public:
    // "" when the dump keeps every rule; otherwise what broke. action is the script line that
    // led to the dump; the check compares with the dump before it.
    std::string Check(const nlohmann::json &dump, const std::string &action);

  private:
    std::optional<nlohmann::json> previous_;
};

} // namespace quintaro
