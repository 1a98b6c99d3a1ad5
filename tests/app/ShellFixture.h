// What the tests of start-up and the main window share: a folder of each test's own (tests run in
// parallel), the program's state as it is before start-up, and the main window run with its
// declaration scripted.
#pragma once

#include <gtest/gtest.h>
#include <sodium.h>

#include <filesystem>
#include <fstream>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>

#include "app/shell/CTavrinApp.h"
#include "app/shell/CTavrinDlg.h"
#include "app/shell/CTavTabCtrl.h"
#include "document/CFedlap.h"
#include "document/CKonfig.h"
#include "document/CTavrin.h"
#include "document/OfferFile.h"
#include "document/ShellGlobals.h"
#include "platform/core/CommandLine.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/UserInput.h"

namespace shell_test {

namespace fs = std::filesystem;

inline constexpr UINT kMainWindow = 102;
inline constexpr UINT kDeclaration = 236;
inline constexpr UINT kAboutBox = 100;
inline constexpr UINT kPasswordDialog = 239;

// An empty folder of the running test's own below the test output: area/Suite.Test.
inline fs::path FreshTestFolder(const char* area) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path folder = fs::path(CORVA_TEST_OUTPUT_DIR) / area / (std::string(info->test_suite_name()) + "." + info->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

inline std::string ReadFileBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A password's hash with libsodium's smallest limits, so that the tests stay quick.
inline std::string QuickHash(const char* password) {
    char hash[crypto_pwhash_STRBYTES];
    EXPECT_EQ(crypto_pwhash_str(hash, password, std::strlen(password), crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN), 0);
    return hash;
}

// A hash cut short by four characters, a whole number of base64 groups: libsodium alone still
// reads it, as a hash of a shorter digest.
inline std::string CutShort(const std::string& hash) { return hash.substr(0, hash.size() - 4); }

// Bytes as a damaged disk leaves them, the same on every run.
inline std::string RandomBytes(std::size_t count) {
    std::string bytes;
    unsigned state = 2463534242U;
    for (std::size_t i = 0; i < count; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes.push_back(static_cast<char>(state & 0xFF));
    }
    return bytes;
}

// The declaration as most runs see it: accepted.
inline void AcceptDeclaration(CDialog& dialog) { ui::Click(dialog, IDOK); }

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = FreshTestFolder("shell");
        ResetProgramState();
    }
    void TearDown() override { ResetProgramState(); }

    static void ResetProgramState() {
        g_Offer.ResetAll();
        g_SavedOffer.ResetAll();
        // A reset keeps the version of the file last read; a program just started has read none.
        g_Offer.LoadVersion = g_SavedOffer.LoadVersion = 0;
        g_Config.Clear();
        g_CoverSheetSettings.Clear();
        g_UserMode = UserMode::Agent;
        g_ProductInfoShown = 0;
        g_CurrentTab = 0;
        g_OfferFileName = "Corvalinde1.tvd";
        g_OfferFilePath.Empty();
        g_AppTitle.Empty();
        g_AppVersion.Empty();
        CommandLine::Set("", "");
    }

    // The program as started from this test's folder with that command line.
    void StartFromFolder(const char* commandLine) const {
        CommandLine::Set((folder / "corvalinde").string().c_str(), commandLine);
    }

    // Runs the main window: the declaration is answered first (it is asked for as the window
    // shows), then the script works the window and must close it.
    static INT_PTR RunMainWindow(const std::function<void(CDialog&)>& script,
                                 const std::function<void(CDialog&)>& declaration = AcceptDeclaration) {
        ExpectMainWindow(script, declaration);
        CTavrinDlg window;
        return window.DoModal();
    }
    static void ExpectMainWindow(const std::function<void(CDialog&)>& script,
                                 const std::function<void(CDialog&)>& declaration = AcceptDeclaration) {
        if (declaration) doubles::Dialogs().Expect(kDeclaration, declaration);
        doubles::Dialogs().Expect(kMainWindow, script);
    }

    // The offer in g_Offer written as a file of the test's folder; g_Offer then starts anew, as a
    // program that has read no file.
    fs::path WriteOfferAndReset(const char* name) const {
        const fs::path path = folder / name;
        SaveOfferFile(path.string().c_str());
        g_Offer.ResetAll();
        g_Offer.LoadVersion = 0;
        return path;
    }

    fs::path folder;
    CTavrinApp app;  // the program's application object: the main window's icon, Ctrl+F12
};

}  // namespace shell_test
