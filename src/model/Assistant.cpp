// The assistant's answers: the givens counted, the mistakes found and the hint's rungs, each
// asked of the solving engine about the board as its grid.
#include "model/Assistant.h"

#include "model/BoardGrid.h"
#include "model/BoardWnd.h"
#include "model/Teacher.h"
#include "platform/Text.h"
#include "solve/Check.h"
#include "solve/Step.h"
#include "solve/StepText.h"

#include <algorithm>
#include <string>
#include <vector>

// Check names this many cells with a mistake and counts the others: a list a listener can keep
// in mind.
constexpr std::size_t kNamedMistakes = 3;

std::string CountText(solve::ECount eCount)
{
    switch (eCount)
    {
    case solve::ECount::None:
        return Tr("Assistant", "This puzzle has no solution.");
    case solve::ECount::Several:
        return Tr("Assistant", "This puzzle has more than one solution.");
    case solve::ECount::Unknown:
        return Tr("Assistant", "Cellwick could not tell in time whether this puzzle has one "
                               "solution.");
    case solve::ECount::Unique:
        break;
    }
    return std::string();
}

namespace
{
CAssistantAnswer CheckMistakes(const CBoardWnd& board, const solve::CDigits& solution)
{
    CAssistantAnswer answer;
    // One sentence a cell, in reading order, as the marked cells are visited.
    std::vector<int> cells;
    for (const solve::CMistake& mistake : solve::FindMistakes(GridOf(board), solution))
    {
        const int n = mistake.m_nCell;
        if (cells.empty() || cells.back() != n)
        {
            cells.push_back(n);
        }
        if (mistake.m_eKind == solve::EMistake::WrongDigit)
        {
            answer.m_marks.Add(n, CBoardMarks::kWrongDigit);
        }
        else
        {
            answer.m_marks.Add(n, CBoardMarks::kStruckBelongs);
            answer.m_marks.m_belonging[n] |=
                static_cast<std::uint16_t>(solve::DigitBit(mistake.m_nDigit));
        }
    }
    if (cells.empty())
    {
        answer.m_strText = Tr("Assistant", "No mistakes so far.");
        return answer;
    }
    std::vector<std::string> sentences;
    for (std::size_t k = 0; k < cells.size() && k < kNamedMistakes; ++k)
    {
        const int n = cells[k];
        const std::string strCell = solve::CellName(n);
        if (answer.m_marks.Has(n, CBoardMarks::kWrongDigit))
        {
            sentences.push_back(FormatText(Tr("Assistant", "The %1 in %2 is wrong."),
                                           {std::to_string(board.CellAt(n).GetDigit()), strCell}));
        }
        else
        {
            // A cell has one solution digit: one struck candidate belongs there.
            sentences.push_back(FormatText(Tr("Assistant", "In %1 the struck %2 belongs."),
                                           {strCell, std::to_string(solution[n])}));
        }
    }
    if (cells.size() > kNamedMistakes)
    {
        const int nMore = static_cast<int>(cells.size() - kNamedMistakes);
        //: The cells with a mistake that the answer does not name; the board marks them all.
        sentences.push_back(TrN("Assistant", "And %n more.", nullptr, nMore));
    }
    for (const std::string& strSentence : sentences)
    {
        answer.m_strText += (answer.m_strText.empty() ? "" : " ") + strSentence;
    }
    return answer;
}

} // namespace

void MarkHintPlace(const solve::CGrid& grid, const solve::CStep& step, CBoardMarks& marks)
{
    switch (solve::StepPlaceOf(step.m_eTechnique))
    {
    case solve::EStepPlace::Units:
    case solve::EStepPlace::Region:
        for (int u : solve::StepPlaceOf(step.m_eTechnique) == solve::EStepPlace::Units
                         ? step.m_units
                         : solve::RegionUnitsOf(step))
        {
            for (int n : solve::kUnits[u])
            {
                marks.Add(n, CBoardMarks::kHintPlace);
            }
        }
        break;
    case solve::EStepPlace::Cells:
        for (int n : step.m_cells)
        {
            marks.Add(n, CBoardMarks::kHintPlace);
        }
        break;
    case solve::EStepPlace::Digit:
        for (int n = 0; n < solve::kCellCount; ++n)
        {
            if (grid.GetDigit(n) == 0 && (grid.GetCandidates(n) & step.m_digits) != 0)
            {
                marks.Add(n, CBoardMarks::kHintPlace);
            }
        }
        break;
    }
}

CBoardMarks CheckMarksOf(const CBoardMarks& shown)
{
    CBoardMarks marks;
    for (std::size_t n = 0; n < marks.m_cells.size(); ++n)
    {
        marks.m_cells[n] = static_cast<std::uint8_t>(
            shown.m_cells[n] & (CBoardMarks::kWrongDigit | CBoardMarks::kStruckBelongs));
    }
    marks.m_belonging = shown.m_belonging;
    return marks;
}

