// A fetched page of any bytes: the first line is the token, the rest the body. The body is
// read back whole but for the spaces around it, and the values cut out after the token are
// non-empty and distinct without regard to case.
#include "fuzz_scratch.h"
#include "online/net_get.h"
#include "page_internet.h"

#include <algorithm>
#include <cstdint>
#include <set>

using namespace quintaro;

namespace {

// The body as the fetcher hands it back: without spaces at either end (other blanks stay).
std::string TrimmedOfSpaces(const std::string &body) {
    const std::size_t first = body.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return body.substr(first, body.find_last_not_of(' ') - first + 1);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string input(reinterpret_cast<const char *>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string token = input.substr(0, std::min(newline, input.size()));
    const std::string body = newline == std::string::npos ? "" : input.substr(newline + 1);
    if (token.empty())
        return 0;
    PageInternet internet(body);
    CNetGet net(internet, "fuzz");
    net.Init();
    net.ReadUrl("http://page/");
    if (net.GetRawHTML() != TrimmedOfSpaces(body))
        fuzz::Broken("the body did not read back whole");
    KeyedTexts items;
    net.ParseHTML(token, items);
    std::set<std::string> seen;
    for (const std::string &item : items.Items())
        if (item.empty() || !seen.insert(Lower(item)).second)
            fuzz::Broken("value \"" + item + "\" is empty or repeated");
    return 0;
}
