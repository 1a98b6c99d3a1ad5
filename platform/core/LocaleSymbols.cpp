#include "platform/core/LocaleSymbols.h"

#include <locale>
#include <stdexcept>
#include <string>

namespace {

// Reads the environment's locale into a locale object of its own; the process locale and the
// global C++ locale stay as they are.
class EnvironmentLocaleSymbols : public LocaleSymbolsService {
public:
    LocaleSymbols Get() const override {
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
};

}  // namespace

template <>
LocaleSymbolsService& Service<LocaleSymbolsService>::Default() {
    static EnvironmentLocaleSymbols symbols;
    return symbols;
}