namespace
{
// The third rung's marks: the pattern's cells, the cells and candidates of its result, and
// the chain.
void MarkStep(const solve::CStep& step, CBoardMarks& marks)
{
    marks.m_chainNodes = step.m_nodes;
    marks.m_chainLinks = step.m_links;
    for (int n : step.m_cells)
    {
        marks.Add(n, CBoardMarks::kHintStep);
    }
    auto markCandidate = [&marks](int n, int d)
    {
        marks.Add(n, CBoardMarks::kHintStep);
        marks.m_candidates[n] |= static_cast<std::uint16_t>(solve::DigitBit(d));
    };
    if (step.IsPlacement())
    {
        markCandidate(step.m_nPlaceCell, step.m_nPlaceDigit);
    }
    for (const solve::CCandidate& strike : step.m_strikes)
    {
        markCandidate(strike.m_nCell, strike.m_nDigit);
    }
}
} // namespace

solve::CCount CountGivens(const CBoardWnd& board)
{
    return solve::CountSolutions(GridOf(board).Givens());
}

std::string PlayQuestion(solve::ECount eCount, const std::string& strLikelyTypo)
{
    if (eCount != solve::ECount::None && eCount != solve::ECount::Several)
    {
        return std::string();
    }
    // What was found, where the typo may be, then the question: each a sentence of its own.
    std::string str = CountText(eCount);
    if (!strLikelyTypo.empty())
    {
        str += " " + strLikelyTypo;
    }
    return str + " " + Tr("Assistant", "Play it anyway?");
}

bool PlayQuestionDefaultsToNo(solve::ECount eCount)
{
    // Return must not start a puzzle that cannot be finished; one with several solutions can be.
    return eCount == solve::ECount::None;
}

CAssistantAnswer CheckBoard(const CBoardWnd& board)
{
    const solve::CCount count = CountGivens(board);
    CAssistantAnswer answer;
    if (count.m_eCount != solve::ECount::Unique)
    {
        answer.m_strText = CountText(count.m_eCount);
    }
    else if (board.GetMode() == MODE_SETUP)
    {
        // In setup every digit is a given: there is nothing to be wrong but the puzzle.
        answer.m_strText = Tr("Assistant", "This puzzle has exactly one solution.");
    }
    else
    {
        answer = CheckMistakes(board, count.m_solution);
    }
    // Pressing Check is no change: a Check that marks nothing leaves the marks shown (a hint's,
    // whose next press then climbs on), as a Hint that gives no step leaves Check's.
    if (answer.m_marks.IsEmpty())
    {
        answer.m_marks = board.GetMarks();
    }
    return answer;
}

CBoardMarks StepMarks(const solve::CStep& step)
{
    CBoardMarks marks;
    marks.m_nHintRung = 3;
    MarkStep(step, marks);
    return marks;
}

CAssistantAnswer NextHint(const CBoardWnd& board)
{
    return AnswerHint(HintQuestionOf(board));
}

CHintQuestion HintQuestionOf(const CBoardWnd& board)
{
    return CHintQuestion{GridOf(board), board.GetMarks()};
}

CAssistantAnswer AnswerHint(const CHintQuestion& question)
{
    const solve::CCount count = solve::CountSolutions(question.m_grid.Givens());
    if (count.m_eCount == solve::ECount::Several)
    {
        return AnswerCommonHint(question);
    }
    if (count.m_eCount != solve::ECount::Unique)
    {
        return {CountText(count.m_eCount), CheckMarksOf(question.m_shown)};
    }
    // The count is Unique here, which lets in the steps that rest on there being one solution.
    const solve::CHint hint = solve::FindStep(question.m_grid, count.m_solution, count.m_eCount);
    switch (hint.m_eResult)
    {
    case solve::EHint::Mistake:
        return {Tr("Assistant", "The board has a mistake. Check, Ctrl+K, shows where."),
                CheckMarksOf(question.m_shown)};
    case solve::EHint::NoStep:
        return {Tr("Assistant", "No step found with the techniques Cellwick knows."),
                CheckMarksOf(question.m_shown)};
    case solve::EHint::Solved:
        return {Tr("Assistant", "The puzzle is solved."), CheckMarksOf(question.m_shown)};
    case solve::EHint::Step:
        break;
    }
    // The board drops a hint's marks at its next change, so marks still shown mean that
    // nothing has changed since the last press: the hint climbs a rung.
    const int nRung = std::min(question.m_shown.m_nHintRung + 1, 3);
    CAssistantAnswer answer;
    answer.m_strText = solve::StepText(hint.m_step, static_cast<solve::ERung>(nRung));
    answer.m_technique = hint.m_step.m_eTechnique;
    answer.m_marks.m_nHintRung = nRung;
    if (nRung < 3)
    {
        MarkHintPlace(question.m_grid, hint.m_step, answer.m_marks);
    }
    else
    {
        answer.m_marks = StepMarks(hint.m_step);
    }
    return answer;
}
