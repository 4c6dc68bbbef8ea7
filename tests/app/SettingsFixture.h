// Settings for the tests of the choices the main window keeps between runs: a scratch folder of
// their own, settings that cannot be written, and the message that says a choice was not kept.
#pragma once

#include "support/ScratchDir.h"
#include "support/ScriptedPrompt.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <stdexcept>
#include <string>

namespace fixture
{
// The settings in a scratch folder, a member of the test class: from its making XDG_CONFIG_HOME
// points at it (Use() points it there again); Clear() removes the settings file, so that each
// case starts from the defaults (from init).
class CScratchSettings
{
public:
    CScratchSettings() { Use(); }
    CScratchSettings(const CScratchSettings&) = delete;
    CScratchSettings& operator=(const CScratchSettings&) = delete;

    void Use() const { qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(m_dir.Root())); }
    void Clear() const { QFile::remove(File()); }
    QString File() const { return QString::fromStdString(m_dir.Path("Cellwick/Cellwick.conf")); }

private:
    CScratchDir m_dir;
};

// From its making to End() (or its end), XDG_CONFIG_HOME is a plain file, where no settings
// folder can be made: every setting written fails. Then the scratch settings are used again.
class CUnwritableSettings
{
public:
    explicit CUnwritableSettings(const CScratchSettings& after) : m_after(after)
    {
        QFile file(File());
        if (!file.open(QIODevice::WriteOnly))
        {
            throw std::runtime_error("cannot make " + File().toStdString());
        }
        qputenv("XDG_CONFIG_HOME", File().toUtf8());
    }
    ~CUnwritableSettings() { End(); }
    CUnwritableSettings(const CUnwritableSettings&) = delete;
    CUnwritableSettings& operator=(const CUnwritableSettings&) = delete;

    void End() const { m_after.Use(); }
    // The plain file, which the message names as the settings' place.
    QString File() const { return QString::fromStdString(m_dir.Path("not-a-folder")); }

private:
    const CScratchDir m_dir;
    const CScratchSettings& m_after;
};

// The one message asked: a warning box captioned pszCaption whose text has pszWhat and names
// the settings' place strFile.
inline void VerifyNotKeptMessage(const CScriptedPrompt& prompt, const char* pszCaption,
                                 const char* pszWhat, const QString& strFile)
{
    QCOMPARE(prompt.m_asked.size(), size_t{1});
    const CScriptedPrompt::CAsked& asked = prompt.m_asked[0];
    QCOMPARE(asked.strCaption, std::string(pszCaption));
    QVERIFY2(asked.strText.find(pszWhat) != std::string::npos, asked.strText.c_str());
    QVERIFY2(asked.strText.find(strFile.toStdString()) != std::string::npos, asked.strText.c_str());
    QCOMPARE(asked.nType, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
}
} // namespace fixture
