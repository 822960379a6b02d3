#include "xdg_autostart.h"

#include "language/utf8.h"
#include "user_folders.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace quintaro {

std::optional<std::string> QuoteExecArgument(const std::string &program) {
    // Inside double quotes ", `, $ and \ are escaped with a backslash, and a % is written %%;
    // the string escapes of the file format then double every backslash once more and write
    // tab, newline and carriage return as \t, \n and \r.
    std::string quoted = "\"";
    for (std::size_t i = 0; i < program.size();) {
        const std::size_t length = Utf8SequenceAt(program, i);
        if (length == 0)
            return std::nullopt;
        const char c = program[i];
        if (length > 1) {
            quoted.append(program, i, length);
        } else if (c == '"' || c == '`' || c == '$') {
            quoted += "\\\\";
            quoted += c;
        } else if (c == '\\') {
            quoted += "\\\\\\\\";
        } else if (c == '%') {
            quoted += "%%";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return std::nullopt;
        } else {
            quoted += c;
        }
        i += length;
    }
    return quoted + "\"";
}

namespace {

// The Exec value that starts program with arguments (which need no quoting), as launchers
// read it; nothing when an entry cannot start that program.
std::optional<std::string> ExecLine(const std::string &program, const std::string &arguments) {
    const auto quoted = QuoteExecArgument(program);
    if (!quoted)
        return std::nullopt;
    if (program.find('%') == std::string::npos)
        return *quoted + " " + arguments;
    // GLib's loader looks for the program before it turns "%%" into "%", finds no such file
    // and drops the entry; env, which it finds, starts the program instead. env would take a
    // path holding "=" for a variable to set.
    if (program.find('=') != std::string::npos)
        return std::nullopt;
    return "env " + *quoted + " " + arguments;
}

// program as a string value of the file format: a backslash doubled, tab, newline and
// carriage return written as \t, \n and \r (ExecLine has refused every other control).
std::string StringValue(const std::string &program) {
    std::string value;
    for (const char c : program) {
        switch (c) {
        case '\\':
            value += "\\\\";
            break;
        case '\t':
            value += "\\t";
            break;
        case '\n':
            value += "\\n";
            break;
        case '\r':
            value += "\\r";
            break;
        default:
            value += c;
        }
    }
    return value;
}

} // namespace

std::string XdgAutostart::EntryPath() const {
    const std::string config = ConfigHome();
    return config.empty() ? "" : config + "/autostart/" + entryName_ + ".desktop";
}

bool XdgAutostart::Write(const std::string &program, const std::string &arguments,
                         const std::string &name) {
    const auto exec = ExecLine(program, arguments);
    if (!exec || EntryPath().empty())
        return false;
    std::error_code error;
    const fs::path path = EntryPath();
    fs::create_directories(path.parent_path(), error);
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << "[Desktop Entry]\n"
            << "Type=Application\n"
            << "Name=" << name
            << "\n"
            // Once the program is gone (its package removed), the session skips the entry.
            << "TryExec=" << StringValue(program) << "\n"
            << "Exec=" << *exec << "\n"
            << (iconName_.empty() ? "" : "Icon=" + iconName_ + "\n")
            << "X-GNOME-Autostart-enabled=true\n";
        if (!out.flush())
            return false;
    }
    fs::rename(temporary, path, error);
    return !error;
}

bool XdgAutostart::Remove() {
    std::error_code error;
    fs::remove(EntryPath(), error);
    return !error;
}

bool XdgAutostart::Exists() const {
    std::error_code error;
    return fs::is_regular_file(EntryPath(), error);
}

} // namespace quintaro
