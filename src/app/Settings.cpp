// CSettings: QSettings on one file, once the file has been found fit to read.
#include "app/Settings.h"

#include "platform/WholeFile.h"
#include "platform/qt/FilePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace
{
// Says once per run why the settings file is not used.
void ReportUnusable(const std::string& strReason)
{
    static std::atomic<bool> s_bReported{false};
    if (!s_bReported.exchange(true))
    {
        //: On standard error; %1 says what is wrong with the settings file.
        const QString strText = QCoreApplication::translate(
            "CSettings", "cellwick: %1; the settings are the defaults, and changes to them are "
                         "not kept");
        std::fprintf(stderr, "%s\n",
                     strText.arg(QString::fromStdString(strReason)).toStdString().c_str());
    }
}

// Whether path holds nothing or a file fit to read. For a write, the lock file that QSettings
// takes beside it counts too: a FIFO there would make the write wait.
bool IsUsable(const std::string& strPath, bool bForWrite)
{
    for (const std::string& strFile : {strPath, strPath + ".lock"})
    {
        if (!bForWrite && strFile != strPath)
        {
            break;
        }
        std::string strError;
        const EFileState state = ProbeFile(strFile, CSettings::kMaxSettingsFileSize, &strError);
        if (state != EFileState::Missing && state != EFileState::Readable)
        {
            ReportUnusable(strError);
            return false;
        }
    }
    return true;
}
} // namespace

CSettings::CSettings()
{
    const std::string strPath = FilePath();
    if (IsUsable(strPath, false))
    {
        // One file, named outright: the organisation-wide and system-wide files that QSettings
        // would also read by default are not read at all.
        m_pSettings = std::make_unique<QSettings>(PathToQString(strPath), QSettings::IniFormat);
    }
}

CSettings::~CSettings() = default;

QVariant CSettings::Value(const char* pszKey, const QVariant& defaultValue) const
{
    return m_pSettings ? m_pSettings->value(QLatin1String(pszKey), defaultValue) : defaultValue;
}

bool CSettings::SetValue(const char* pszKey, const QVariant& value)
{
    // Checked again: the file may have changed since this object was made.
    if (!m_pSettings || !IsUsable(FilePath(), true))
    {
        return false;
    }
    m_pSettings->setValue(QLatin1String(pszKey), value);
    m_pSettings->sync();
    return m_pSettings->status() == QSettings::NoError;
}

std::string CSettings::Path(const char* pszKey) const
{
    const QVariant value = Value(pszKey);
    // Earlier versions kept the path as text.
    if (value.typeId() == QMetaType::QString)
    {
        return PathFromQString(value.toString());
    }
    return value.toByteArray().toStdString();
}

bool CSettings::SetPath(const char* pszKey, const std::string& strPath)
{
    return SetValue(pszKey, QByteArray::fromStdString(strPath));
}

std::string CSettings::FilePath()
{
    // As QSettings finds the user's folder: XDG_CONFIG_HOME when it is an absolute path.
    std::string strFolder;
    if (const char* pszConfig = std::getenv("XDG_CONFIG_HOME"))
    {
        strFolder = pszConfig;
    }
    if (strFolder.empty() || strFolder[0] != '/')
    {
        const char* pszHome = std::getenv("HOME");
        strFolder = (pszHome != nullptr && *pszHome != '\0' ? std::string(pszHome)
                                                            : PathFromQString(QDir::homePath())) +
                    "/.config";
    }
    return strFolder + "/Cellwick/Cellwick.conf";
}

QString CSettings::FileName()
{
    return PathToQString(FilePath());
}

bool KeepSetting(const char* pszKey, const QVariant& value, QString* pFile)
{
    if (CSettings().SetValue(pszKey, value))
    {
        return true;
    }
    if (pFile != nullptr)
    {
        *pFile = CSettings::FileName();
    }
    return false;
}
