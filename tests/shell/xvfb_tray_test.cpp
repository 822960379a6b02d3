// The tray icon on an X desktop that has a tray (a window of the test owns the tray's
// selection, as a panel does): started with "S" the game goes into the tray at once and shows
// no table; started normally it docks its icon as well as showing the table.
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <xcb/xcb.h>

namespace quintaro {
namespace {

constexpr int kDockLimitMs = 20000;
// The tray protocol's request of an icon that wants a place in the tray.
constexpr uint32_t kRequestDock = 0;

class FakeTray {
  public:
    FakeTray() {
        int screenNumber = 0;
        connection_ = xcb_connect(nullptr, &screenNumber);
        xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screen);
        window_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen.data->root, 0, 0, 1, 1,
                          0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        opcode_ = Atom("_NET_SYSTEM_TRAY_OPCODE");
        xcb_set_selection_owner(connection_, window_,
                                Atom("_NET_SYSTEM_TRAY_S" + std::to_string(screenNumber)),
                                XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }
    ~FakeTray() { xcb_disconnect(connection_); }
    FakeTray(const FakeTray &) = delete;
    FakeTray &operator=(const FakeTray &) = delete;

    // True once an icon has asked to be docked, within limitMs.
    bool DockRequested(int limitMs) {
        QElapsedTimer waited;
        waited.start();
        do {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection_)) {
                const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
                const bool dock = (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
                                  message->type == opcode_ &&
                                  message->data.data32[1] == kRequestDock;
                std::free(event);
                if (dock)
                    return true;
            }
            QThread::msleep(20);
        } while (waited.elapsed() < limitMs);
        return false;
    }

  private:
    xcb_atom_t Atom(const std::string &name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection_,
            xcb_intern_atom(connection_, 0, static_cast<uint16_t>(name.size()), name.data()),
            nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    xcb_connection_t *connection_ = nullptr;
    xcb_window_t window_ = 0;
    xcb_atom_t opcode_ = XCB_ATOM_NONE;
};

// The shown windows whose title names the game.
QString ShownGameWindows() {
    QProcess search;
    search.start("xdotool", {"search", "--onlyvisible", "--name", "Quintaro"});
    search.waitForFinished(kDockLimitMs);
    return QString::fromUtf8(search.readAllStandardOutput()).trimmed();
}

class TrayOnX : public ::testing::Test {
  protected:
    void Start(const QStringList &arguments) { StartIn(game, home, home.path(), arguments); }
    // The player's folders are in home, the session's runtime folder is runtime.
    static void StartIn(QProcess &game, const QTemporaryDir &home, const QString &runtime,
                        const QStringList &arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_CACHE_HOME", home.filePath("cache"));
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.insert("QT_QPA_PLATFORM", "xcb");
        // The table speaks English whatever the machine's language.
        env.insert("LANG", "C.UTF-8");
        env.remove("LC_ALL");
        env.remove("LC_MESSAGES");
        game.setProcessEnvironment(env);
        game.start(QUINTARO_PATH, arguments);
        ASSERT_TRUE(game.waitForStarted());
    }
    void TearDown() override {
        for (QProcess *started : {&game, &later}) {
            started->kill();
            started->waitForFinished();
        }
    }
    // The later start of the same player has ended by itself, with status 0.
    void LaterStartEnds(const QStringList &arguments) {
        StartIn(later, home, home.path(), arguments);
        ASSERT_TRUE(later.waitForFinished(kDockLimitMs)) << "a second table runs";
        EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(later.exitCode(), 0) << later.readAllStandardError().toStdString();
    }

    QTemporaryDir home;
    QProcess game;
    QProcess later;
};

TEST_F(TrayOnX, StartedWithSTheGameGoesIntoTheTrayWithoutATable) {
    FakeTray tray;
    Start({"S"});
    ASSERT_TRUE(tray.DockRequested(kDockLimitMs));
    EXPECT_EQ(ShownGameWindows().toStdString(), "") << "the table waits in the tray";
}

TEST_F(TrayOnX, StartedNormallyTheTableShowsAndTheIconDocks) {
    FakeTray tray;
    Start({});
    ASSERT_TRUE(tray.DockRequested(kDockLimitMs));
    EXPECT_NE(ShownGameWindows().toStdString(), "");
}

// One table per player: a later start brings the table out of the tray and ends; a later start
// with "S" (the desktop's autostart) ends quietly and leaves the table where it is.
TEST_F(TrayOnX, ALaterStartBringsTheTableOutOfTheTrayAndEnds) {
    FakeTray tray;
    Start({"S"});
    ASSERT_TRUE(tray.DockRequested(kDockLimitMs));
    LaterStartEnds({"S"});
    EXPECT_EQ(ShownGameWindows().toStdString(), "") << "a start with S showed the table";
    EXPECT_EQ(game.state(), QProcess::Running);

    LaterStartEnds({});
    QElapsedTimer waited;
    waited.start();
    while (ShownGameWindows().isEmpty() && waited.elapsed() < kDockLimitMs)
        QThread::msleep(50);
    EXPECT_NE(ShownGameWindows().toStdString(), "") << "the table stayed in the tray";
    EXPECT_EQ(game.state(), QProcess::Running);
}

// Players are told apart by their settings: another player's table in the same session runs
// beside this one.
TEST_F(TrayOnX, AnotherPlayersStartOpensATableOfItsOwn) {
    FakeTray tray;
    Start({"S"});
    ASSERT_TRUE(tray.DockRequested(kDockLimitMs));
    QTemporaryDir otherHome;
    StartIn(later, otherHome, home.path(), {});
    QElapsedTimer waited;
    waited.start();
    while (ShownGameWindows().isEmpty() && waited.elapsed() < kDockLimitMs)
        QThread::msleep(50);
    EXPECT_NE(ShownGameWindows().toStdString(), "");
    EXPECT_EQ(later.state(), QProcess::Running);
}

} // namespace
} // namespace quintaro
