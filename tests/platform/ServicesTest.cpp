/*
 * Checks the services behind shell opening, file dialogs and locale symbols. It tests what each
 * does when none is installed, how CFileDialog hands its settings to a FileDialogService and
 * completes the chosen path, and how locale symbols follow the LC_ALL environment variable.
 * ScopedService installs a service, or none when given nullptr, while it lives.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/core/FileDialog.h"
#include "platform/core/LocaleSymbols.h"
#include "platform/core/Shell.h"

TEST(Services, DefaultsOpenNothingAndCancelDialogs) {
    const ScopedService<ShellService> noShell(nullptr);
    const ScopedService<FileDialogService> noDialog(nullptr);
    EXPECT_FALSE(ShellOpen("/tmp/offer.pdf"));
    CFileDialog dialog(FALSE, "pdf", "offer.pdf");
    // Without a dialog service the dialog counts as cancelled and leaves the path empty.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetPathName(), "");
}

namespace {
class ScriptedDialog : public FileDialogService {
public:
    explicit ScriptedDialog(const char* answer) : m_answer(answer) {}
    // Keeps the request and answers with the scripted path, as if the user had confirmed it.
    bool Run(const FileDialogRequest& request, CString& path) override {
        seen = request;
        path = m_answer;
        return true;
    }
    FileDialogRequest seen;

private:
    const char* m_answer;
};
}  // namespace

TEST(Services, FileDialogAddsTheDefaultExtension) {
    struct Case {
        const char* chosen;
        const char* path;
        const char* name;
        const char* ext;
    };
    // The default extension is added only when the chosen name has none. A dot in a folder such as
    // a.b does not count, an existing dmv is kept, and a backslash also ends the folder.
    const Case cases[] = {
        {"/home/ügynök/Kovács Bt", "/home/ügynök/Kovács Bt.tvd", "Kovács Bt.tvd", "tvd"},
        {"/home/a.b/ajanlat", "/home/a.b/ajanlat.tvd", "ajanlat.tvd", "tvd"},
        {"/home/a/ajanlat.dmv", "/home/a/ajanlat.dmv", "ajanlat.dmv", "dmv"},
        {"C:\\Ajanlatok\\x", "C:\\Ajanlatok\\x.tvd", "x.tvd", "tvd"},
    };
    for (const Case& c : cases) {
        ScriptedDialog script(c.chosen);
        const ScopedService<FileDialogService> installed(script);
        // The initial name and flags given here, and the title set on m_ofn, must reach the
        // service's request.
        CFileDialog dialog(TRUE, "tvd", "/home/*.tvd", OFN_HIDEREADONLY, "Ajánlat (*.tvd)|*.tvd||");
        dialog.m_ofn.lpstrTitle = "Melléklet kiválasztása";
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetPathName(), c.path);
        EXPECT_EQ(dialog.GetFileName(), c.name);
        EXPECT_EQ(dialog.GetFileExt(), c.ext);
        EXPECT_TRUE(script.seen.open);
        EXPECT_EQ(script.seen.fileName, "/home/*.tvd");
        EXPECT_EQ(script.seen.title, "Melléklet kiválasztása");
        EXPECT_EQ(script.seen.flags, OFN_HIDEREADONLY);
    }
}

namespace {
// Points the environment at a locale for one test; the process locale is never touched.
class EnvironmentLocale {
public:
    explicit EnvironmentLocale(const char* name) {
        // Keeps any earlier LC_ALL so the destructor can restore it; m_had tells an empty earlier
        // value from none.
        if (const char* old = std::getenv("LC_ALL")) m_old = old, m_had = true;
        setenv("LC_ALL", name, 1);
    }
    ~EnvironmentLocale() {
        if (m_had) setenv("LC_ALL", m_old.c_str(), 1);
        else unsetenv("LC_ALL");
    }

private:
    std::string m_old;
    bool m_had = false;
};
}  // namespace

TEST(Services, LocaleSymbolsOfTheEnvironment) {
    const ScopedService<LocaleSymbolsService> environment(nullptr);
    // Saved to show that reading symbols never switches the process locale.
    const std::string processLocale = std::setlocale(LC_ALL, nullptr);
    {
        const EnvironmentLocale c("C");
        const LocaleSymbols symbols = GetLocaleSymbols();
        EXPECT_EQ(symbols.negativeSign, U'-');
        EXPECT_EQ(symbols.decimalSymbol, U'.');
        EXPECT_EQ(symbols.groupingSymbol, U',');
    }
    {
        const EnvironmentLocale missing("xx_NOWHERE.UTF-8");
        EXPECT_EQ(GetLocaleSymbols().decimalSymbol, U'.');
    }
    if (std::setlocale(LC_ALL, nullptr) != processLocale) ADD_FAILURE() << "the process locale changed";
    {
        const EnvironmentLocale hungarian("hu_HU.UTF-8");
        try {
            // std::locale("") reads the environment and throws when the named locale is absent,
            // which skips the test.
            std::locale probe("");
        } catch (const std::runtime_error&) {
            GTEST_SKIP() << "no Hungarian locale on this machine";
        }
        EXPECT_EQ(GetLocaleSymbols().decimalSymbol, U',');
        EXPECT_EQ(GetLocaleSymbols().decimalSymbol, U',') << "asked again";
    }
    {
        const EnvironmentLocale c("C");
        // The symbols follow the environment on each call, not the first answer given.
        EXPECT_EQ(GetLocaleSymbols().decimalSymbol, U'.') << "the environment's locale changed back";
    }
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), processLocale);
}
