// Where a test leaves the files it writes: a folder of the running test's own below the tests'
// output folder. ctest runs every test in a process of its own and several at once, so a file
// another test may write or read under the same name is never one of them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The running test's folder, made when missing: <output>/<Suite>.<Test>; the output folder itself
// outside a test.
inline std::filesystem::path TestOwnOutputFolder() {
    std::filesystem::path folder(CORVA_TEST_OUTPUT_DIR);
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/') c = '_';  // parameterised tests carry their instance in their names
        folder /= name;
    }
    std::filesystem::create_directories(folder);
    return folder;
}
