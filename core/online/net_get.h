#pragma once
// CNetGet: the program's HTTP client. Fetches a URL with a plain GET into memory or into a
// file, block by block, reporting progress and stopping on request; failures become a text
// in sLastError.
#include "language/english_texts.h"
#include "ports/internet.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quintaro {

// Why a read failed, as the key of its text in the language packs and the value of the text's
// %1; a failure without a key (a file the fetcher could not write) has only sLastError.
struct NetFailure {
    std::string key;
    std::string detail;
};

// text with its %1 replaced by detail.
std::string WithDetail(std::string text, const std::string &detail);

// Receives the kilobytes read so far and their caption, once per block.
using ProgressLabel = std::function<void(double kilobytes, const std::string &caption)>;
// Receives status texts ("Opening: ...", "Reading Url: ...", "Ready").
using StatusWindow = std::function<void(const std::string &text)>;

class CNetGet {
  public:
    static constexpr std::size_t ReadBlockSize = 2048;

    // programName is the agent that Init uses when it is given none. A fetcher waits for the
    // network in its calls: the game runs it on a thread of its own (BackgroundDownload).
    CNetGet(Internet &internet, std::string programName);
    ~CNetGet();
    CNetGet(const CNetGet &) = delete;
    CNetGet &operator=(const CNetGet &) = delete;

    // The last failure in English; lastFailure says it in any language.
    std::string sLastError;
    NetFailure lastFailure;

    void CheckError();
    void Init(const std::optional<std::string> &vInUserAgent = std::nullopt);
    // The body goes to the file fileName. Callers judge success by sLastError: a transfer
    // broken off while reading returns true with an error text.
    bool ReadUrl(const std::string &sUrl, const std::string &fileName,
                 const ProgressLabel &label = {});
    void Term();
    // The English text of a network error number.
    static std::string TranslateErrorCode(int32_t lErrorCode);
    // The language packs' key of that text: "Net<number>", or "NetNone" for a number without
    // a text of its own.
    static std::string ErrorCodeKey(int32_t lErrorCode);
    void SetStatusWindow(StatusWindow window) { statusWindow_ = std::move(window); }
    // Safe from another thread: the read under way gives up at its next look.
    void StopMe() { stopRequested_ = true; }

    // A body longer than this many bytes fails the read (0: only the 32-bit count bounds it),
    // so that a hostile server cannot fill the disk.
    void SetMaxBytes(int64_t bytes) { maxBytes_ = bytes; }
    // One ReadUrl, from opening the URL to its last byte, may take this many milliseconds of
    // real time (0: no bound); a slower one fails with the timeout text.
    void SetDeadlineMs(int64_t ms) { deadlineMs_ = ms; }
    bool IsOpen() const { return isOpen_; }
    const std::string &UserAgent() const { return userAgent_; }

  private:
    void Fail(NetFailure failure);
    void ShowStatus(const std::string &text);
    bool KeepWaiting();
    bool PastDeadline() const;

    Internet &internet_;
    std::string programName_;
    NetHandle internetHandle_ = 0;
    NetHandle urlHandle_ = 0;
    bool isOpen_ = false;
    StatusWindow statusWindow_;
    std::string userAgent_;
    std::atomic<bool> stopRequested_ = false;
    int64_t maxBytes_ = 0;
    int64_t deadlineMs_ = 0;
    std::chrono::steady_clock::time_point deadline_;
};

// n in the shortest decimal form, with the decimal separator of the program's locale.
std::string LocaleDecimal(double n);

} // namespace quintaro
