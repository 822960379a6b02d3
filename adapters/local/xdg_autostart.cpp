#include "xdg_autostart.h"

#include "user_folders.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace quintaro {

std::string QuoteExecArgument(const std::string &program) {
    // Inside double quotes ", `, $ and \ are escaped with a backslash; the string escape of
    // the file format then doubles every backslash once more. A % is written %%.
    std::string quoted = "\"";
    for (char c : program) {
        if (c == '"' || c == '`' || c == '$')
            quoted += "\\\\";
        if (c == '\\')
            quoted += "\\\\\\";
        if (c == '%')
            quoted += '%';
        quoted += c;
    }
    return quoted + "\"";
}

std::string XdgAutostart::EntryPath() const {
    return ConfigHome() + "/autostart/" + entryName_ + ".desktop";
}

bool XdgAutostart::Write(const std::string &program, const std::string &arguments,
                         const std::string &name) {
    std::error_code error;
    const fs::path path = EntryPath();
    fs::create_directories(path.parent_path(), error);
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << "[Desktop Entry]\n"
            << "Type=Application\n"
            << "Name=" << name << "\n"
            << "Exec=" << QuoteExecArgument(program) << " " << arguments << "\n"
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

} // namespace quintaro
