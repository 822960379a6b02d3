// Reading whole files: the bytes as they are, an empty file as empty, a missing one as
// nothing, a file whose size the system does not tell in advance, and nothing of a file
// larger than the caller takes.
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
    EXPECT_EQ(files.ReadAll((folder / "binary.wav").string(), kAnySize), binary);
    EXPECT_EQ(files.ReadAll((folder / "empty.txt").string(), 0), std::string());
    EXPECT_EQ(files.ReadAll((folder / "missing.txt").string(), kAnySize), std::nullopt);
    // The system gives no size for its own files; they are read to their end all the same.
    const auto status = files.ReadAll("/proc/self/status", kAnySize);
    ASSERT_TRUE(status.has_value());
    EXPECT_NE(status->find("Name:"), std::string::npos);

    EXPECT_EQ(files.ReadAll((folder / "binary.wav").string(), binary.size()), binary);
    EXPECT_EQ(files.ReadAll((folder / "binary.wav").string(), binary.size() - 1), std::nullopt);
    EXPECT_EQ(files.ReadAll("/proc/self/status", 16), std::nullopt);
    // A sparse file far past the bound is refused without being read.
    std::ofstream(folder / "huge.res").flush();
    fs::resize_file(folder / "huge.res", std::uintmax_t{1} << 30);
    EXPECT_EQ(files.ReadAll((folder / "huge.res").string(), kLargestTextFile), std::nullopt);
    fs::remove_all(folder);
}
