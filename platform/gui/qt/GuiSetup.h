// The Qt side of the program's start: the application object of Qt with the Fusion style and the
// dialog font, the numeric locale put back to "C" (Qt sets it from the environment), the keyboard
// routing and the focus messages; and the real message-box, file-dialog, shell and busy-cursor
// services. Tests build the same setup and install their doubles instead of the services.
#pragma once

#include <memory>

class QApplication;
class KeyRouter;
class QtServices;

class GuiSetup {
public:
    GuiSetup(int& argc, char** argv);
    ~GuiSetup();
    GuiSetup(const GuiSetup&) = delete;
    GuiSetup& operator=(const GuiSetup&) = delete;

    void InstallServices();

private:
    std::unique_ptr<QApplication> m_app;
    std::unique_ptr<KeyRouter> m_keys;
    std::unique_ptr<QtServices> m_services;
};
