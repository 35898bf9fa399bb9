// The test programs' entry: a program run by hand, without the launcher that gives
// each test its own data folder, still never writes into the player's data folder.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const char* home = std::getenv("SOLVANE_HOME");
    if (home != nullptr && *home != '\0') {
        return RUN_ALL_TESTS();
    }
    std::string folder = (std::filesystem::temp_directory_path() / "solvane-test.XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        return 1;
    }
    ::setenv("SOLVANE_HOME", folder.c_str(), 1);
    const int status = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return status;
}
