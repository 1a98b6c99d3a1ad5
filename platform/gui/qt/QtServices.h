// The real message boxes, file dialogs, shell opening and busy cursor, on Qt; installed at
// start-up for the program's lifetime.
#pragma once

#include <memory>

#include <QStringList>

#include "platform/core/FileDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/core/Service.h"
#include "platform/core/Shell.h"
#include "platform/core/WaitCursor.h"

class QtMessageBoxes : public MessageBoxService {
public:
    int Show(const CString& text, UINT type) override;
};

// The framework's filter text ("Name (*.a)|*.a|All Files (*.*)|*.*||") as Qt's filters.
QStringList QtFileFilters(const CString& filter);

class QtFileDialogs : public FileDialogService {
public:
    bool Run(const FileDialogRequest& request, CString& path) override;
};

// Starts the desktop's opener for the file as a process with an argument vector; tells the user
// in Hungarian when it could not be started.
class QtShell : public ShellService {
public:
    bool Open(const CString& path) override;
};

class QtBusyCursor : public BusyCursorService {
public:
    void Begin() override;
    void End() override;

private:
    int m_depth = 0;
};

class QtServices {
public:
    QtServices() = default;

private:
    QtMessageBoxes m_messageBoxes;
    QtFileDialogs m_fileDialogs;
    QtShell m_shell;
    QtBusyCursor m_busyCursor;
    ScopedService<MessageBoxService> m_installedBoxes{m_messageBoxes};
    ScopedService<FileDialogService> m_installedDialogs{m_fileDialogs};
    ScopedService<ShellService> m_installedShell{m_shell};
    ScopedService<BusyCursorService> m_installedCursor{m_busyCursor};
};
