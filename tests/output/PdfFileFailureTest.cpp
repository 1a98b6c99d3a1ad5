// A PDF file that cannot be written is reported with the reason the file layer gives, in the
// program's words; the previous file stays.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "FormTestSupport.h"
#include "output/PdfFile.h"
#include "platform/core/CFile.h"
#include "platform/testing/TestServices.h"

namespace fs = std::filesystem;

TEST(PdfFileFailure, TheMessageSaysWhyTheFileWasNotWritten) {
    // The folder is wiped and recreated so that the count of entries at the end sees only what
    // this run left behind.
    const fs::path folder = fs::path(TestOutputPath("pdf-failures"));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::vector<BYTE> bytes = {'%', 'P', 'D', 'F'};
    // The read-only target is given the content "old" and mode 0444 before any write, so the check
    // at the end proves a refused write keeps the previous file.
    const std::string readOnly = (folder / "kész.pdf").string();
    std::ofstream(readOnly) << "old";
    ::chmod(readOnly.c_str(), 0444);

    // Each row gives the target path, the file operation to fail, the OS error to inject and the
    // reason expected in the message; an osError of 0 means nothing is injected and the real file
    // system refuses, e.g. a name of 252 'a' plus ".pdf", 256 characters in all.
    struct Case {
        std::string path;
        CFileFault::Operation fault;
        int osError;
        const char* reason;
    };
    const Case cases[] = {
        {readOnly, CFileFault::open, 0, "A fájl írásvédett."},
        {(folder / (std::string(252, 'a') + ".pdf")).string(), CFileFault::open, 0, "A megadott fájlnév túl hosszú."},
        {(folder / "nincs" / "a.pdf").string(), CFileFault::open, 0, "A megadott mappa nem létezik."},
        {(folder / "b.pdf").string(), CFileFault::write, ENOSPC, "Nincs elég hely a lemezen."},
        {(folder / "c.pdf").string(), CFileFault::rename, EIO, "A fájl írása nem sikerült."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        int cause = CFileException::none;
        if (c.osError != 0) {
            // The fault object is created only inside this branch, around the one write it is
            // meant for.
            CFileFault fault(c.fault, c.osError);
            cause = WritePdfFile(c.path, bytes);
        } else {
            cause = WritePdfFile(c.path, bytes);
        }
        ASSERT_NE(cause, CFileException::none);
        // The message box double is given its expected reason and IDOK before the report shows the
        // box.
        doubles::MessageBoxes().Expect(IDOK, c.reason);
        ReportPdfWriteFailure(c.path, cause);
        const CString shown = doubles::MessageBoxes().Shown().back().text;
        // The box text is the heading, the path, a blank line and then the reason.
        EXPECT_EQ(shown, CString("A PDF fájl nem készült el:\n" + c.path + "\n\n" + c.reason));
    }
    std::ifstream in(readOnly);
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "old");
    // Exactly one entry, the read-only file, may remain: no failed case, the write and rename
    // faults included, leaves a file in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}
