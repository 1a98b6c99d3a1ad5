// The number symbols of the user's locale, for the one control that shows numbers the user's way.
// Everything else formats and parses with the "C" rules.
#pragma once

#include "platform/core/Service.h"

struct LocaleSymbols {
    char32_t negativeSign = U'-';
    char32_t decimalSymbol = U'.';
    char32_t groupingSymbol = U',';
};

class LocaleSymbolsService {
public:
    virtual ~LocaleSymbolsService() = default;
    virtual LocaleSymbols Get() const = 0;
};

template <>
LocaleSymbolsService& Service<LocaleSymbolsService>::Default();

inline LocaleSymbols GetLocaleSymbols() {
    return Service<LocaleSymbolsService>::Get().Get();
}
