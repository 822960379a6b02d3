/*
 * Builds JSON by appending to one string. A single flag decides whether the next item needs a
 * comma, and it is enough for any depth, because an opening bracket clears it and a closing one
 * sets it.
 */
#include "json_writer.h"

#include "engine/number_text.h"
#include "language/utf8.h"

#include <cstdio>

namespace quintaro {

std::string JsonEscape(const std::string &text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        // Texts from language packs and the store may hold bytes that are not UTF-8; JSON
        // must, so each such byte shows as the replacement character.
        const std::size_t length = Utf8SequenceAt(text, i);
        // Length 0 marks a byte that fits no sequence; only that byte is skipped, so reading
        // resumes right after it. Longer sequences are copied unescaped.
        if (length != 1) {
            out += length == 0 ? std::string("\\ufffd") : text.substr(i, length);
            i += length == 0 ? 1 : length;
            continue;
        }
        const char c = text[i++];
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char code[8];
                std::snprintf(code, sizeof code, "\\u%04x", c);
                out += code;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

void JsonWriter::Separate() {
    if (needComma_)
        out_ += ',';
    needComma_ = true;
}

JsonWriter &JsonWriter::BeginObject() {
    Separate();
    out_ += '{';
    needComma_ = false;
    return *this;
}

// Sets the flag even after an empty object, so a following sibling is separated: {},{}.
JsonWriter &JsonWriter::EndObject() {
    out_ += '}';
    needComma_ = true;
    return *this;
}

JsonWriter &JsonWriter::BeginArray() {
    Separate();
    out_ += '[';
    needComma_ = false;
    return *this;
}

JsonWriter &JsonWriter::EndArray() {
    out_ += ']';
    needComma_ = true;
    return *this;
}

// Clears the flag so that the value follows the colon directly: Key a, Number 1, Key b gives
// "a":1,"b":.
JsonWriter &JsonWriter::Key(const std::string &key) {
    Separate();
    out_ += JsonEscape(key) + ':';
    needComma_ = false;
    return *this;
}

JsonWriter &JsonWriter::String(const std::string &value) {
    Separate();
    out_ += JsonEscape(value);
    return *this;
}

JsonWriter &JsonWriter::Number(double value) {
    Separate();
    out_ += NumberText(value);
    return *this;
}

JsonWriter &JsonWriter::Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
    return *this;
}

} // namespace quintaro
