#pragma once
// The History window as a module of the windowed game: Qt Charts is loaded with it, the first
// time the player opens the window.
#include "history/hand_table_model.h"

class QWidget;

namespace quintaro {
class HandHistory;
}

namespace quintaro::shell {
constexpr const char *kHistoryModule = "quintaro-history.so";
} // namespace quintaro::shell

// The module's entry: shows the History window, made for history when shown is null, else
// shown read again, and brings it forward. Returns the window, which the caller owns.
extern "C" QWidget *quintaro_show_history(QWidget *shown, quintaro::HandHistory &history,
                                          const quintaro::shell::TextOf &text);
