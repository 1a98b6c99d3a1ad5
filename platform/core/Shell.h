// Opening a file with the desktop's viewer for its kind (a written PDF, an attachment).
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Service.h"

class ShellService {
public:
    virtual ~ShellService() = default;
    // True when the viewer was started. The default service starts nothing and says so.
    virtual bool Open(const CString& path) = 0;
};

template <>
ShellService& Service<ShellService>::Default();

inline bool ShellOpen(const CString& path) {
    return Service<ShellService>::Get().Open(path);
}
