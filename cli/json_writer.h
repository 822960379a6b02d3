/*
 * Collects JSON text through chained calls; nothing checks their order, so callers must close what
 * they open and follow each key with one value.
 */
#pragma once
// A small writer of one-line JSON.
#include <string>

namespace quintaro {

class JsonWriter {
  public:
    JsonWriter &BeginObject();
    JsonWriter &EndObject();
    JsonWriter &BeginArray();
    JsonWriter &EndArray();
    JsonWriter &Key(const std::string &key);
    JsonWriter &String(const std::string &value);
    JsonWriter &Number(double value);
    JsonWriter &Bool(bool value);
    const std::string &Text() const { return out_; }

  private:
    void Separate();
    std::string out_;
    bool needComma_ = false;
};

// The result includes the surrounding quotes.
std::string JsonEscape(const std::string &text);

} // namespace quintaro
