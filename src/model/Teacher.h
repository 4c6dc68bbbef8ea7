// The assistant as a teacher: why a digit Check found is wrong or a struck candidate belongs,
// why a candidate is struck, the way through from the board as it stands, hints on a puzzle of
// several solutions and the likely typo of one with none. Texts and marks for the window;
// nothing here changes the board.
#pragma once

#include "model/Assistant.h"
#include "solve/Count.h"
#include "solve/Step.h"
#include "solve/Typo.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

class CBoardWnd;

// Check's Why?, in play on a puzzle of one solution: for each mistake Check finds (up to
// kExplainedMistakes, the rest counted), a short proof from the givens and the player's right
// digits: nRung 1 the claim and where its contradiction lies ("Row 3, column 4 cannot be 5.
// Look at row 3."), with that place marked; nRung 2 the claim and why ("... With 5 there, 7 has
// no place left in row 3."), with the cells of the proof marked. The marks of Check stay. An
// empty text when Check finds nothing to explain.
constexpr int kExplainedMistakes = 3;
CAssistantAnswer ExplainMistakes(const CBoardWnd& board, int nRung);

// Why struck?, in play: each candidate struck by hand in cell nCell of the board, one line each:
// struck rightly, by the simplest step that strikes it from the board as it stands ("8 is struck
// rightly. A hidden single in box 5 puts 3 here."), with that step's cells marked; struck
// rightly, but by a step not yet on the board (its technique and place, as a hint's second
// rung); or a mistake ("4 belongs here. Striking it was a mistake."). The board's other mistakes
// are put right first, so that no step rests on them. In two parts, as a hint, for the engine's
// thread: the question, taken from the board, and the answer, from that alone; the answer gives
// up under a cancelled scope of solve/Cancel.h, with an answer to throw away.
struct CWhyStruckQuestion
{
    solve::CGrid m_grid; // the board as the engine's grid (GridOf)
    int m_nCell = 0;     // the cursor cell, numbered as in solve/Units.h
    CBoardMarks m_shown; // the marks the board shows

    bool operator==(const CWhyStruckQuestion& other) const
    {
        return m_grid == other.m_grid && m_nCell == other.m_nCell && m_shown == other.m_shown;
    }
};
CWhyStruckQuestion WhyStruckQuestionOf(const CBoardWnd& board);
CAssistantAnswer AnswerWhyStruck(const CWhyStruckQuestion& question);

// One step of the way through: what its line says (the technique and where, as a hint's second
// rung), what a hint's third rung says of it, and the marks that show it on the board.
struct CWayStep
{
    solve::CStep m_step;
    std::string m_strLine;
    std::string m_strStep;
    CBoardMarks m_marks;
};

struct CWayThrough
{
    // The text to show instead of steps (the board has a mistake, the puzzle has no single
    // solution, it is solved); empty when there are steps.
    std::string m_strText;
    std::vector<CWayStep> m_steps;
    // Whether the steps fill the board; otherwise the techniques stop after them.
    bool m_bFinished = false;
};

// The steps from grid, the board as it stands, to the end, simplest first, for the puzzle whose
// givens count has given: on a board with a mistake, or a puzzle without one solution, a text
// that says so instead. Made from a copy of the board's grid, so that it can run off the
// window's thread; nothing once *pCancel turns true.
std::optional<CWayThrough> FindWayThrough(const solve::CGrid& grid, const solve::CCount& count,
                                          const std::atomic<bool>* pCancel = nullptr);

// How many of the steps revealed before a change are still to be made after it: the leading
// steps of the old list, revealed, whose results are not on grid yet.
int StillRevealed(const std::vector<CWayStep>& revealed, const solve::CGrid& grid);

// Hint on a puzzle whose givens have several solutions: the next rung of a step that holds in
// every solution that fits the board, with a sentence that says the puzzle is not yet unique;
// or why there is none.
CAssistantAnswer AnswerCommonHint(const CHintQuestion& question);

// The sentence Play adds to its question about givens without a solution: where the likely typo
// is ("Without the 9 in row 1, column 6 the puzzle has one solution."), up to kTypoSentences of
// them; empty when none is found.
constexpr int kTypoSentences = 3;
std::string TypoText(const std::vector<solve::CTypo>& typos);

// The likely typo of givens without a solution in one call, for a question that names it: the
// sentence of TypoText from FindTypos on givens (a grid of givens alone, or a board whose
// givens are taken); empty when none is found, when the givens have a solution, or once
// *pCancel turns true. Takes up to a second on the hardest givens: call it off the window's
// thread.
std::string LikelyTypoText(const solve::CGrid& givens, const std::atomic<bool>* pCancel = nullptr);
