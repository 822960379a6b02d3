#include "online/background_download.h"

#include <utility>

namespace quintaro {

BackgroundDownload::BackgroundDownload(Internet &internet, const std::string &agent,
                                       const DownloadLimits &limits, std::string url,
                                       std::string path)
    : net_(internet, agent) {
    // Opened on the game's thread: a port that loads itself at its first use (the online
    // module) is ready before the worker calls it.
    net_.Init();
    net_.SetMaxBytes(limits.maxBytes);
    net_.SetDeadlineMs(limits.deadlineMs);
    worker_ = std::thread([this, url = std::move(url), path = std::move(path)] { Run(url, path); });
}

BackgroundDownload::~BackgroundDownload() {
    Stop();
    worker_.join();
}

std::vector<DownloadProgress> BackgroundDownload::TakeProgress() {
    const std::lock_guard lock(mutex_);
    return std::exchange(progress_, {});
}

void BackgroundDownload::Run(const std::string &url, const std::string &path) {
    const bool ok = net_.ReadUrl(url, path, [this](double kilobytes, const std::string &caption) {
        const std::lock_guard lock(mutex_);
        progress_.push_back({kilobytes, caption});
    });
    result_ = net_.sLastError;
    failure_ = net_.lastFailure;
    if (result_.empty() && !ok)
        result_ = "Error";
    net_.Term();
    done_ = true;
}

} // namespace quintaro
