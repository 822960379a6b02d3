/*
 * Moves the saved game's keys between a machine's settings file and a plain map: both directions
 * open the same store through MachineStore, one decoding each value it reads, the other encoding
 * each value it writes.
 */
#include "saved_keys.h"

#include "qt_settings_store.h"
#include "storage/saved_game.h"
#include "storage/settings.h"

#include <filesystem>

namespace quintaro::test {
namespace {

constexpr const char *kKeys[] = {"P1", "S1", "S2", "S3", "S4", "S5", "S6", "S7"};

// The store over the machine's settings file, and the file's application name.
struct MachineStore {
    explicit MachineStore(const CliMachine &machine)
        : file(machine.SettingsFile()), store(file.parent_path().string()),
          app(file.stem().string()) {}
    // Declared first because members are initialised in this order, and store and app are both
    // derived from it.
    std::filesystem::path file;
    QtSettingsStore store;
    std::string app;
};

} // namespace

SavedKeys ReadSavedKeys(const CliMachine &machine) {
    MachineStore s(machine);
    SavedKeys keys;
    // With an empty default, an absent key and one stored empty look alike, and neither enters the
    // map.
    for (const char *key : kKeys)
        if (const std::string stored = s.store.Read(s.app, kSettingsSection, key, "");
            !stored.empty())
            keys[key] = DecodeStoredValue(stored);
    return keys;
}

void StoreSavedKeys(const CliMachine &machine, const SavedKeys &keys) {
    MachineStore s(machine);
    SettingsStore::Values values;
    for (const auto &[key, plain] : keys)
        values.emplace_back(key, EncodeStoredValue(plain));
    s.store.WriteAll(s.app, kSettingsSection, values);
}

} // namespace quintaro::test
