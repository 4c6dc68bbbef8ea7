// A hand-made chain on a real board, for the tests of how a hint's chain is drawn: every kind of
// node (candidates, a group, an almost locked set), strong and weak links, a link whose straight
// line would cross a row of shown candidates and one whose straight line crosses nothing. Its
// logic is not the point: the drawing tests need its shapes. And the engine's own: the first
// chain a walk of hints meets on a puzzle of our generator.
#pragma once

#include "model/Assistant.h"
#include "model/BoardGrid.h"
#include "model/BoardWnd.h"
#include "solve/Generate.h"
#include "solve/Step.h"

#include <array>
#include <optional>
#include <string>

namespace chain_sample
{
// A published puzzle with one solution; in play, every empty cell shows its rule candidates:
//   r1: 5 3 124 26 7 2468 1489 1249 248        r2: 6 247 247 1 9 5 3478 234 2478
//   r8: 23 278 237 4 1 9 36 3 5                r9: 123 1245 12345 2356 8 26 1346 7 9
inline const char kPuzzle[] =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

inline solve::CNode Candidate(int n, int d)
{
    solve::CNode node;
    node.m_nDigit = d;
    node.m_cells = {n};
    return node;
}

// The chain (2)r1c3=r1c9-(8)r1c9=(4)r2c789-(3)ALS{r8c1,r8c7}=(3)r9c1, striking 4 from r1c8.
// Its nodes: 0 the 2 of r1c3, 1 the 2 of r1c9 (the straight line from 0 runs along the top
// slots of row 1, over the 1s and 2s shown between), 2 the 8 of r1c9 (two slots below: nothing
// shown between), 3 the group of 4s in r2c7-9, 4 the 3s of the set r8c1 r8c7 (digits 2, 3, 6),
// 5 the 3 of r9c1.
inline solve::CStep Step()
{
    solve::CStep step;
    step.m_eTechnique = solve::ETechnique::XChain;
    step.m_cells = {2, 8, 15, 16, 17, 63, 69, 72};
    step.m_digits =
        solve::DigitBit(2) | solve::DigitBit(3) | solve::DigitBit(4) | solve::DigitBit(8);
    solve::CNode group;
    group.m_eKind = solve::ENode::Group;
    group.m_nDigit = 4;
    group.m_cells = {15, 16, 17};
    solve::CNode set;
    set.m_eKind = solve::ENode::Set;
    set.m_nDigit = 3;
    set.m_cells = {63, 69};
    set.m_setCells = {63, 69};
    set.m_setDigits = solve::DigitBit(2) | solve::DigitBit(3) | solve::DigitBit(6);
    step.m_nodes = {Candidate(2, 2), Candidate(8, 2), Candidate(8, 8), group, set,
                    Candidate(72, 3)};
    using solve::ELink;
    step.m_links = {{0, 1, ELink::Strong},
                    {1, 2, ELink::Weak},
                    {2, 3, ELink::Strong},
                    {3, 4, ELink::Weak},
                    {4, 5, ELink::Strong}};
    step.m_strikes = {{7, 4}};
    return step;
}

// The puzzle in play on board, rule candidates shown.
inline void Load(CBoardWnd& board)
{
    std::array<int, 81> digits{};
    for (std::size_t n = 0; n < 81; ++n)
    {
        digits[n] = kPuzzle[n] - '0';
    }
    board.NewFromGivens(digits);
    board.RestartPlay();
}

// Plays hints on board from the givens of a Fiendish puzzle of our generator, carrying out each
// step by moves, up to the first step that is a chain of at least three links; that step, with
// board at the position it is the hint for. Nothing when no seed of a few gives one.
inline std::optional<solve::CStep> WalkToChain(CBoardWnd& board)
{
    for (std::uint64_t nSeed = 101; nSeed < 131; ++nSeed)
    {
        const std::optional<solve::CPuzzle> puzzle =
            solve::Generate(solve::ELevel::Fiendish, nSeed);
        if (!puzzle)
        {
            continue;
        }
        std::array<int, 81> digits{};
        for (int n = 0; n < 81; ++n)
        {
            digits[static_cast<std::size_t>(n)] = puzzle->m_givens.GetDigit(n);
        }
        board.NewFromGivens(digits);
        board.RestartPlay();
        for (int nStep = 0; nStep < 200; ++nStep)
        {
            const solve::CHint hint =
                solve::FindStep(GridOf(board), puzzle->m_solution, solve::ECount::Unique);
            if (hint.m_eResult != solve::EHint::Step)
            {
                break;
            }
            if (hint.m_step.m_links.size() >= 3)
            {
                return hint.m_step;
            }
            int b = 0, c = 0;
            if (hint.m_step.IsPlacement())
            {
                CBoardWnd::ColRowToBoxCell(hint.m_step.m_nPlaceCell % 9,
                                           hint.m_step.m_nPlaceCell / 9, &b, &c);
                board.PlaceDigit(b, c, hint.m_step.m_nPlaceDigit - 1);
            }
            for (const solve::CCandidate& strike : hint.m_step.m_strikes)
            {
                CBoardWnd::ColRowToBoxCell(strike.m_nCell % 9, strike.m_nCell / 9, &b, &c);
                board.SetCandidate(b, c, strike.m_nDigit - 1, 0);
            }
        }
    }
    return std::nullopt;
}
} // namespace chain_sample
