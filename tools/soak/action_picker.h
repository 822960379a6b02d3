#pragma once
// Random user actions on the table as a player with no plan makes them: the playing buttons
// and chip piles most often, then any control (visible or not), menu items, the open
// windows' controls and close boxes, the tray icon, the frame, message-box answers and waits.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <random>
#include <string>

namespace quintaro {

class ActionPicker {
  public:
    explicit ActionPicker(uint64_t seed) : random_(seed) {}
    // A script line for the table that dump shows.
    std::string Next(const nlohmann::json &dump);

  private:
    std::mt19937_64 random_;
};

} // namespace quintaro
