/*
 * Makes and removes a test's temporary folder, and reads and writes whole files in binary so that
 * line ends stay as they are.
 */
#include "test_folder.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <stdlib.h>

TestFolder::TestFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quintaro-online-XXXXXX");
    // mkdtemp replaces the X's in pattern itself.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a test folder");
    root_ = pattern;
}

TestFolder::~TestFolder() {
    // With an error code remove_all reports failure without throwing from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void WriteFile(const std::string &path, const std::string &content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

std::string ReadFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "<missing>";
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}
