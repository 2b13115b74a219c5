#pragma once

#include <QCoreApplication>
#include <QTranslator>

// The program's English, installed for as long as the scope lives. The tests run in Japanese,
// the source language, without it; a test that compares the English a user reads opens one.
class EnglishScope
{
public:
    EnglishScope()
    {
        m_installed = m_translator.load(QStringLiteral(":/i18n/amberlin_en.qm"))
                      && QCoreApplication::installTranslator(&m_translator);
    }
    ~EnglishScope() { QCoreApplication::removeTranslator(&m_translator); }
    EnglishScope(const EnglishScope &) = delete;
    EnglishScope &operator=(const EnglishScope &) = delete;

    bool installed() const { return m_installed; }

private:
    QTranslator m_translator;
    bool m_installed = false;
};
