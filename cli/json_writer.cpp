/*
 * Builds JSON text by appending to a string. AppendJsonString does the quoting and escaping for
 * both JsonEscape and JsonWriter. The writer keeps a single flag, needComma_, instead of a stack
 * of open brackets, so the caller has to pair each Begin with its End and put a Key before each
 * value in an object.
 */
#include "json_writer.h"

#include "engine/number_text.h"
#include "language/utf8.h"

#include <cstdio>

namespace quintaro {

namespace {

// ASCII from the space up, other than the quote and the backslash, stands in JSON as it is.
bool Plain(char c) {
    // char may be signed, so bytes from 0x80 up would compare as negative without the cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
}

} // namespace

void AppendJsonString(std::string &out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        std::size_t run = i;
        while (run < text.size() && Plain(text[run]))
            ++run;
        out.append(text, i, run - i);
        if ((i = run) == text.size())
            break;
        // Texts from language packs and the store may hold bytes that are not UTF-8; JSON
        // must, so each such byte shows as the replacement character.
        const std::size_t length = Utf8SequenceAt(text, i);
        // A length of 0 marks a byte that starts no valid sequence. Only that byte is skipped, so
        // two bad bytes in a row give two replacement characters.
        if (length != 1) {
            out += length == 0 ? std::string_view("\\ufffd") : text.substr(i, length);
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
        default: {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", c);
            out += code;
        }
        }
    }
    out += '"';
}

std::string JsonEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    AppendJsonString(out, text);
    return out;
}

void JsonWriter::Separate() {
    if (needComma_)
        out_ += ',';
    // Set for whatever comes next; Key and the Begin methods clear it again.
    needComma_ = true;
}

JsonWriter &JsonWriter::BeginObject() {
    Separate();
    out_ += '{';
    needComma_ = false;
    return *this;
}

JsonWriter &JsonWriter::EndObject() {
    out_ += '}';
    // The closed object is itself a value in its parent, so the next sibling needs a comma
    // whatever the state inside was.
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

JsonWriter &JsonWriter::Key(std::string_view key) {
    Separate();
    AppendJsonString(out_, key);
    out_ += ':';
    // The value after the colon takes no comma, but sets the flag for the next key: Key a, Number
    // 1, Key b give "a":1,"b":.
    needComma_ = false;
    return *this;
}

JsonWriter &JsonWriter::String(std::string_view value) {
    Separate();
    AppendJsonString(out_, value);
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
