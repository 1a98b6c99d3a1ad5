// The files of the program's user are judged on the file opened: what stands under the name, who
// may write it and whose it is. A link is never followed, a pipe never waited on, and only a plain
// file is left open to be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/CFile.h"
#include "platform/core/PrivateFile.h"

namespace fs = std::filesystem;

namespace {

class FileJudgementTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(CORVA_TEST_OUTPUT_DIR) / "FileJudgement" / info->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    fs::path m_folder;
};

std::string ReadAll(CFile& file) {
    std::string text(64, '\0');
    text.resize(file.Read(text.data(), static_cast<UINT>(text.size())));
    return text;
}

}  // namespace

TEST_F(FileJudgementTest, WhatStandsUnderTheNameIsJudgedOnTheFileOpened) {
    const fs::path target = m_folder / "target";
    std::ofstream(target) << "a célfájl";
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        FileKind kind;
        bool othersMayWrite;
    } cases[] = {
        {"missing", [](const fs::path&) {}, FileKind::missing, false},
        {"a plain file of its owner's", [](const fs::path& p) { std::ofstream(p) << "saját"; fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write); },
         FileKind::plain, false},
        {"a plain file its group may write", [](const fs::path& p) { std::ofstream(p) << "saját"; fs::permissions(p, fs::perms::owner_all | fs::perms::group_write); },
         FileKind::plain, true},
        {"a plain file others may write", [](const fs::path& p) { std::ofstream(p) << "saját"; fs::permissions(p, fs::perms::owner_read | fs::perms::others_write); },
         FileKind::plain, true},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, FileKind::folder, false},
        {"a link to a plain file", [&target](const fs::path& p) { fs::create_symlink(target, p); }, FileKind::link, false},
        {"a link to nowhere", [this](const fs::path& p) { fs::create_symlink(m_folder / "nincs", p); }, FileKind::link, false},
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, FileKind::other, false},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = m_folder / ("file" + std::to_string(++number));
        c.make(path);
        CFile file;
        const FileJudgement judged = file.OpenJudged(path.string().c_str());
        EXPECT_EQ(judged.kind, c.kind);
        EXPECT_EQ(judged.othersMayWrite, c.othersMayWrite);
        EXPECT_FALSE(judged.ownedByOther);
        EXPECT_EQ(JudgeFileName(path.string().c_str()).kind, c.kind);
        // Only a plain file is open to be read, and a link's target is never read.
        if (c.kind == FileKind::plain)
            EXPECT_EQ(ReadAll(file), "saját");
        else
            EXPECT_THROW(ReadAll(file), CFileException);
    }
}

// The file of another user is no file of this one; the administrator's is.
TEST_F(FileJudgementTest, AFileOfAnotherUserIsToldFromTheAdministrators) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can give a file to another user";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const fs::path path = m_folder / "file";
    std::ofstream(path) << "saját";
    CFile file;
    EXPECT_FALSE(file.OpenJudged(path.string().c_str()).ownedByOther);
    ASSERT_EQ(::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    const FileJudgement judged = file.OpenJudged(path.string().c_str());
    EXPECT_EQ(judged.kind, FileKind::plain);
    EXPECT_TRUE(judged.ownedByOther);
    EXPECT_FALSE(judged.othersMayWrite);
    EXPECT_TRUE(JudgeFileName(path.string().c_str()).ownedByOther);
}
