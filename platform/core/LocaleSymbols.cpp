#include "platform/core/LocaleSymbols.h"

#include <cstdlib>
#include <locale>
#include <mutex>
#include <stdexcept>
#include <string>

namespace {

// Reads the environment's locale into a locale object of its own; the process locale and the
// global C++ locale stay as they are. Making that object takes long against a control's making,
// and each numeric control asks: the answer is kept while the environment names the same locale.
class EnvironmentLocaleSymbols : public LocaleSymbolsService {
public:
    LocaleSymbols Get() const override {
        std::string names;
        for (const char* variable : {"LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY",
                                     "LC_MESSAGES", "LC_PAPER", "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE",
                                     "LC_MEASUREMENT", "LC_IDENTIFICATION", "LANG", "LOCPATH"}) {
            const char* value = std::getenv(variable);
            names += value ? value : "";
            names += '\n';
        }
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_read || names != m_names) {
            m_symbols = Read();
            m_names = std::move(names);
            m_read = true;
        }
        return m_symbols;
    }

private:
    static LocaleSymbols Read() {
        LocaleSymbols symbols;
        try {
            const std::locale user("");
            const auto& numbers = std::use_facet<std::numpunct<wchar_t>>(user);
            const std::wstring negative = std::use_facet<std::moneypunct<wchar_t>>(user).negative_sign();
            if (!negative.empty()) symbols.negativeSign = static_cast<char32_t>(negative[0]);
            if (numbers.decimal_point()) symbols.decimalSymbol = static_cast<char32_t>(numbers.decimal_point());
            if (numbers.thousands_sep()) symbols.groupingSymbol = static_cast<char32_t>(numbers.thousands_sep());
        } catch (const std::runtime_error&) {
            // An environment naming a locale this machine does not have: the defaults.
        }
        return symbols;
    }

    mutable std::mutex m_mutex;
    mutable std::string m_names;
    mutable LocaleSymbols m_symbols;
    mutable bool m_read = false;
};

}  // namespace

template <>
LocaleSymbolsService& Service<LocaleSymbolsService>::Default() {
    static EnvironmentLocaleSymbols symbols;
    return symbols;
}
