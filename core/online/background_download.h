#pragma once
// One download on a thread of its own: the fetcher waits for the network there, and the
// game's steps only look at how far it has come.
#include "online/download_limits.h"
#include "online/net_get.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quintaro {

class Internet;

// The kilobytes read so far and their caption, as the fetcher reports them once per block.
struct DownloadProgress {
    double kilobytes = 0;
    std::string caption;
};

class BackgroundDownload {
  public:
    // Starts fetching url into path at once; agent names the program to the server.
    BackgroundDownload(Internet &internet, const std::string &agent, const DownloadLimits &limits,
                       std::string url, std::string path);
    // Stops a download still under way and waits the moment that the fetcher needs to notice.
    ~BackgroundDownload();
    BackgroundDownload(const BackgroundDownload &) = delete;
    BackgroundDownload &operator=(const BackgroundDownload &) = delete;

    // The fetcher gives up at its next look, within the port's wait slice.
    void Stop() { net_.StopMe(); }
    bool Done() const { return done_; }
    // The reports since the last call, oldest first.
    std::vector<DownloadProgress> TakeProgress();
    // Once Done: "" on success, else the error text ("Error" for a stop without one).
    const std::string &Result() const { return result_; }
    // Once Done: why it failed, to be told in the player's language.
    const NetFailure &Failure() const { return failure_; }

  private:
    void Run(const std::string &url, const std::string &path);

    CNetGet net_;
    std::mutex mutex_;
    std::vector<DownloadProgress> progress_;
    std::string result_;
    NetFailure failure_;
    std::atomic<bool> done_ = false;
    std::thread worker_;
};

} // namespace quintaro
