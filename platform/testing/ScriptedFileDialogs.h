// File dialogs in tests: each dialog a test expects is scripted with a path or a cancel; every
// request is recorded. A dialog nobody scripted fails the test and is cancelled.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/core/FileDialog.h"

namespace doubles {

class ScriptedFileDialogs : public FileDialogService {
public:
    void ExpectPath(const CString& path) { m_script.emplace_back(path); }
    void ExpectCancel() { m_script.emplace_back(std::nullopt); }
    const std::vector<FileDialogRequest>& Requests() const { return m_requests; }

    bool Run(const FileDialogRequest& request, CString& path) override;
    // Fails for every scripted dialog not run, then forgets everything.
    void Finish();

private:
    std::deque<std::optional<CString>> m_script;
    std::vector<FileDialogRequest> m_requests;
};

}  // namespace doubles
