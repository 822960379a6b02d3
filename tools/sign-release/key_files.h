#pragma once
// The key files of a release: the secret and the public key as one line of hex each.
#include <optional>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

std::string ToHex(const Bytes &bytes);
// Nothing when text (blanks around it allowed) is not hex of exactly size bytes.
std::optional<Bytes> FromHex(const std::string &text, std::size_t size);

std::optional<std::string> ReadWholeFile(const std::string &path);
// Writes through a temporary file and a rename; a secret file is readable by its owner only.
bool WriteWholeFile(const std::string &path, const std::string &content, bool secret);
