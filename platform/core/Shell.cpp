/*
 * Supplies the default shell service, which starts no viewer and answers false for every path.
 */
#include "platform/core/Shell.h"

namespace {

class NoShell : public ShellService {
public:
    bool Open(const CString&) override { return false; }
};

}  // namespace

template <>
ShellService& Service<ShellService>::Default() {
    static NoShell shell;
    return shell;
}
