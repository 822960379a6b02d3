#pragma once
// FrmStatistic: the seven statistics, refreshed every 1.5 s, always on top.

namespace quintaro {

class Game;

// Opens the window, or brings it forward when it is open already.
void ShowStatisticsWindow(Game &g);
void RefreshStatistics(Game &g);

} // namespace quintaro
