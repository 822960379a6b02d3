/*
 * Reuses the window passed in, reloading it, or constructs one, whose constructor does the first
 * Reload; either way the window is then shown, raised and activated.
 */
#include "history/history_module.h"

#include "history/history_window.h"

extern "C" __attribute__((visibility("default"))) QWidget *
quintaro_show_history(QWidget *shown, quintaro::HandHistory &history,
                      const quintaro::shell::TextOf &text) {
    auto *window = static_cast<quintaro::shell::HistoryWindow *>(shown);
    if (!window)
        window = new quintaro::shell::HistoryWindow(history, text);
    else
        window->Reload();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
