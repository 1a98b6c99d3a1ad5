// The words the toolkit asks a translation for and none of the installed ones gives, noted while
// the object lives.
#pragma once

#include <QCoreApplication>
#include <QTranslator>

#include <set>
#include <string>

// Every word the toolkit asks a translation for and none of the installed ones gives: asked after
// all of them, it notes the word and gives nothing.
class UntranslatedWords : public QTranslator {
public:
    UntranslatedWords() : m_installed(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        for (QTranslator* translation : m_installed) QCoreApplication::removeTranslator(translation);
        QCoreApplication::installTranslator(this);
        for (QTranslator* translation : m_installed) QCoreApplication::installTranslator(translation);
        // Asked while it alone was installed.
        m_words.clear();
    }
    ~UntranslatedWords() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        m_words.insert(std::string(context ? context : "") + ": " + (sourceText ? sourceText : ""));
        return {};
    }
    bool isEmpty() const override { return false; }
    const std::set<std::string>& Words() const { return m_words; }

private:
    QList<QTranslator*> m_installed;
    mutable std::set<std::string> m_words;
};
