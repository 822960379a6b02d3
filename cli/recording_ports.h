#pragma once
// The platform as the headless driver has it: sounds, boxes and desktop requests are
// recorded for the next dump instead of reaching a screen or a speaker.
#include "ports/desktop.h"
#include "ports/message_boxes.h"
#include "ports/screen.h"
#include "ports/sound_output.h"
#include "xdg_autostart.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace quintaro {

struct PlayedSound {
    std::string file;
    int flags = 0;
    bool fileExists = true;
};

// Keeps the latest sounds since the last dump only, so that a long script without dumps runs
// in flat memory.
class RecordingSoundOutput : public SoundOutput {
  public:
    static constexpr std::size_t kKept = 1000;
    void Start(const std::string &path, int flags, bool loop, bool fileExists) override;
    std::deque<PlayedSound> played;
};

struct ShownBox {
    std::string text;
    BoxButtons buttons;
    BoxIcon icon;
};

class ScriptedMessageBoxes : public MessageBoxes {
  public:
    BoxAnswer Show(const std::string &text, const std::string &caption, BoxButtons buttons,
                   BoxIcon icon) override;
    std::deque<BoxAnswer> answers; // queued by the script; OK when none is queued
    std::vector<ShownBox> shown;
};

class RecordingDesktop : public Desktop {
  public:
    explicit RecordingDesktop(std::string entryName) : autostart_(std::move(entryName)) {}
    bool AddTrayIcon(const std::string &toolTip) override;
    void RemoveTrayIcon() override { trayShown = false; }
    bool TrayAvailable() override { return true; }
    void PopupMenu() override { ++menuPopups; }
    bool OpenUrl(const std::string &url) override;
    bool WriteAutostart(const std::string &program, const std::string &arguments) override;
    bool RemoveAutostart() override { return autostart_.Remove(); }
    bool AutostartExists() override { return autostart_.Exists(); }
    void Quit() override { quit = true; }
    void ShowHistory() override { ++historyShown; }

    bool trayShown = false;
    int historyShown = 0;
    std::string trayToolTip;
    int menuPopups = 0;
    std::vector<std::string> openedUrls;
    bool quit = false;

  private:
    XdgAutostart autostart_;
};

class NoScreen : public Screen {
  public:
    void Repaint(const Control &control) override {
        if (onRepaint)
            onRepaint(control);
    }
    // Told of each control painted at once, as a chip in flight is.
    std::function<void(const Control &)> onRepaint;
};

} // namespace quintaro
