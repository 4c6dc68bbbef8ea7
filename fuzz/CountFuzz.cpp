// Fuzz target over the solution counter: the bytes are a board (cells and digits, rules broken
// or not, or givens drawn from a solved grid and perhaps spoilt). On each: the counter's answer
// is never "unknown", agrees with a plain backtracking counter (support/CountReference.h)
// wherever that one decides, and every build of the search gives the same answer, the same
// first solution and the same work.
#include "solve/Count.h"
#include "solve/Search.h"
#include "support/CountReference.h"
#include "support/SolvedGrid.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace solve;

namespace
{
void Check(bool bOk, const char* pszWhat, const CDigits& board)
{
    if (!bOk)
    {
        std::fprintf(stderr, "count_fuzz: %s: %s\n", pszWhat, CGrid(board).ToString().c_str());
        std::abort();
    }
}

class CBytes
{
public:
    CBytes(const std::uint8_t* pData, std::size_t nSize) : m_pData(pData), m_nSize(nSize) {}
    bool Empty() const { return m_nAt >= m_nSize; }
    unsigned Next() { return m_nAt < m_nSize ? m_pData[m_nAt++] : 0u; }

private:
    const std::uint8_t* m_pData;
    std::size_t m_nSize;
    std::size_t m_nAt = 0;
};

// The board: after a first byte that chooses the kind, pairs of bytes. Kind even: each pair a
// cell and a digit (0 empties it), whatever the rules say. Kind odd: the solved grid with its
// digits relabelled by the first nine bytes, then each pair a cell to give and, when its byte is
// above 240, a digit to put there instead of the grid's.
CDigits BoardFrom(CBytes& bytes)
{
    CDigits board{};
    if ((bytes.Next() & 1) == 0)
    {
        while (!bytes.Empty())
        {
            const unsigned n = bytes.Next() % 81;
            board[n] = static_cast<std::uint8_t>(bytes.Next() % 10);
        }
        return board;
    }
    int label[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int k = 8; k > 0; --k)
    {
        const unsigned j = bytes.Next() % static_cast<unsigned>(k + 1);
        const int t = label[k];
        label[k] = label[j];
        label[j] = t;
    }
    while (!bytes.Empty())
    {
        const unsigned n = bytes.Next() % 81;
        const unsigned spoil = bytes.Next();
        const int d = label[solved_grid::IndexOf(static_cast<int>(n))] + 1;
        board[n] =
            static_cast<std::uint8_t>(spoil > 240 ? spoil % 9 + 1 : static_cast<unsigned>(d));
    }
    return board;
}

bool Solves(const CDigits& solution, const CDigits& board)
{
    const CGrid grid(solution);
    if (!grid.IsFull() || grid.BreaksRules())
    {
        return false;
    }
    for (std::size_t n = 0; n < 81; ++n)
    {
        if (board[n] != 0 && board[n] != solution[n])
        {
            return false;
        }
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    CBytes bytes(pData, nSize);
    const CDigits board = BoardFrom(bytes);
    const CCount count = CountSolutions(CGrid(board));
    Check(count.m_eCount != ECount::Unknown, "no answer within the budget", board);
    Check(count.m_nFound == 0 || Solves(count.m_solution, board), "a false solution", board);
    const count_reference::CResult reference = count_reference::Count(board, 2, 100000);
    if (!reference.m_bGaveUp)
    {
        Check(count.m_nFound == reference.m_nFound, "another count than backtracking's", board);
        Check(reference.m_nFound != 1 || count.m_solution == reference.m_first,
              "another solution than backtracking's", board);
    }
    else
    {
        Check(reference.m_nFound == 0 || count.m_nFound > 0, "a solution missed", board);
    }
    if (IsSearchPathAvailable(ESearchPath::Avx2))
    {
        CSearch portable(2, kWorkBudget);
        CSearch wide(2, kWorkBudget);
        portable.SetPath(ESearchPath::Portable);
        wide.SetPath(ESearchPath::Avx2);
        portable.Run(board);
        wide.Run(board);
        Check(portable.GetFound() == wide.GetFound() && portable.GetWork() == wide.GetWork() &&
                  portable.GetFirstSolution() == wide.GetFirstSolution(),
              "the builds differ", board);
    }
    return 0;
}
