// The main of every test program without a main of its own.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testing/TestServices.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    doubles::UseTheTestsPrintSystem((std::filesystem::temp_directory_path() / "corva-no-print-system").string());
    doubles::InstallTestServices();
    return RUN_ALL_TESTS();
}
