// The puzzle assistant's answers about a board: whether its givens make a puzzle of one
// solution, what Check finds, and what the next press of Hint shows. Texts and marks for the
// window; nothing here changes the board.
#pragma once

#include "model/BoardMarks.h"
#include "solve/Count.h"
#include "solve/Grid.h"
#include "solve/Step.h"

#include <optional>
#include <string>

class CBoardWnd;

// The solutions of the board's givens, counted to two within the engine's work budget.
solve::CCount CountGivens(const CBoardWnd& board);

// The question Play asks before it starts a puzzle whose givens have no solution or several;
// empty when it has one, or when the count ran out of time (play then starts unasked).
// strLikelyTypo is a sentence that says where the likely typo is ("Without the 9 in row 1,
// column 6 the puzzle has one solution.", model/Teacher.h), said between what was found and the
// question; empty while none is known.
std::string PlayQuestion(solve::ECount eCount, const std::string& strLikelyTypo = std::string());
// Whether the question's default answer is No: for a puzzle that has no solution.
bool PlayQuestionDefaultsToNo(solve::ECount eCount);

// An answer of the assistant: its text, and the marks the board shows with it; for a hint's
// rung, the technique of its step.
struct CAssistantAnswer
{
    std::string m_strText;
    CBoardMarks m_marks;
    std::optional<solve::ETechnique> m_technique = std::nullopt;
};

// What a puzzle without exactly one solution is told; empty for one with one.
std::string CountText(solve::ECount eCount);

// Check: in setup, whether the givens have one solution; in play, the digits that are not the
// solution's and the candidates struck by hand that belong, their cells marked, the first few
// named in reading order and the rest counted ("The 2 in row 1, column 3 is wrong. In row 4,
// column 6 the struck 7 belongs. And 2 more."; "No mistakes so far." when there are none). A puzzle
// without exactly one solution is said to be so instead. A Check that marks nothing keeps the marks
// the board shows.
CAssistantAnswer CheckBoard(const CBoardWnd& board);

// Hint, in play: the next rung of the hint the board shows (the first when it shows none, the
// third again after the third): where to look, with that place marked; the technique; the
// step, with its cells and the candidates it places or strikes marked. A board with a mistake,
// or one no technique helps, gets a text that says so and no marks of its own: those of Check
// stay, as they do until the next change.
CAssistantAnswer NextHint(const CBoardWnd& board);

// The same in two parts, for a hint worked out off the window's thread: what it asks, taken from
// the board, and the answer, worked out from that alone (the engine's part, which may take long:
// it gives up under a cancelled scope of solve/Cancel.h, with an answer to throw away).
struct CHintQuestion
{
    solve::CGrid m_grid; // the board as the engine's grid (GridOf)
    CBoardMarks m_shown; // the marks the board shows

    bool operator==(const CHintQuestion& other) const
    {
        return m_grid == other.m_grid && m_shown == other.m_shown;
    }
};
CHintQuestion HintQuestionOf(const CBoardWnd& board);
CAssistantAnswer AnswerHint(const CHintQuestion& question);

// The cells the first two rungs of a hint mark for step on grid: the step's units or region, its
// cells, or every cell that shows its digit.
void MarkHintPlace(const solve::CGrid& grid, const solve::CStep& step, CBoardMarks& marks);
// The marks of Check among those shown, without any of a hint: what an answer that gives no step
// leaves on the board. Pressing Hint is no change, and its answer on a board with a mistake sends
// the player to what Check marked.
CBoardMarks CheckMarksOf(const CBoardMarks& shown);

// The third rung's marks of a step: its pattern's cells and the cells and candidates of its
// result, and its chain, if it has one.
CBoardMarks StepMarks(const solve::CStep& step);
