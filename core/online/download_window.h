#pragma once
// frmDownload: the small always-on-top strip that downloads one URL into one file, with a
// percentage bar (or a kilobyte count when no size is known) and a Cancel button.
#include "online/download_limits.h"
#include "online/steps.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quintaro {

class OnlineStage;
class Form;

constexpr int64_t kDownloadTextColour = 0x80FF80; // PrimoPiano, light green
constexpr int64_t kDownloadBarColour = 0x8000;    // Sfondo, green

// The window as designed, not yet shown.
std::unique_ptr<Form> MakeDownloadForm();

// Downloads Origine into Destinazione with the window shown, in steps: the transfer runs on
// its own thread and each step shows the blocks read since the last. "" on success, else the
// error text ("Error" for a cancelled download without one). MaxFile is the size in
// kilobytes that the bar counts up to, 0 or less for a kilobyte count; limits bound the body
// and the time. Leaving the game cancels the download at its next step.
Task<std::string> Download(OnlineStage &g, std::string Origine, std::string Destinazione,
                           double MaxFile, int64_t PrimoPiano, int64_t Sfondo,
                           DownloadLimits limits);
Task<std::string> DownloadWithProgress(OnlineStage &g, const std::string &url,
                                       const std::string &path, double sizeKb,
                                       const DownloadLimits &limits);

// The Cancel button, LblStop Click; a request to close the window means the same.
void DownloadLblStopClick(OnlineStage &g);

} // namespace quintaro
