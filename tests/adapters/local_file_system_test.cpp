// Reading whole files: the bytes as they are, an empty file as empty, a missing one as
// nothing, and a file whose size the system does not tell in advance.
#include "local_file_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using namespace quintaro;

TEST(LocalFileSystem, ReadAllGivesEveryByteOrNothing) {
    const fs::path folder =
        fs::temp_directory_path() / ("quintaro-files-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::string binary(300000, '\0');
    for (std::size_t i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>(i * 7 % 256);
    std::ofstream(folder / "binary.wav", std::ios::binary) << binary;
    std::ofstream(folder / "empty.txt", std::ios::binary).flush();

    LocalFileSystem files;
    EXPECT_EQ(files.ReadAll((folder / "binary.wav").string()), binary);
    EXPECT_EQ(files.ReadAll((folder / "empty.txt").string()), std::string());
    EXPECT_EQ(files.ReadAll((folder / "missing.txt").string()), std::nullopt);
    // The system gives no size for its own files; they are read to their end all the same.
    const auto status = files.ReadAll("/proc/self/status");
    ASSERT_TRUE(status.has_value());
    EXPECT_NE(status->find("Name:"), std::string::npos);
    fs::remove_all(folder);
}
