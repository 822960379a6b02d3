#pragma once
// A small writer of one-line JSON.
#include <string>
#include <string_view>

namespace quintaro {

class JsonWriter {
  public:
    JsonWriter &BeginObject();
    JsonWriter &EndObject();
    JsonWriter &BeginArray();
    JsonWriter &EndArray();
    JsonWriter &Key(std::string_view key);
    JsonWriter &String(std::string_view value);
    JsonWriter &Number(double value);
    JsonWriter &Bool(bool value);
    const std::string &Text() const { return out_; }

  private:
    void Separate();
    std::string out_;
    bool needComma_ = false;
};

// text as a JSON string, quotes included; bytes that are not UTF-8 become U+FFFD.
std::string JsonEscape(std::string_view text);
void AppendJsonString(std::string &out, std::string_view text);

} // namespace quintaro
