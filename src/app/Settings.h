// CSettings: the user's settings kept between runs, in one INI file,
// $XDG_CONFIG_HOME/Cellwick/Cellwick.conf (~/.config/Cellwick/Cellwick.conf when that is not
// set). Every setting is read and written through it, so that no setting can stop the program.
#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <string>

class QSettings;

// A local object for one reading or writing of settings; it checks the file when it is made.
// The settings are read only from a regular file of at most kMaxSettingsFileSize bytes, opened
// without waiting: a FIFO there would make a plain open wait for ever, and a huge file would be
// read whole. Anything else (a FIFO, a device, a folder, a larger file, one that cannot be
// read) gives the defaults, is said once per run on standard error, and is never written over.
// A missing file gives the defaults and is made by the first write.
//
// Keys are "Group/Name" ("View/HighContrast"). A value that is a path is stored as the bytes
// of the path (a QByteArray), so that a name that is not UTF-8 comes back as it was.
class CSettings
{
public:
    CSettings();
    ~CSettings();
    CSettings(const CSettings&) = delete;
    CSettings& operator=(const CSettings&) = delete;

    // The value kept for pszKey, or defaultValue when there is none or the file is not used.
    QVariant Value(const char* pszKey, const QVariant& defaultValue = QVariant()) const;
    // Keeps value for pszKey and writes the file at once, so that a failure can still be told.
    // False when it was not written: the file is not used, or the write failed.
    bool SetValue(const char* pszKey, const QVariant& value);

    // The path of a folder, kept as its bytes; SetPath stores it so.
    std::string Path(const char* pszKey) const;
    bool SetPath(const char* pszKey, const std::string& strPath);

    // Whether the file is read and written (a regular file within the limit, or none yet).
    bool IsUsed() const { return m_pSettings != nullptr; }

    // The settings file's path, as the system's bytes and as text for messages.
    static std::string FilePath();
    static QString FileName();

    static constexpr std::uint64_t kMaxSettingsFileSize = 1024 * 1024;

private:
    std::unique_ptr<QSettings> m_pSettings; // null when the file is not used
};

// Keeps value for pszKey through a CSettings of its own (SetValue). False when it was not
// written, with the settings file's path in *pFile when pFile is given, for the message that
// says so.
bool KeepSetting(const char* pszKey, const QVariant& value, QString* pFile);
