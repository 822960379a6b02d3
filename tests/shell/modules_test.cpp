// The game's modules, loaded the way the game loads them: by full path from ../lib/games/quintaro
// of this program's folder, which the build makes the same as the game's.
#include "history/history_module.h"
#include "online_module.h"
#include "program_module.h"
#include "sqlite_hand_history.h"

#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace quintaro;

// A module that cannot be loaded still gives an object to ask: Loaded is false, Failure names the
// file and the folder, and Entry returns null.
TEST(ProgramModules, AMissingModuleSaysWhichAndWhere) {
    ProgramModule module("quintaro-none.so");
    EXPECT_FALSE(module.Loaded());
    EXPECT_NE(module.Failure().find("quintaro-none.so"), std::string::npos) << module.Failure();
    EXPECT_NE(module.Failure().find("../lib/games/quintaro"), std::string::npos)
        << module.Failure();
    EXPECT_EQ(module.Entry<void()>("quintaro_anything"), nullptr);
}

TEST(ProgramModules, OnlineServicesWorkThroughTheirModule) {
    OnlineServicesModule online;
    EXPECT_EQ(online.Sha256Hex("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_FALSE(online.SignatureValid("data", std::string(64, 'x'), PublicKey{}));
    const NetHandle root = online.Open("quintaro-test");
    EXPECT_NE(root, NetHandle{0});
    EXPECT_TRUE(online.CloseHandle(root));
    // The first close ended the handle, so closing the same value again is refused.
    EXPECT_FALSE(online.CloseHandle(root));
}

TEST(ProgramModules, HistoryWindowOpensOnceAndIsReadAgainAfterwards) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SqliteHandHistory history(folder.filePath("history.sqlite3").toStdString());
    ProgramModule module(shell::kHistoryModule);
    // The function's type comes from its declaration in the header, while its name is looked up as
    // text when the test runs.
    auto *show = module.Entry<decltype(quintaro_show_history)>("quintaro_show_history");
    ASSERT_NE(show, nullptr) << module.Failure();
    const shell::TextOf text = [](const char *key) { return std::string(key); };
    // With no parent the window belongs to the caller. It is declared after the module and the
    // history, so it is destroyed before them.
    std::unique_ptr<QWidget> window(show(nullptr, history, text));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    window->hide();
    // Given the hidden window, the call shows that one again and returns it, so there is still one
    // owner.
    EXPECT_EQ(show(window.get(), history, text), window.get());
    EXPECT_TRUE(window->isVisible());
}
