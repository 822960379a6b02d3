#include "online/net_get.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <locale>
#include <utility>

namespace quintaro {

namespace {

// A failure of the program itself (file, count) rather than of the network.
struct RuntimeFailure {
    explicit RuntimeFailure(std::string text) : description(std::move(text)) {}
    // A failure with a text of the language packs.
    static RuntimeFailure Keyed(std::string key) {
        RuntimeFailure failure{{}};
        failure.key = std::move(key);
        return failure;
    }
    std::string description;
    std::string key;
};

std::string SystemErrorText(const std::string &what, const std::string &path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// The target file of a download: created when missing, its old content kept until the body
// starts to arrive.
class TargetFile {
  public:
    explicit TargetFile(std::string path) : path_(std::move(path)) {
        // Append mode creates a missing file without truncating an existing one. It also makes
        // each write go to the current end, so writing begins at offset 0 once Empty has cut the
        // file.
        file_ = std::fopen(path_.c_str(), "ab");
        if (!file_)
            throw RuntimeFailure{SystemErrorText("Cannot open", path_)};
    }
    ~TargetFile() {
        if (file_)
            std::fclose(file_);
    }
    TargetFile(const TargetFile &) = delete;
    TargetFile &operator=(const TargetFile &) = delete;

    void Empty() {
        std::error_code ec;
        std::filesystem::resize_file(path_, 0, ec);
        if (ec)
            throw RuntimeFailure{"Cannot empty " + path_ + ": " + ec.message()};
    }
    void Write(const char *data, std::size_t size) {
        if (std::fwrite(data, 1, size, file_) != size)
            throw RuntimeFailure{SystemErrorText("Cannot write", path_)};
    }
    void Close() {
        // Buffered data may reach the disk only in fclose, so its result counts as a write error.
        // The member is cleared first so that the destructor does not close the file again.
        FILE *f = std::exchange(file_, nullptr);
        if (f && std::fclose(f) != 0)
            throw RuntimeFailure{SystemErrorText("Cannot write", path_)};
    }

  private:
    std::string path_;
    FILE *file_ = nullptr;
};

} // namespace

std::string LocaleDecimal(double n) {
    char buffer[64];
    // to_chars writes a point whatever the locale, so the separator is replaced afterwards: 1536
    // bytes are 1.5 kilobytes, shown as "1,5" where the comma is used.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
    std::string text(buffer, end);
    char point = std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
    std::replace(text.begin(), text.end(), '.', point);
    return text;
}

CNetGet::CNetGet(Internet &internet, std::string programName)
    : internet_(internet), programName_(std::move(programName)) {}

CNetGet::~CNetGet() {
    if (isOpen_)
        Term();
}

void CNetGet::ShowStatus(const std::string &text) {
    if (statusWindow_)
        statusWindow_(text);
}

bool CNetGet::KeepWaiting() {
    return !stopRequested_ && !PastDeadline();
}

bool CNetGet::PastDeadline() const {
    return deadlineMs_ > 0 && std::chrono::steady_clock::now() >= deadline_;
}

void CNetGet::CheckError() {
    int code = internet_.LastError();
    if (code > 0)
        Fail({ErrorCodeKey(code), {}});
}

void CNetGet::Fail(NetFailure failure) {
    sLastError = WithDetail(EnglishTexts().GetText(failure.key), failure.detail);
    lastFailure = std::move(failure);
}

std::string WithDetail(std::string text, const std::string &detail) {
    if (const auto at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, detail);
    return text;
}

void CNetGet::Init(const std::optional<std::string> &vInUserAgent) {
    userAgent_ = vInUserAgent ? *vInUserAgent : programName_;
    Term();
    urlHandle_ = 0;
    sLastError.clear();
    lastFailure = {};
    internetHandle_ = internet_.Open(userAgent_);
    isOpen_ = internetHandle_ != 0;
}

void CNetGet::Term() {
    if (!internet_.CloseHandle(internetHandle_)) {
        // The handle and isOpen_ stay as they are when closing fails, so the destructor tries once
        // more.
        CheckError();
        return;
    }
    internetHandle_ = 0;
    isOpen_ = false;
    ShowStatus("Ready");
}

bool CNetGet::ReadUrl(const std::string &sUrl, const std::string &fileName,
                      const ProgressLabel &label) {
    std::optional<TargetFile> file;
    auto closeUrl = [&] {
        if (urlHandle_)
            internet_.CloseHandle(std::exchange(urlHandle_, 0));
    };
    bool result = false;
    try {
        // The server's pace counts, not the game's: the deadline runs in real time.
        deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs_);
        ShowStatus("Opening: " + sUrl);
        file.emplace(fileName);
        auto whileWaiting = [this] { return KeepWaiting(); };
        urlHandle_ = internet_.OpenUrl(internetHandle_, sUrl, whileWaiting);
        if (!urlHandle_) {
            CheckError();
            if (PastDeadline())
                Fail({ErrorCodeKey(net_error::kTimeout), {}});
            file.reset();
        } else if (int status = internet_.HttpStatus(urlHandle_); status >= 400) {
            // An error page is not the file asked for; the old target file stays as it was.
            Fail({"NetHttp", std::to_string(status)});
            closeUrl();
            file.reset();
        } else {
            file->Empty();
            int32_t total = 0;
            char buffer[ReadBlockSize];
            for (;;) {
                std::size_t bytesRead = 0;
                if (!internet_.ReadFile(urlHandle_, buffer, ReadBlockSize, bytesRead, whileWaiting))
                    CheckError();
                if (PastDeadline())
                    throw RuntimeFailure::Keyed(ErrorCodeKey(net_error::kTimeout));
                if (bytesRead >
                    static_cast<std::size_t>(std::numeric_limits<int32_t>::max() - total))
                    throw RuntimeFailure::Keyed("NetBig");
                total += static_cast<int32_t>(bytesRead);
                if (maxBytes_ > 0 && total > maxBytes_)
                    throw RuntimeFailure::Keyed("NetBig");
                if (label)
                    label(total / 1024.0, LocaleDecimal(total / 1024.0));
                if (stopRequested_) {
                    closeUrl();
                    file.reset();
                    return false;
                }
                ShowStatus("Reading Url: " + std::to_string(total) + " bytes read");
                if (bytesRead == 0)
                    break;
                file->Write(buffer, bytesRead);
            }
            closeUrl();
            file->Close();
            result = true;
        }
    } catch (const RuntimeFailure &failure) {
        if (failure.key.empty()) {
            sLastError = failure.description;
            lastFailure = {};
        } else {
            Fail({failure.key, {}});
        }
        closeUrl();
        return false;
    }
    ShowStatus("Ready");
    return result;
}

} // namespace quintaro
