// The settings file cannot stop the program: a FIFO, a device, a folder or a file over 1 MiB in
// its place gives the defaults at once, is said once on standard error and is never written
// over; a regular file within the limit, or none, is read and written as usual.
#include "MainDlgFixture.h"

#include "app/Settings.h"
#include "app/ViewSettings.h"
#include "support/ScratchDir.h"

#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using fixture::CWindow;

namespace
{
const char* const kOn = "[View]\nHighContrast=true\n";

// What stands at the settings file's place.
enum class EKind
{
    Missing,
    Small,     // a regular file that switches high contrast on
    AtLimit,   // the same, padded with comment lines to exactly 1 MiB
    OverLimit, // one byte more
    Fifo,
    Folder,
    Device,   // a link to /dev/zero: endless bytes
    LockFifo, // a good file, with a FIFO where the write's lock file goes
};

void WriteFile(const std::string& strPath, std::size_t nSize)
{
    std::string bytes = kOn;
    while (bytes.size() < nSize)
    {
        bytes += std::string(std::min<std::size_t>(nSize - bytes.size() - 1, 999), ';') + "\n";
    }
    std::ofstream(strPath, std::ios::binary | std::ios::trunc) << bytes;
}

// Standard error of this process, caught in a file while the object lives.
class CCaughtStderr
{
public:
    explicit CCaughtStderr(const std::string& strFile) : m_strFile(strFile)
    {
        std::fflush(stderr);
        m_nSaved = ::dup(2);
        const int fd = ::open(strFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~CCaughtStderr() { Restore(); }
    CCaughtStderr(const CCaughtStderr&) = delete;
    CCaughtStderr& operator=(const CCaughtStderr&) = delete;

    std::string Text()
    {
        Restore();
        std::ifstream in(m_strFile);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    void Restore()
    {
        if (m_nSaved >= 0)
        {
            std::fflush(stderr);
            ::dup2(m_nSaved, 2);
            ::close(m_nSaved);
            m_nSaved = -1;
        }
    }
    std::string m_strFile;
    int m_nSaved = -1;
};
} // namespace

Q_DECLARE_METATYPE(EKind)

class SettingsTest : public QObject
{
    Q_OBJECT

private:
    // The stderr of every case, one file for the whole run: the report comes once per run.
    CScratchDir m_log;
    std::unique_ptr<CCaughtStderr> m_pStderr;

private slots:
    void initTestCase() { m_pStderr = std::make_unique<CCaughtStderr>(m_log.Path("stderr")); }

    void onlyARegularFileWithinTheLimitIsUsed_data()
    {
        QTest::addColumn<EKind>("kind");
        QTest::addColumn<bool>("used");
        QTest::newRow("missing") << EKind::Missing << true;
        QTest::newRow("small") << EKind::Small << true;
        QTest::newRow("1 MiB") << EKind::AtLimit << true;
        QTest::newRow("1 MiB and a byte") << EKind::OverLimit << false;
        QTest::newRow("FIFO") << EKind::Fifo << false;
        QTest::newRow("folder") << EKind::Folder << false;
        QTest::newRow("device") << EKind::Device << false;
        QTest::newRow("FIFO as the lock file") << EKind::LockFifo << true;
    }
    void onlyARegularFileWithinTheLimitIsUsed()
    {
        QFETCH(EKind, kind);
        QFETCH(bool, used);
        const CScratchDir config;
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.Root()));
        const std::string strFolder = config.Path("Cellwick");
        const std::string strFile = strFolder + "/Cellwick.conf";
        QCOMPARE(CSettings::FilePath(), strFile);
        QCOMPARE(::mkdir(strFolder.c_str(), 0755), 0);
        switch (kind)
        {
        case EKind::Missing:
            break;
        case EKind::Small:
            WriteFile(strFile, 0);
            break;
        case EKind::AtLimit:
            WriteFile(strFile, CSettings::kMaxSettingsFileSize);
            break;
        case EKind::OverLimit:
            WriteFile(strFile, CSettings::kMaxSettingsFileSize + 1);
            break;
        case EKind::Fifo:
            QCOMPARE(::mkfifo(strFile.c_str(), 0644), 0);
            break;
        case EKind::Folder:
            QCOMPARE(::mkdir(strFile.c_str(), 0755), 0);
            break;
        case EKind::Device:
            QCOMPARE(::symlink("/dev/zero", strFile.c_str()), 0);
            break;
        case EKind::LockFifo:
            WriteFile(strFile, 0);
            QCOMPARE(::mkfifo((strFile + ".lock").c_str(), 0644), 0);
            break;
        }
        struct stat before = {};
        const bool bExisted = ::lstat(strFile.c_str(), &before) == 0;

        // Read: the file's value where it is used, the default where it is not.
        const bool bFileSaysOn =
            kind == EKind::Small || kind == EKind::AtLimit || kind == EKind::LockFifo;
        QCOMPARE(CSettings().IsUsed(), used);
        QCOMPARE(LoadHighContrast(), bFileSaysOn);
        {
            CWindow w;
            QCOMPARE(w.board().IsHighContrast(), bFileSaysOn);
        }

        // Write: only into a file that is used, and only when its lock can be taken safely.
        const bool bWrites = used && kind != EKind::LockFifo;
        QString strNamed;
        QCOMPARE(SaveHighContrast(!bFileSaysOn, &strNamed), bWrites);
        struct stat after = {};
        QCOMPARE(::lstat(strFile.c_str(), &after) == 0, bExisted || bWrites);
        if (bWrites)
        {
            QCOMPARE(LoadHighContrast(), !bFileSaysOn);
            QVERIFY(S_ISREG(after.st_mode));
        }
        else
        {
            QCOMPARE(strNamed, QString::fromStdString(strFile));
            QCOMPARE(after.st_mode, before.st_mode);
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_size, before.st_size);
            QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        }
    }

    // The first file not used was said, with its reason, and nothing after it.
    void reportedOnceOnStandardError()
    {
        const std::string strText = m_pStderr->Text();
        m_pStderr.reset();
        QCOMPARE(std::count(strText.begin(), strText.end(), '\n'), 1);
        QVERIFY2(strText.rfind("cellwick: ", 0) == 0, strText.c_str());
        QVERIFY2(strText.find("Cellwick.conf is too large: more than 1048576 bytes") !=
                     std::string::npos,
                 strText.c_str());
        QVERIFY2(strText.find("the settings are the defaults") != std::string::npos,
                 strText.c_str());
    }
};

QTEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
