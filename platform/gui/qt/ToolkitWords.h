// The toolkit's words that its own dialogs (the print dialog and its printer properties, the file
// dialogs) show and its Hungarian translation lacks, in the program's Hungarian. Installed after
// the toolkit's translation, so it is asked first; every other word it leaves to that translation.
#pragma once

#include <QTranslator>

class ToolkitWords : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};
