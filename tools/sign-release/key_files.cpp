/*
 * Turns key bytes into hex text and back, and reads and writes whole files as strings. A key is
 * saved through ToHex and WriteWholeFile and comes back through ReadWholeFile and FromHex, which
 * is told the key's length and so refuses a file of another size.
 */
#include "key_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

std::string ToHex(const Bytes &bytes) {
    static const char *digits = "0123456789abcdef";
    std::string text;
    for (unsigned char b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

std::optional<Bytes> FromHex(const std::string &text, std::size_t size) {
    auto first = text.find_first_not_of(" \t\r\n");
    auto last = text.find_last_not_of(" \t\r\n");
    // A size of 32 needs 64 characters between the outer blanks. The count is then even, so text[i
    // + 1] below stays in range; a blank inside fails as a digit.
    if (first == std::string::npos || last - first + 1 != size * 2)
        return std::nullopt;
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    Bytes bytes;
    for (std::size_t i = first; i <= last; i += 2) {
        int hi = value(text[i]), lo = value(text[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        bytes.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return bytes;
}

std::optional<std::string> ReadWholeFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool WriteWholeFile(const std::string &path, const std::string &content, bool secret) {
    namespace fs = std::filesystem;
    std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        // Done while the file is still empty, before the secret goes in; the rename keeps these
        // permissions.
        if (secret)
            fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write);
        out << content;
        // Flushed here so that a failed write, such as on a full disk, is noticed before the
        // rename replaces the old file.
        if (!out.flush())
            return false;
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    return !ec;
}
