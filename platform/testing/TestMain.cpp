// The main of every test program without a main of its own.
#include <gtest/gtest.h>

#include "platform/testing/TestServices.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    doubles::InstallTestServices();
    return RUN_ALL_TESTS();
}
