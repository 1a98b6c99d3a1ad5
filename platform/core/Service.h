// A replaceable service: the program's default until another implementation is installed
// (the GUI layer at start-up, a test double in a test).
#pragma once

#include <cstddef>
#include <utility>

template <class Interface>
class Service {
public:
    static Interface& Get() { return s_installed ? *s_installed : Default(); }
    // Installs a service (nullptr: the default again); returns the one it replaces.
    static Interface* Install(Interface* service) { return std::exchange(s_installed, service); }

private:
    static Interface& Default();  // defined beside each service
    static inline Interface* s_installed = nullptr;
};

// Installs a service for the lifetime of the object and then restores the previous one.
template <class Interface>
class ScopedService {
public:
    explicit ScopedService(Interface& service) : m_previous(Service<Interface>::Install(&service)) {}
    // The program's default for a while (a test of the default itself).
    explicit ScopedService(std::nullptr_t) : m_previous(Service<Interface>::Install(nullptr)) {}
    ~ScopedService() { Service<Interface>::Install(m_previous); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    Interface* m_previous;
};
