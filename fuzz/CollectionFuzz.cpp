// Fuzz target: any bytes as a file or a pasted text of puzzles (one a line, HoDoKu's library,
// OpenSudoku's XML) read as one puzzle, a collection whose every puzzle reads or is refused with
// a reason and its line, or are refused with a reason.
#include "storage/PuzzleCollection.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
void Check(bool bOk, const char* pszWhat)
{
    if (!bOk)
    {
        std::fprintf(stderr, "collection_fuzz: %s\n", pszWhat);
        std::abort();
    }
}

// The number of lines of a text, as the readers count them (CR LF, LF and CR each end one).
int CountLines(const std::string& strText)
{
    int nLines = 1;
    for (std::size_t k = 0; k < strText.size(); ++k)
    {
        if (strText[k] == '\n' ||
            (strText[k] == '\r' && (k + 1 == strText.size() || strText[k + 1] != '\n')))
        {
            ++nLines;
        }
    }
    return nLines;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    const std::string strText(reinterpret_cast<const char*>(pData), nSize);
    const CPuzzleSource source = ReadPuzzles(strText);
    switch (source.m_eKind)
    {
    case CPuzzleSource::EKind::Refused:
        Check(source.m_puzzle.m_nResult != PUZZLE_TEXT_OK, "a refusal that reads");
        Check(!source.m_puzzle.m_strReason.empty(), "a refusal without a reason");
        return 0;
    case CPuzzleSource::EKind::Puzzle:
        Check(source.m_puzzle.m_nResult == PUZZLE_TEXT_OK, "a puzzle that does not read");
        return 0;
    case CPuzzleSource::EKind::Collection:
        break;
    }
    const CPuzzleCollection& collection = source.m_collection;
    Check(collection.GetCount() >= 2, "a collection of fewer than two");
    const int nLines = CountLines(strText);
    int nLastLine = 0;
    for (int n = 0; n < collection.GetCount(); ++n)
    {
        const int nLine = collection.GetLine(n);
        Check(nLine >= 1 && nLine <= nLines, "a puzzle on no line of the text");
        Check(nLine >= nLastLine, "puzzles out of the text's order");
        nLastLine = nLine;
        const CPositionText puzzle = collection.GetPuzzle(n);
        Check((puzzle.m_nResult == PUZZLE_TEXT_OK) == puzzle.m_strReason.empty(),
              "a puzzle's reason does not match its result");
    }
    // Grading costs milliseconds: the first puzzle stands for the others.
    const CPuzzleGrade grade = GradePuzzle(collection, 0);
    Check(!GradeText(grade).empty(), "a grade without a text");
    Check((grade.m_eKind == CPuzzleGrade::EKind::Refused) ==
              (collection.GetPuzzle(0).m_nResult != PUZZLE_TEXT_OK),
          "a refused grade of a puzzle that reads, or the other way round");
    return 0;
}
