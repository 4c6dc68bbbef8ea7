// Fuzz target: any bytes as a puzzle file must load, save and load again to the same board, and
// the INI editor must keep every byte it does not change.
#include "model/BoardWnd.h"
#include "platform/ProfileApi.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
void Check(bool bOk, const char* pszWhat)
{
    if (!bOk)
    {
        std::fprintf(stderr, "puzzle_file_fuzz: %s\n", pszWhat);
        std::abort();
    }
}

const std::string& ScratchDir()
{
    static const std::string strDir = []
    {
        const char* pszTmp = std::getenv("TMPDIR");
        std::string strTemplate = std::string(pszTmp ? pszTmp : "/tmp") + "/cellwick-fz-XXXXXX";
        Check(::mkdtemp(&strTemplate[0]) != nullptr, "mkdtemp failed");
        return strTemplate;
    }();
    return strDir;
}

// Files changed within the last moments are read afresh on every call, however often; old
// timestamps let the parse cache trust what it read, as it would for a real file.
void MakeOld(const std::string& strPath)
{
    const struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ::utimensat(AT_FDCWD, strPath.c_str(), times, 0);
}

void WriteInput(const std::string& strPath, const std::uint8_t* pData, std::size_t nSize)
{
    FILE* pFile = std::fopen(strPath.c_str(), "wb");
    Check(pFile != nullptr, "cannot create the input file");
    Check(std::fwrite(pData, 1, nSize, pFile) == nSize, "cannot write the input file");
    Check(std::fclose(pFile) == 0, "cannot close the input file");
    MakeOld(strPath);
}

std::string ReadAll(const std::string& strPath)
{
    std::string bytes;
    Check(ReadWholeFile(strPath, &bytes, nullptr) == EFileState::Readable, "cannot read back");
    return bytes;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    const std::string strIn = ScratchDir() + "/in.SUD";
    const std::string strOut = ScratchDir() + "/out.SUD";
    const std::string strOut2 = ScratchDir() + "/out2.SUD";
    WriteInput(strIn, pData, nSize);

    CBoardWnd boardA;
    std::string strError;
    Check(boardA.LoadFromFile(strIn, &strError), "loading the input failed");
    Check(boardA.SaveToFile(strOut, &strError), "saving failed");
    MakeOld(strOut);
    CBoardWnd boardB;
    Check(boardB.LoadFromFile(strOut, &strError, true), "loading the saved file failed");
    Check(boardA.SameStateAs(boardB), "the reloaded board differs");
    Check(boardA.GetTime() == boardB.GetTime(), "the reloaded time differs");
    Check(boardB.SaveToFile(strOut2, &strError), "saving again failed");
    Check(ReadAll(strOut) == ReadAll(strOut2), "a second save wrote other bytes");

    CBoardWnd boardC;
    boardC.LoadFromFile(strIn, &strError, true);

    // The editor keeps every byte, and a value written is the value read.
    const std::string bytes(reinterpret_cast<const char*>(pData), nSize);
    Check(CProfileText(bytes).ToBytes() == bytes, "the INI text did not keep the bytes");
    Check(WritePrivateProfileString("DIGIT(0,0)", "VISIBLE", "101", strIn.c_str()),
          "writing a value failed");
    char szBuffer[128];
    GetPrivateProfileString("digit(0,0)", "visible", "", szBuffer, sizeof szBuffer, strIn.c_str());
    Check(std::string(szBuffer) == "101", "a written value did not read back");
    return 0;
}
