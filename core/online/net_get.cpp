/*
 * Fetches a URL in blocks into a string or a target file, and picks delimited values out of a
 * fetched page. Init opens the session that ReadUrl needs, ReadUrl fills rawHtml_ when no file is
 * named, and ParseHTML and GetRawHTML then work on that text. Failures on the way, whether from
 * the network or thrown as RuntimeFailure, end as text in sLastError, which ReadUrl does not clear
 * itself. The stop flag and the deadline are looked at between blocks and, through a callback,
 * handed to the network calls.
 */
#include "online/net_get.h"

#include <algorithm>
#include <cctype>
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
    std::string description;
};

char Lower(char c) {
    // tolower is undefined for negative values, which a plain char above 127 can be, hence the
    // cast.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::size_t FindNoCase(const std::string &text, const std::string &token, std::size_t from) {
    // A start beyond the end is a normal case: ParseHTML passes end + 1 after a value that ran to
    // the end of the page.
    if (token.empty() || from > text.size())
        return std::string::npos;
    auto it =
        std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), token.begin(),
                    token.end(), [](char a, char b) { return Lower(a) == Lower(b); });
    return it == text.end() ? std::string::npos : static_cast<std::size_t>(it - text.begin());
}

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

bool KeyedTexts::Add(const std::string &text) {
    auto same = [&](const std::string &item) {
        // Equal length plus a match at position 0 means the whole texts are equal.
        return item.size() == text.size() && FindNoCase(item, text, 0) == 0;
    };
    if (std::any_of(items_.begin(), items_.end(), same))
        return false;
    items_.push_back(text);
    return true;
}

std::string StripControlChars(const std::string &text) {
    std::string out;
    std::copy_if(text.begin(), text.end(), std::back_inserter(out),
                 [](char c) { return c < 9 || c > 13; });
    return out;
}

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
    // A code of 0 or less leaves the earlier text in place.
    int code = internet_.LastError();
    if (code > 0)
        sLastError = TranslateErrorCode(code);
}

void CNetGet::Init(const std::optional<std::string> &vInUserAgent) {
    userAgent_ = vInUserAgent ? *vInUserAgent : programName_;
    // The previous session is closed before its handle is overwritten. sLastError is cleared only
    // after this, so a failed close leaves no error behind for the new session.
    Term();
    urlHandle_ = 0;
    rawHtml_.clear();
    sLastError.clear();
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

std::string CNetGet::GetRawHTML() const {
    auto first = rawHtml_.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return rawHtml_.substr(first, rawHtml_.find_last_not_of(' ') - first + 1);
}

bool CNetGet::ReadUrl(const std::string &sUrl, const std::optional<std::string> &vFileName,
                      const ProgressLabel &label) {
    std::optional<TargetFile> file;
    auto closeUrl = [&] {
        // The handle is zeroed as it is closed, so calling this again on a later path does
        // nothing.
        if (urlHandle_)
            internet_.CloseHandle(std::exchange(urlHandle_, 0));
    };
    bool result = false;
    try {
        // The server's pace counts, not the game's: the deadline runs in real time.
        deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs_);
        ShowStatus("Opening: " + sUrl);
        if (vFileName)
            file.emplace(*vFileName);
        auto whileWaiting = [this] { return KeepWaiting(); };
        urlHandle_ = internet_.OpenUrl(internetHandle_, sUrl, whileWaiting);
        if (!urlHandle_) {
            CheckError();
            // Once the deadline has passed, the timeout text replaces whatever the failed open
            // reported.
            if (PastDeadline())
                sLastError = TranslateErrorCode(net_error::kTimeout);
            file.reset();
        } else if (int status = internet_.HttpStatus(urlHandle_); status >= 400) {
            // An error page is not the file asked for; the old target file stays as it was.
            sLastError = "The server answered with HTTP status " + std::to_string(status) + ".";
            closeUrl();
            file.reset();
        } else {
            rawHtml_.clear();
            if (file)
                file->Empty();
            int32_t total = 0;
            char buffer[ReadBlockSize];
            for (;;) {
                std::size_t bytesRead = 0;
                // A failed read only records its text. If it delivered no bytes, the loop ends
                // below just as at the end of the body.
                if (!internet_.ReadFile(urlHandle_, buffer, ReadBlockSize, bytesRead, whileWaiting))
                    CheckError();
                if (PastDeadline())
                    throw RuntimeFailure{TranslateErrorCode(net_error::kTimeout)};
                // Comparing with the room left avoids overflowing the sum itself: at a total of
                // 2147483000 there is room for 647 bytes, so a full block of 2048 throws.
                if (bytesRead >
                    static_cast<std::size_t>(std::numeric_limits<int32_t>::max() - total))
                    throw RuntimeFailure{"Overflow"};
                total += static_cast<int32_t>(bytesRead);
                // Tested before the block is written, so the excess never reaches the file. With a
                // limit of 4096 two full blocks pass and one more byte fails.
                if (maxBytes_ > 0 && total > maxBytes_)
                    throw RuntimeFailure{"The download is larger than announced."};
                if (label)
                    label(total / 1024.0, LocaleDecimal(total / 1024.0));
                // Looked at after the label has run, so a stop requested from the label takes
                // effect before this block is stored. sLastError is not set here, and blocks
                // already written stay in the file.
                if (stopRequested_) {
                    closeUrl();
                    file.reset();
                    return false;
                }
                ShowStatus("Reading Url: " + std::to_string(total) + " bytes read");
                if (bytesRead == 0)
                    break;
                if (file)
                    file->Write(buffer, bytesRead);
                else
                    rawHtml_.append(buffer, bytesRead);
            }
            closeUrl();
            // Close comes before the result is set, because a failure to flush throws and must not
            // count as success.
            if (file)
                file->Close();
            result = true;
        }
    } catch (const RuntimeFailure &failure) {
        sLastError = failure.description;
        closeUrl();
        return false;
    }
    ShowStatus("Ready");
    return result;
}

bool CNetGet::ParseHTML(const std::string &sToken, KeyedTexts &colItems,
                        const std::optional<std::string> &vDelimiter) {
    ShowStatus("Parsing page...");
    bool result = false;
    // True means that the page was long enough to search, not that anything was found.
    if (rawHtml_.size() > sToken.size()) {
        const std::string delimiters = vDelimiter ? *vDelimiter : std::string("\">?#");
        auto isDelimiter = [&](char c) {
            return std::any_of(delimiters.begin(), delimiters.end(),
                               [&](char d) { return Lower(d) == Lower(c); });
        };
        std::size_t found = FindNoCase(rawHtml_, sToken, 0);
        while (found != std::string::npos) {
            std::size_t start = found + sToken.size();
            std::size_t end = start;
            // With the token href=" and the default delimiters, href="a.htm#top" gives a.htm, as
            // the value stops at the # character.
            while (end < rawHtml_.size() && !isDelimiter(rawHtml_[end]))
                ++end;
            std::string value = StripControlChars(rawHtml_.substr(start, end - start));
            if (!value.empty())
                colItems.Add(value);
            found = FindNoCase(rawHtml_, sToken, end + 1);
        }
        result = true;
    }
    ShowStatus("Ready");
    return result;
}

} // namespace quintaro
