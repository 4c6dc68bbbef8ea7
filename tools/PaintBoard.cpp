// cellwick_paint_board: a worked example of a technique, painted by the board's own painting for
// the pictures of docs/. It asks the practice maker (solve/Practice.h) for a puzzle whose walk of
// simplest steps needs the technique, seeds 1, 2, ... in turn, and takes the position just
// before that step; it asks the assistant there for the step's three rungs, prints the puzzle
// and the rungs, and paints the board with the third rung's marks to a PNG file.
//
// The walk never comes to two techniques on generated puzzles (solve::NeverNeeded: an X-chain
// always does a multi-colouring's work first, and a plain net a nested net's). For those the tool
// asks the technique's finder alone on the practice positions of the techniques just before it
// in the table, until it applies (for a nested net, until the net it gives holds a net of its
// own). It then prints "finder alone:" and the technique of the simplest step there, which a
// press of Hint would give instead, and the rungs of the finder's step.
//
//   cellwick_paint_board TECHNIQUE OUT.png     TECHNIQUE as lists name it: "Pointing", "XY-wing"
#include "model/Assistant.h"
#include "model/BoardGrid.h"
#include "model/BoardWnd.h"
#include "platform/qt/QtDC.h"
#include "solve/Practice.h"
#include "solve/Step.h"
#include "solve/StepText.h"
#include "solve/TechniqueTable.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>

namespace
{
constexpr int kSide = 27 * 15; // the board's side in pixels: cells of 45
// Seeds tried before the tool gives up: each is up to kPracticeAttempts puzzles, and a rare
// technique (a unique rectangle of type 5) is missing from the attempts of a seed now and then.
constexpr std::uint64_t kSeeds = 8;
// The techniques before a technique whose practice positions are asked for one that the walk
// never comes to.
constexpr int kTechniquesBefore = 3;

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

// The board at a position of a puzzle, in play, as a practice puzzle starts.
void ShowPosition(CBoardWnd& board, const solve::CGrid& givens, const solve::CGrid& position)
{
    std::array<int, 81> givenDigits{};
    std::array<int, 81> digits{};
    std::array<unsigned, 81> candidates{};
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        givenDigits[n] = givens.GetDigit(n);
        digits[n] = position.GetDigit(n);
        candidates[n] = position.GetCandidates(n);
    }
    board.NewFromGivens(givenDigits);
    board.StartPlayAt(digits, candidates);
}

// Whether a forcing net's branches hold a net of its own: what sets a nested net apart from the
// plain net that the nested finder may also give.
bool HasNestedNet(const solve::CStep& step)
{
    return std::any_of(step.m_branches.begin(), step.m_branches.end(),
                       [](const solve::CBranch& branch)
                       {
                           return std::any_of(branch.m_facts.begin(), branch.m_facts.end(),
                                              [](const solve::CFact& fact)
                                              { return fact.m_eRule == solve::EFactRule::Nested; });
                       });
}

struct CExample
{
    std::uint64_t m_nSeed = 0;
    solve::CGrid m_givens;
    solve::CGrid m_position;
    solve::CStep m_step;
    // Where only the finder was asked: the technique of the simplest step of the position.
    std::optional<solve::ETechnique> m_simplest;
};

// The practice position of the technique: its simplest step is one of it.
std::optional<CExample> PracticeExample(solve::ETechnique eTechnique)
{
    for (std::uint64_t nSeed = 1; nSeed <= kSeeds; ++nSeed)
    {
        if (std::optional<solve::CPractice> practice = solve::MakePractice(eTechnique, nSeed))
        {
            return CExample{nSeed, practice->m_puzzle.m_givens, practice->m_start, practice->m_step,
                            std::nullopt};
        }
    }
    return std::nullopt;
}

// A position where the technique's finder alone takes a step: a practice position of one of the
// few techniques just before it in the table, where a step of that one is the simplest, as hard a
// position as the walk comes to short of the technique itself.
std::optional<CExample> FinderExample(solve::ETechnique eTechnique)
{
    for (std::uint64_t nSeed = 1; nSeed <= kSeeds; ++nSeed)
    {
        for (int k = static_cast<int>(eTechnique) - 1;
             k >= std::max(static_cast<int>(eTechnique) - kTechniquesBefore, 0); --k)
        {
            const std::optional<solve::CPractice> practice =
                solve::MakePractice(static_cast<solve::ETechnique>(k), nSeed);
            if (!practice)
            {
                continue;
            }
            const std::optional<solve::CStep> step =
                solve::FindStepOf(practice->m_start, eTechnique, solve::ECount::Unique);
            if (step && (eTechnique != solve::ETechnique::NestedForcingNet || HasNestedNet(*step)))
            {
                return CExample{nSeed, practice->m_puzzle.m_givens, practice->m_start, *step,
                                practice->m_step.m_eTechnique};
            }
        }
    }
    return std::nullopt;
}

// The three rungs of the example's step on the board, as Hint gives them: from the assistant
// itself where the step is the simplest, else made as the assistant makes them from the step.
bool ShowRungs(CBoardWnd& board, const CExample& example)
{
    for (int nRung = 1; nRung <= 3; ++nRung)
    {
        CAssistantAnswer answer;
        if (!example.m_simplest)
        {
            answer = NextHint(board);
            if (answer.m_technique != example.m_step.m_eTechnique)
            {
                return false;
            }
        }
        else
        {
            answer.m_strText = solve::StepText(example.m_step, static_cast<solve::ERung>(nRung));
            answer.m_marks.m_nHintRung = nRung;
            if (nRung < 3)
            {
                MarkHintPlace(example.m_position, example.m_step, answer.m_marks);
            }
            else
            {
                answer.m_marks = StepMarks(example.m_step);
            }
        }
        board.SetMarks(answer.m_marks);
        std::printf("rung %d: %s\n", nRung, answer.m_strText.c_str());
    }
    return true;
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
    const std::optional<CExample> example =
        solve::NeverNeeded(*eTechnique) ? FinderExample(*eTechnique) : PracticeExample(*eTechnique);
    if (!example)
    {
        std::fprintf(stderr, "cellwick_paint_board: no %s on the puzzles of %llu seeds\n", argv[1],
                     static_cast<unsigned long long>(kSeeds));
        return 1;
    }
    std::printf("puzzle (seed %llu): %s\n", static_cast<unsigned long long>(example->m_nSeed),
                Givens(example->m_givens).c_str());
    if (example->m_simplest)
    {
        std::printf("finder alone: %s\n", solve::TechniqueName(*example->m_simplest).c_str());
    }
    CBoardWnd board;
    ShowPosition(board, example->m_givens, example->m_position);
    if (!ShowRungs(board, *example))
    {
        std::fprintf(stderr, "cellwick_paint_board: Hint gives another step than the practice's\n");
        return 1;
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
