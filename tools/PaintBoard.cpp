// cellwick_paint_board: a worked example of a technique, painted by the board's own painting for
// the pictures of docs/. It makes puzzles of the technique's level (seeds 1, 2, ...), plays each
// by the engine's simplest steps until the next step is one of the technique, then asks the
// assistant for that step's three rungs, prints the puzzle and the rungs, and paints the board
// with the third rung's marks to a PNG file.
//
//   cellwick_paint_board TECHNIQUE OUT.png     TECHNIQUE as lists name it: "Pointing", "XY-wing"
#include "model/Assistant.h"
#include "model/BoardGrid.h"
#include "model/BoardWnd.h"
#include "platform/qt/QtDC.h"
#include "solve/Generate.h"
#include "solve/Step.h"
#include "solve/TechniqueTable.h"
#include "solve/Units.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <optional>
#include <string>

namespace
{
constexpr int kSide = 27 * 15; // the board's side in pixels: cells of 45
constexpr int kSeeds = 200;    // puzzles tried before the tool gives up

std::optional<solve::ETechnique> TechniqueNamed(const std::string& strName)
{
    for (const solve::CTechnique& row : solve::GetTechniques())
    {
        if (solve::TechniqueName(row.m_eTechnique) == strName)
        {
            return row.m_eTechnique;
        }
    }
    return std::nullopt;
}

// Carries a step out on the board as a player would: the placement, or every strike.
void CarryOut(CBoardWnd& board, const solve::CStep& step)
{
    auto boxAndCell = [](int n) {
        return std::pair{solve::BoxOf(n), 3 * (solve::RowOf(n) % 3) + solve::ColumnOf(n) % 3};
    };
    if (step.IsPlacement())
    {
        const auto [b, c] = boxAndCell(step.m_nPlaceCell);
        board.Place(b, c, step.m_nPlaceDigit - 1);
        return;
    }
    for (const solve::CCandidate& strike : step.m_strikes)
    {
        const auto [b, c] = boxAndCell(strike.m_nCell);
        board.StrikeOrRestore(b, c, strike.m_nDigit - 1);
    }
}

std::string Givens(const solve::CGrid& grid)
{
    std::string str;
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        const int d = grid.GetDigit(n);
        str += d == 0 ? '.' : static_cast<char>('0' + d);
    }
    return str;
}

// Plays the puzzle of seed nSeed to the technique's first step; true with the board there.
bool PlayTo(solve::ETechnique eTechnique, std::uint64_t nSeed, CBoardWnd& board,
            std::string& strGivens)
{
    const std::optional<solve::CPuzzle> puzzle = solve::Generate(solve::LevelOf(eTechnique), nSeed);
    if (!puzzle)
    {
        return false;
    }
    strGivens = Givens(puzzle->m_givens);
    CBoardWnd fresh;
    board.CopyFrom(fresh);
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        if (const int d = puzzle->m_givens.GetDigit(n); d != 0)
        {
            board.SetGiven(solve::BoxOf(n), 3 * (solve::RowOf(n) % 3) + solve::ColumnOf(n) % 3,
                           d - 1);
        }
    }
    board.SetMode(MODE_PLAY);
    for (int nStep = 0; nStep < 400; ++nStep)
    {
        const solve::CHint hint =
            solve::FindStep(GridOf(board), puzzle->m_solution, solve::ECount::Unique);
        if (hint.m_eResult != solve::EHint::Step)
        {
            return false;
        }
        if (hint.m_step.m_eTechnique == eTechnique)
        {
            return true;
        }
        CarryOut(board, hint.m_step);
    }
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: cellwick_paint_board TECHNIQUE OUT.png\n");
        return 2;
    }
    const std::optional<solve::ETechnique> eTechnique = TechniqueNamed(argv[1]);
    if (!eTechnique)
    {
        std::fprintf(stderr, "cellwick_paint_board: no technique is named \"%s\"\n", argv[1]);
        return 2;
    }
    CBoardWnd board;
    std::string strGivens;
    std::uint64_t nSeed = 1;
    while (nSeed <= kSeeds && !PlayTo(*eTechnique, nSeed, board, strGivens))
    {
        ++nSeed;
    }
    if (nSeed > kSeeds)
    {
        std::fprintf(stderr, "cellwick_paint_board: no %s in %d puzzles\n", argv[1], kSeeds);
        return 1;
    }
    std::printf("puzzle (seed %llu): %s\n", static_cast<unsigned long long>(nSeed),
                strGivens.c_str());
    for (int nRung = 1; nRung <= 3; ++nRung)
    {
        const CAssistantAnswer answer = NextHint(board);
        board.SetMarks(answer.m_marks);
        std::printf("rung %d: %s\n", nRung, answer.m_strText.c_str());
    }
    QImage image(kSide + 1, kSide + 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        CQtDC dc(painter, 96);
        board.DrawBoard(&dc, 0, 0, kSide, kSide);
    }
    // The pixels as painted (a palette would shift the look's colours), compressed the most.
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG", 0))
    {
        std::fprintf(stderr, "cellwick_paint_board: could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
