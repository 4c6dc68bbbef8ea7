// Fuzz target through real files: any bytes as a puzzle file must load, save, and load again to
// the same board, whose save is the same file; as a recovery copy, they are refused or give a
// board whose own copy reads back the same; a value written through the profile functions
// reads back. The INI text itself is fuzzed in memory by profile_text_fuzz.
#include "model/BoardWnd.h"
#include "platform/ProfileApi.h"
#include "support/ScratchDir.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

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

// One folder for the whole run, removed when the fuzzer exits normally.
const CScratchDir& Scratch()
{
    static const CScratchDir dir("cellwick-fz");
    return dir;
}

void WriteInput(const std::string& strPath, const std::uint8_t* pData, std::size_t nSize)
{
    std::ofstream out(strPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(pData), static_cast<std::streamsize>(nSize));
    out.close();
    Check(out.good(), "cannot write the input file");
}

// The colours and savepoints, which SameStateAs leaves to the files' own comparison.
bool SameNotes(const CBoardWnd& a, const CBoardWnd& b)
{
    if (a.GetColours() != b.GetColours() || a.GetSavepoints().size() != b.GetSavepoints().size())
    {
        return false;
    }
    for (std::size_t k = 0; k < a.GetSavepoints().size(); ++k)
    {
        const CSavepoint& x = a.GetSavepoints()[k];
        const CSavepoint& y = b.GetSavepoints()[k];
        if (x.nNumber != y.nNumber || x.colours != y.colours)
        {
            return false;
        }
        for (int n = 0; n < 9; ++n)
        {
            for (int m = 0; m < 9; ++m)
            {
                if (!x.boxes[n].m_cells[m].SameStateAs(y.boxes[n].m_cells[m]))
                {
                    return false;
                }
            }
        }
    }
    return true;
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
    const std::string strIn = Scratch().Path("in.SUD");
    const std::string strOut = Scratch().Path("out.SUD");
    WriteInput(strIn, pData, nSize);

    // Open asks for a puzzle; a file without one must still load when nothing more is asked.
    CBoardWnd boardA;
    std::string strError;
    if (!boardA.LoadFromFile(strIn, &strError, true))
    {
        // A board that breaks the rules is refused whether a puzzle is asked for or not, and
        // leaves the board as it was.
        if (strError.rfind("The puzzle breaks the rules: ", 0) == 0 ||
            strError.rfind("The board's mode is ", 0) == 0 ||
            strError.rfind("The board is marked complete, but ", 0) == 0 ||
            strError.rfind("Savepoint ", 0) == 0)
        {
            Check(!boardA.LoadFromFile(strIn, &strError), "a refused board loaded");
            Check(boardA.SameStateAs(CBoardWnd()) && boardA.GetFileName().empty(),
                  "a refused load changed the board");
            return 0;
        }
        Check(strError.find("holds no puzzle") != std::string::npos, "a load failed otherwise");
        Check(boardA.LoadFromFile(strIn, &strError), "loading the input failed");
    }
    Check(boardA.SaveToFile(strOut, &strError), "saving failed");
    const std::string strSaved = ReadAll(strOut);

    CBoardWnd boardB;
    Check(boardB.LoadFromFile(strOut, &strError, true), "loading the saved file failed");
    Check(boardA.SameStateAs(boardB), "the reloaded board differs");
    Check(SameNotes(boardA, boardB), "the reloaded colours or savepoints differ");
    Check(boardA.GetTime() == boardB.GetTime(), "the reloaded time differs");
    Check(boardB.SaveToFile(strOut, &strError), "saving again failed");
    Check(ReadAll(strOut) == strSaved, "a second save wrote other bytes");

    // The same bytes as a recovery copy: refused, or a board whose own copy reads back as it.
    CBoardWnd boardC;
    if (boardC.LoadRecoveryCopy(strIn, &strError))
    {
        const std::string strCopy = Scratch().Path("copy.SUD");
        const std::string copy = boardC.RecoveryCopyBytes();
        WriteInput(strCopy, reinterpret_cast<const std::uint8_t*>(copy.data()), copy.size());
        CBoardWnd boardD;
        Check(boardD.LoadRecoveryCopy(strCopy, &strError), "a copy's own copy was refused");
        Check(boardC.SameStateAs(boardD) && SameNotes(boardC, boardD) &&
                  boardC.GetTime() == boardD.GetTime() &&
                  boardC.GetFileName() == boardD.GetFileName(),
              "a copy's own copy reads back otherwise");
    }

    // The Windows-named functions on the input file: a written value reads back.
    Check(WritePrivateProfileString("DIGIT(0,0)", "VISIBLE", "101", strIn.c_str()),
          "writing a value failed");
    char szBuffer[128];
    GetPrivateProfileString("digit(0,0)", "visible", "", szBuffer, sizeof szBuffer, strIn.c_str());
    Check(std::string(szBuffer) == "101", "a written value did not read back");
    return 0;
}
