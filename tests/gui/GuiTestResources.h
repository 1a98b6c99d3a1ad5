// The test dialogs' resource table (test_dialogs.rc), installed for a test's lifetime.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/Resources.h"

extern const ResourceTable g_GuiTestResources;

class WithTestDialogs : public ::testing::Test {
private:
    ResourceTableOverride m_resources{g_GuiTestResources};
};
