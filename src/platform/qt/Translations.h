// The user's language: the program's own translation and Qt's (the standard dialogs and
// buttons), chosen from the locale, installed into the application object, and the core's texts
// (platform/Text.h) translated through them. English is the source and the fallback.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

class CTranslations
{
public:
    CTranslations() = default;
    CTranslations(const CTranslations&) = delete;
    CTranslations& operator=(const CTranslations&) = delete;

    // Chooses the first of languages (most wanted first, as QLocale::uiLanguages gives them:
    // "de-DE", "fr") that is English, or for which a file strName_<language>.qm lies in one of
    // folders, and loads that file and Qt's own translation of the language from strQtFolder.
    // English first, or no language with a file, leaves every text English. Returns the
    // language chosen ("de"), or an empty string for English.
    QString Load(const QStringList& languages, const QString& strName, const QStringList& folders,
                 const QString& strQtFolder);
    // The same for the user's locale (QLocale::system(): LANGUAGE, LC_ALL, LC_MESSAGES, LANG),
    // with the program's files beside the executable or in its data folder (TranslationFolders)
    // and Qt's where Qt keeps them. Needs the application object, for the executable's path.
    QString LoadForUser();

    // Installs the loaded translations into the application object there is now (each
    // application object keeps a list of its own, so a new one needs them installed again),
    // and makes the core's Tr and TrN translate through it.
    void Install();

    QString GetLanguage() const { return m_strLanguage; }
    // Whether Qt's own translation of the language was found (qt6-translations-l10n).
    bool HasQtTranslation() const { return !m_qt.isEmpty(); }

private:
    QTranslator m_own; // the program's texts
    QTranslator m_qt;  // Qt's: standard buttons, file and print dialogs, key names, the parser
    QString m_strLanguage;
};

// The folders the program's translations are looked for in, in order: "translations/" beside
// the executable (the build tree), then in the installed data folder (DataFiles.h).
QStringList TranslationFolders(const QString& strExecutablePath);
