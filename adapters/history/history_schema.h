#pragma once
// The history database's tables, by version. A database carries its version in
// PRAGMA user_version; opening it runs the steps from there up to kHistorySchemaVersion.
#include <span>
#include <string_view>

namespace quintaro {

constexpr int kHistorySchemaVersion = 5;

// The SQL that takes a database from version i to i + 1 is step i (version 0: empty file).
std::span<const std::string_view> HistorySchemaSteps();

} // namespace quintaro
