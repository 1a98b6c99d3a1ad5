/*
 * Runs each modal dialog in a nested QEventLoop, recorded on a stack so that Ended can quit the
 * right loop. Each time the thread is about to wait for events, the loop quits if the dialog has
 * ended or ContinueModal says stop.
 */
#include "platform/gui/ModalLoop.h"

#include <vector>

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QThread>

#include "platform/gui/CDialog.h"

namespace {

// One QEventLoop per running dialog; a dialog opened from a dialog runs a loop inside its
// opener's, as nested modal loops do.
class EventLoopRunner : public ModalLoopService {
public:
    void Run(CDialog& dialog) override {
        QEventLoop loop;
        m_running.push_back({&dialog, &loop});
        auto* dispatcher = QThread::currentThread()->eventDispatcher();
        const QMetaObject::Connection idle =
            QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop, [&dialog, &loop] {
                if (dialog.HasEnded() || !dialog.ContinueModal()) loop.quit();
            });
        // A dialog that has already ended before Run never enters the loop.
        if (!dialog.HasEnded()) loop.exec();
        QObject::disconnect(idle);
        m_running.pop_back();
    }

    // A dialog not on the stack is ignored.
    void Ended(CDialog& dialog) override {
        for (const Running& running : m_running)
            if (running.dialog == &dialog) running.loop->quit();
    }

private:
    struct Running {
        CDialog* dialog;
        QEventLoop* loop;
    };
    std::vector<Running> m_running;
};

}  // namespace

template <>
ModalLoopService& Service<ModalLoopService>::Default() {
    static EventLoopRunner runner;
    return runner;
}
