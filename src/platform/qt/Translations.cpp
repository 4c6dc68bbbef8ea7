// Choosing, loading and installing the translations, and the core's translators over Qt's.
#include "platform/qt/Translations.h"

#include "platform/Text.h"
#include "platform/qt/DataFiles.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <string>

namespace
{
// The core's translators. QCoreApplication::translate gives the source back when no
// translation has it, and may be called from any thread.
std::string TranslateCoreText(const char* pszContext, const char* pszSource)
{
    const QString strText = QCoreApplication::translate(pszContext, pszSource);
    const QByteArray text = strText.toUtf8();
    return text == pszSource ? std::string() : text.toStdString();
}

std::string TranslateCoreCount(const char* pszContext, const char* pszSource,
                               const char* pszComment, int n)
{
    // With or without a translation, %n is filled in.
    return QCoreApplication::translate(pszContext, pszSource, pszComment, n).toStdString();
}
} // namespace

QString CTranslations::Load(const QStringList& languages, const QString& strName,
                            const QStringList& folders, const QString& strQtFolder)
{
    for (const QString& strLanguage : languages)
    {
        const QLocale locale(strLanguage);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        {
            // The texts are written in English: a user who puts English before other
            // languages gets it, not the next language that has a translation.
            break;
        }
        for (const QString& strFolder : folders)
        {
            if (m_own.load(locale, strName, QStringLiteral("_"), strFolder))
            {
                // Qt's own may be missing (it comes in a package of its own); the program's
                // texts are translated all the same.
                (void)m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), strQtFolder);
                m_strLanguage = QLocale::languageToCode(locale.language());
                return m_strLanguage;
            }
        }
    }
    return QString();
}

QString CTranslations::LoadForUser()
{
    return Load(QLocale::system().uiLanguages(), QStringLiteral("cellwick"),
                TranslationFolders(QCoreApplication::applicationFilePath()),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void CTranslations::Install()
{
    if (!m_qt.isEmpty())
    {
        QCoreApplication::installTranslator(&m_qt);
    }
    if (!m_own.isEmpty())
    {
        QCoreApplication::installTranslator(&m_own);
    }
    SetTextTranslator(&TranslateCoreText);
    SetTextCountTranslator(&TranslateCoreCount);
}

QStringList TranslationFolders(const QString& strExecutablePath)
{
    QStringList folders = DataFolders(strExecutablePath);
    for (QString& strFolder : folders)
    {
        strFolder += QStringLiteral("translations/");
    }
    return folders;
}
