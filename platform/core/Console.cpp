/*
 * Reads a secret line, hiding it only when it comes from the standard input, through a scope
 * object that saves the console or terminal mode, clears only its echo flag and restores that mode
 * when the object goes out of scope, even by an exception; Active tells whether the mode was
 * changed.
 */
#include "platform/core/Console.h"

#include <iostream>

#ifdef _WIN32
#define NOMINMAX
#include <windows.h>

namespace {
// Turns the console's echo off while it lives.
class EchoOff {
public:
    EchoOff() : m_input(::GetStdHandle(STD_INPUT_HANDLE)) {
        m_active = ::GetConsoleMode(m_input, &m_mode) && ::SetConsoleMode(m_input, m_mode & ~ENABLE_ECHO_INPUT);
    }
    ~EchoOff() {
        if (m_active) ::SetConsoleMode(m_input, m_mode);
    }
    bool Active() const { return m_active; }

private:
    HANDLE m_input;
    DWORD m_mode = 0;
    bool m_active = false;
};
}  // namespace
#else
#include <termios.h>
#include <unistd.h>

namespace {
class EchoOff {
public:
    EchoOff() {
        if (!::isatty(STDIN_FILENO) || ::tcgetattr(STDIN_FILENO, &m_saved) != 0) return;
        termios quiet = m_saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        m_active = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff() {
        if (m_active) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_saved);
    }
    bool Active() const { return m_active; }

private:
    termios m_saved{};
    bool m_active = false;
};
}  // namespace
#endif

bool ReadSecretLine(std::istream& in, std::string& line) {
    bool read = false;
    if (&in == &std::cin) {
        EchoOff echoOff;
        read = static_cast<bool>(std::getline(in, line));
        // The Enter that ended the line was not echoed, so a line end is written in its place.
        if (echoOff.Active()) std::cout << std::endl;
    } else {
        read = static_cast<bool>(std::getline(in, line));
    }
    // Drops a carriage return left by a CR LF line end.
    if (read && !line.empty() && line.back() == '\r') line.pop_back();
    return read;
}
