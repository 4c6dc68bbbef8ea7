// The teacher's answers: proofs for Check's mistakes, the steps that strike candidates, the way
// through, hints on a puzzle of several solutions and the likely typo, each asked of the
// solving engine about the board as its grid.
#include "model/Teacher.h"

#include "model/BoardGrid.h"
#include "model/BoardWnd.h"
#include "platform/Text.h"
#include "solve/Cancel.h"
#include "solve/Check.h"
#include "solve/Proof.h"
#include "solve/ProofText.h"
#include "solve/Several.h"
#include "solve/StepText.h"
#include "solve/Striking.h"
#include "solve/Walk.h"

#include <algorithm>

namespace
{
std::string Number(int n)
{
    return std::to_string(n);
}

// The board's givens and the player's digits that are the solution's, every empty cell showing
// the candidates no digit forbids: what a proof may rest on.
solve::CGrid RightDigits(const solve::CGrid& grid, const solve::CDigits& solution)
{
    solve::CGrid base;
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        const int d = grid.GetDigit(n);
        // A digit that differs from the solution becomes 0, an empty cell, so no proof can rest on
        // a mistake. The given flag is carried over.
        base.SetDigit(n, d == solution[n] ? d : 0, grid.IsGiven(n));
    }
    // Must follow the loop, since which candidates are forbidden depends on all the digits. The
    // player's own strikes are not carried over, so a wrong strike can't enter a proof either.
    base.ShowRuleCandidates();
    return base;
}

// The cells of a proof and of its end: each fact's candidate, and where the contradiction lies.
void MarkProof(const solve::CProof& proof, int nRung, CBoardMarks& marks)
{
    const solve::CProofEndInfo& end = proof.m_end;
    // A contradiction in a unit marks all its cells, as no single one shows it; any other ending
    // lies in one cell.
    if (end.m_eKind == solve::EProofEnd::EmptyUnit)
    {
        for (int n : solve::kUnits[end.m_nUnit])
        {
            marks.Add(n, CBoardMarks::kHintPlace);
        }
    }
    else
    {
        marks.Add(end.m_nCell, CBoardMarks::kHintPlace);
    }
    // The first rung tells only where to look, so the facts that lead there stay unmarked until
    // the second.
    if (nRung < 2)
    {
        return;
    }
    // Starts at 1, so the first fact of the list gets no mark of its own here.
    for (std::size_t k = 1; k < proof.m_facts.size(); ++k)
    {
        const solve::CProofFact& fact = proof.m_facts[k];
        // A fact that is a whole solving step marks the step's cells but no candidate, unlike the
        // other facts, which stand for one candidate each.
        if (fact.m_eRule == solve::EProofRule::Step)
        {
            for (int n : fact.m_step.m_cells)
            {
                marks.Add(n, CBoardMarks::kHintStep);
            }
            continue;
        }
        marks.Add(fact.m_candidate.m_nCell, CBoardMarks::kHintStep);
        // Added to the bits already there, because several facts, and the proofs of several
        // mistakes, can mark different candidates of the same cell.
        marks.m_candidates[fact.m_candidate.m_nCell] |=
            static_cast<std::uint16_t>(solve::DigitBit(fact.m_candidate.m_nDigit));
    }
}

// The text of one mistake's explanation at nRung, its marks added.
std::string ExplainOne(const solve::CGrid& base, const solve::CMistake& mistake,
                       const solve::CDigits& solution, int nRung, CBoardMarks& marks)
{
    const bool bWrong = mistake.m_eKind == solve::EMistake::WrongDigit;
    const solve::CCandidate premise{mistake.m_nCell, mistake.m_nDigit};
    // The mistake itself is the premise: a wrong digit or a wrongly struck one. bWrong says which
    // of the two claims the proof has to refute.
    const std::optional<solve::CProof> proof = solve::ProveContradiction(base, premise, bWrong);
    if (!proof)
    {
        // With no proof the answer still names the mistake, and for a wrong digit the right one
        // too. MarkProof is not reached, so the board shows only the mark ExplainMistakes put on
        // the cell.
        const std::string strClaim = solve::ProofClaimText(premise, bWrong);
        return bWrong ? FormatText(Tr("Teacher", "%1 The puzzle's one solution has %2 there, but "
                                                 "no short chain from the board shows why."),
                                   {strClaim, Number(solution[mistake.m_nCell])})
                      : FormatText(Tr("Teacher", "%1 It is the digit of the puzzle's one "
                                                 "solution there, but no short chain from the "
                                                 "board shows why."),
                                   {strClaim});
    }
    MarkProof(*proof, nRung, marks);
    // The split at rung 2 is the same as in MarkProof, so the text doesn't speak of steps the
    // board leaves unmarked.
    return solve::ProofText(*proof, nRung < 2 ? solve::ERung::Where : solve::ERung::Step);
}

// The grid with the player's mistakes put right: wrong digits taken away (their digit back as
// a candidate wherever no digit forbids it), the solution's digits struck by hand shown again.
solve::CGrid WithoutMistakes(const solve::CGrid& grid, const solve::CDigits& solution)
{
    solve::CGrid right = grid;
    std::vector<int> wrongDigits;
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        // Every wrong digit is removed in a pass of its own, before any candidates are worked out:
        // the second pass asks right.RuleCandidates, which would still count the wrong digits not
        // yet taken away.
        if (grid.GetDigit(n) != 0 && grid.GetDigit(n) != solution[n])
        {
            wrongDigits.push_back(grid.GetDigit(n));
            right.SetDigit(n, 0, false);
            right.SetCandidates(n, 0);
        }
    }
    for (int n = 0; n < solve::kCellCount; ++n)
    {
        if (right.GetDigit(n) != 0)
        {
            continue;
        }
        // An empty cell keeps what it shows and gets the solution's digit back if the player
        // struck it. Other strikes stay, so the grid is still the player's board.
        solve::CMask shown = right.GetCandidates(n) | solve::DigitBit(solution[n]);
        // The cell was filled with a wrong digit and so has no candidates of its own to keep. It
        // starts from all nine, and the rule mask below cuts them down.
        if (grid.GetDigit(n) != 0)
        {
            shown = solve::kAllDigits;
        }
        // A wrong digit hid its candidate in the cells that see it, so it is offered again in
        // every empty cell. After a wrong 5, a cell showing 2 and 7 gets 2, 5 and 7, and loses the
        // 5 again if another digit forbids it.
        for (int d : wrongDigits)
        {
            shown |= solve::DigitBit(d);
        }
        // The limit comes last, so that none of the additions above can show a candidate that a
        // digit on the board rules out.
        right.SetCandidates(n, static_cast<solve::CMask>(shown & right.RuleCandidates(n)));
    }
    return right;
}

// "8 is struck rightly. A hidden single in box 5 puts 3 here.": a single in words, the others
// by their third rung.
std::string StruckBy(int d, int nCell, const solve::CStep& step)
{
    const std::string strDigit = Number(d);
    // True when the step fills the very cell asked about; the sentence then says "here" instead of
    // naming the cell.
    const bool bHere = step.IsPlacement() && step.m_nPlaceCell == nCell;
    // Only a placement has a digit to name; the single cases below use it, while the general
    // sentence does without.
    const std::string strPlaced = step.IsPlacement() ? Number(step.m_nPlaceDigit) : std::string();
    switch (step.m_eTechnique)
    {
    case solve::ETechnique::NakedSingle:
        return FormatText(Tr("Teacher", "%1 is struck rightly. A naked single puts %2 in %3."),
                          {strDigit, strPlaced, solve::CellName(step.m_nPlaceCell)});
    case solve::ETechnique::HiddenSingleBox:
    case solve::ETechnique::HiddenSingleRow:
    case solve::ETechnique::HiddenSingleColumn:
        // The first unit of the step is the one named as holding the single, so a hidden single
        // must come with at least one unit. The place of the cell name in the sentence differs,
        // hence two texts.
        return bHere ? FormatText(Tr("Teacher", "%1 is struck rightly. A hidden single in %2 "
                                                "puts %3 here."),
                                  {strDigit, solve::UnitName(step.m_units.front()), strPlaced})
                     : FormatText(Tr("Teacher", "%1 is struck rightly. A hidden single in %2 "
                                                "puts %3 in %4."),
                                  {strDigit, solve::UnitName(step.m_units.front()), strPlaced,
                                   solve::CellName(step.m_nPlaceCell)});
    default:
        break;
    }
    return FormatText(Tr("Teacher", "%1 is struck rightly. %2"),
                      {strDigit, solve::StepText(step, solve::ERung::Step)});
}

// The sentence of a hint on a puzzle whose givens have several solutions, after the rung's own.
std::string NotUnique(const std::string& strRung)
{
    // The rung's own text comes first and unchanged, so the warning reads as a second sentence at
    // whichever rung the hint is.
    return strRung + " " +
           Tr("Teacher", "The puzzle is not yet unique, and this step holds in every solution.");
}
} // namespace

CAssistantAnswer ExplainMistakes(const CBoardWnd& board, int nRung)
{
    CAssistantAnswer answer;
    answer.m_marks = CheckMarksOf(board.GetMarks());
    const solve::CCount count = CountGivens(board);
    // An explanation measures the board against one solution, so it needs givens with exactly one,
    // and a board in play. Otherwise the answer has no text, only the marks from CheckMarksOf.
    if (count.m_eCount != solve::ECount::Unique || board.GetMode() != MODE_PLAY)
    {
        return answer;
    }
    const solve::CGrid grid = GridOf(board);
    const std::vector<solve::CMistake> mistakes = solve::FindMistakes(grid, count.m_solution);
    // One base serves all the mistakes. It leaves out every wrong digit, not just the one being
    // explained, so a proof can't lean on another mistake.
    const solve::CGrid base = RightDigits(grid, count.m_solution);
    std::string str;
    // Each explanation calls for a search for a proof, so their number is limited. The marks pile
    // up in one answer, and the texts go on lines of their own.
    for (std::size_t k = 0; k < mistakes.size() && k < std::size_t{kExplainedMistakes}; ++k)
    {
        const solve::CMistake& mistake = mistakes[k];
        answer.m_marks.Add(mistake.m_nCell, mistake.m_eKind == solve::EMistake::WrongDigit
                                                ? CBoardMarks::kWrongDigit
                                                : CBoardMarks::kStruckBelongs);
        str += (str.empty() ? "" : "\n") +
               ExplainOne(base, mistake, count.m_solution, nRung, answer.m_marks);
    }
    // Zero or negative when all were explained, and then no closing line is added. The cast to int
    // before subtracting matters, as an unsigned size would wrap round to a huge number.
    const int nMore = static_cast<int>(mistakes.size()) - kExplainedMistakes;
    if (nMore > 0)
    {
        str += "\n" + (nMore == 1 ? Tr("Teacher", "1 more mistake is not explained here.")
                                  : TrN("Teacher", "%n more mistakes are not explained here.",
                                        nullptr, nMore));
    }
    answer.m_strText = str;
    return answer;
}

CWhyStruckQuestion WhyStruckQuestionOf(const CBoardWnd& board)
{
    // Gathers the grid, the cell under the board's pointer and the marks, so that AnswerWhyStruck
    // works from the question alone and doesn't ask the window.
    return {GridOf(board), CBoardWnd::CellOf(board.GetPointerBox(), board.GetPointerCell()),
            board.GetMarks()};
}

CAssistantAnswer AnswerWhyStruck(const CWhyStruckQuestion& question)
{
    const solve::CGrid& grid = question.m_grid;
    const int n = question.m_nCell;
    CAssistantAnswer answer;
    answer.m_marks = CheckMarksOf(question.m_shown);
    const std::string strCell = solve::CellName(n);
    // Comes before the strikes are looked at, because a filled cell has no candidates to strike
    // and needs a different sentence. Rows and columns are counted from 0 inside and from 1 in the
    // text.
    if (grid.GetDigit(n) != 0)
    {
        answer.m_strText = FormatText(
            Tr("Teacher", "Row %1, column %2 holds a digit, so no candidate is struck there."),
            {Number(solve::RowOf(n) + 1), Number(solve::ColumnOf(n) + 1)});
        return answer;
    }
    // The candidates struck by hand: those no digit forbids that the cell does not show.
    const solve::CMask struck =
        static_cast<solve::CMask>(grid.RuleCandidates(n) & ~grid.GetCandidates(n));
    if (struck == 0)
    {
        answer.m_strText =
            FormatText(Tr("Teacher", "No candidate is struck by hand in %1."), {strCell});
        return answer;
    }
    // Counted on the givens alone, so the player's wrong digits can't change the answer. Without a
    // single solution no strike can be called right or wrong, and the text of the count is given
    // instead.
    const solve::CCount count = solve::CountSolutions(grid.Givens());
    if (count.m_eCount != solve::ECount::Unique)
    {
        answer.m_strText = CountText(count.m_eCount);
        return answer;
    }
    // The search for steps runs on a corrected board, as a step based on a wrong digit or strike
    // would give a false reason.
    const solve::CGrid right = WithoutMistakes(grid, count.m_solution);
    std::vector<std::string> lines;
    bool bMarked = false;
    // Takes the struck digits one by one, lowest first: mask & (mask - 1) clears the lowest set
    // bit, so the loop ends once each has its line.
    for (solve::CMask mask = struck; mask != 0; mask &= static_cast<solve::CMask>(mask - 1))
    {
        const int d = solve::LowestDigit(mask);
        // Asked before any step is searched for: the solution's own digit can't be struck rightly,
        // so the search would be pointless.
        if (d == count.m_solution[n])
        {
            lines.push_back(FormatText(Tr("Teacher", "%1 belongs here. Striking it was a mistake."),
                                       {Number(d)}));
            answer.m_marks.Add(n, CBoardMarks::kStruckBelongs);
            continue;
        }
        // The board as it stands, the candidate asked about shown again.
        solve::CGrid board = right;
        // Each digit gets a fresh copy of the corrected board with only its own candidate put
        // back. A step can strike only what is shown, and the digits asked about before must not
        // disturb this search.
        board.SetCandidates(n,
                            static_cast<solve::CMask>(board.GetCandidates(n) | solve::DigitBit(d)));
        const solve::CCandidate candidate{n, d};
        if (const std::optional<solve::CStep> step =
                solve::FindStepStriking(board, candidate, count.m_eCount))
        {
            lines.push_back(StruckBy(d, n, *step));
            if (!bMarked)
            {
                // The first step's marks: a board shows one step at a time.
                const CBoardMarks marks = StepMarks(*step);
                // The chain is taken over whole, while cells and candidates are added to the marks
                // already there, so the Check marks and any kStruckBelongs mark remain.
                answer.m_marks.m_chainNodes = marks.m_chainNodes;
                answer.m_marks.m_chainLinks = marks.m_chainLinks;
                for (int m = 0; m < solve::kCellCount; ++m)
                {
                    answer.m_marks.m_cells[m] |= marks.m_cells[m];
                    answer.m_marks.m_candidates[m] |= marks.m_candidates[m];
                }
                bMarked = true;
            }
            continue;
        }
        const std::optional<solve::CStep> later =
            solve::FindLaterStepStriking(board, candidate, count.m_eCount);
        // No step strikes it on the present board, so the text names only the technique of a later
        // one, or says that none is known. Neither case adds marks, as there is nothing to point
        // at yet.
        lines.push_back(
            later ? FormatText(Tr("Teacher", "%1 is struck rightly, but by a step not yet on the "
                                             "board. %2"),
                               {Number(d), solve::StepText(*later, solve::ERung::Technique)})
                  : FormatText(Tr("Teacher", "%1 is struck rightly, but no step Cellwick knows "
                                             "strikes it from here."),
                               {Number(d)}));
    }
    std::string str;
    for (const std::string& strLine : lines)
    {
        str += (str.empty() ? "" : "\n") + strLine;
    }
    answer.m_strText = str;
    return answer;
}

std::optional<CWayThrough> FindWayThrough(const solve::CGrid& grid, const solve::CCount& count,
                                          const std::atomic<bool>* pCancel)
{
    CWayThrough way;
    // Going on makes sense only for one solution or several. Any other count ends here with its
    // own text and no steps.
    if (count.m_eCount != solve::ECount::Unique && count.m_eCount != solve::ECount::Several)
    {
        way.m_strText = CountText(count.m_eCount);
        return way;
    }
    // With one solution the board is compared with it. With several there is none to compare with,
    // so it is enough that some solution still fits the board.
    if (count.m_eCount == solve::ECount::Unique
            ? !solve::FindMistakes(grid, count.m_solution).empty()
            : solve::FitsSomeSolution(grid) != solve::EFit::Fits)
    {
        way.m_strText = Tr("Assistant", "The board has a mistake: Check (Ctrl+K) shows where.");
        return way;
    }
    // Full means solved only because the check for mistakes has already passed; with the two in
    // the other order a wrongly filled board would be called solved.
    if (grid.IsFull())
    {
        way.m_strText = Tr("Assistant", "The puzzle is solved.");
        return way;
    }
    const std::optional<solve::CWalk> walk = solve::WalkFrom(grid, count.m_eCount, pCancel);
    // An empty result means there is no walk to report, which the caller must keep apart from a
    // way that has a text but no steps.
    if (!walk)
    {
        return std::nullopt;
    }
    solve::CGrid board = grid;
    for (const solve::CStep& step : walk->m_steps)
    {
        CWayStep way_step;
        way_step.m_step = step;
        way_step.m_strLine = solve::StepText(step, solve::ERung::Technique);
        way_step.m_strStep = solve::StepText(step, solve::ERung::Step);
        // The marks are made on the board as it stands before this step, and only then is the step
        // applied, so that each one is shown against the position it starts from.
        MarkHintPlace(board, step, way_step.m_marks);
        way.m_steps.push_back(std::move(way_step));
        solve::ApplyStep(board, step);
    }
    way.m_bFinished = walk->m_bFinished;
    // The text is for a walk that found nothing at all. One that got some way and stopped keeps
    // its steps, has no text and is known by m_bFinished being false.
    if (!way.m_bFinished && way.m_steps.empty())
    {
        way.m_strText = count.m_eCount == solve::ECount::Several
                            ? Tr("Teacher", "No step holds in every solution from here. The "
                                            "puzzle is not yet unique.")
                            : Tr("Assistant", "No step found with the techniques Cellwick knows.");
    }
    return way;
}

int StillRevealed(const std::vector<CWayStep>& revealed, const solve::CGrid& grid)
{
    // Counts the revealed steps whose effect the grid doesn't show yet. A step the player has made
    // by hand drops out, and one that was undone counts again.
    return static_cast<int>(std::count_if(revealed.begin(), revealed.end(),
                                          [&](const CWayStep& step)
                                          { return !solve::IsStepMade(grid, step.m_step); }));
}

CAssistantAnswer AnswerCommonHint(const CHintQuestion& question)
{
    // Each result but Step returns at once with a text and the marks of CheckMarksOf, and without
    // a technique, so nothing is recorded as a hint given.
    const solve::CCommonStep common = solve::FindCommonStep(question.m_grid);
    switch (common.m_eResult)
    {
    case solve::ECommon::NoFit:
        return {Tr("Teacher",
                   "No solution of this puzzle fits the board. A digit or a strike is wrong, and "
                   "as the puzzle has more than one solution, Check cannot say which."),
                CheckMarksOf(question.m_shown),
                {}};
    case solve::ECommon::NoStep:
        return {Tr("Teacher",
                   "No step holds in every solution from here. The puzzle is not yet unique."),
                CheckMarksOf(question.m_shown),
                {}};
    case solve::ECommon::Solved:
        return {Tr("Assistant", "The puzzle is solved."), CheckMarksOf(question.m_shown), {}};
    case solve::ECommon::Unknown:
        return {Tr("Assistant", "Cellwick could not tell in time whether this puzzle has one "
                                "solution."),
                CheckMarksOf(question.m_shown),
                {}};
    case solve::ECommon::Step:
        break;
    }
    // Each asking goes one rung further than the marks on the board and stays at the last: 0 gives
    // 1, 2 gives 3, and 3 gives 3 again. So the cast to ERung below gets at most 3.
    const int nRung = std::min(question.m_shown.m_nHintRung + 1, 3);
    CAssistantAnswer answer;
    answer.m_strText = NotUnique(solve::StepText(common.m_step, static_cast<solve::ERung>(nRung)));
    answer.m_technique = common.m_step.m_eTechnique;
    if (nRung < 3)
    {
        // The rung travels in the marks: once they are shown and come back as m_shown, the next
        // question starts from it. Rungs 1 and 2 mark only the place, the third the whole step.
        answer.m_marks.m_nHintRung = nRung;
        MarkHintPlace(question.m_grid, common.m_step, answer.m_marks);
    }
    else
    {
        answer.m_marks = StepMarks(common.m_step);
    }
    return answer;
}

std::string TypoText(const std::vector<solve::CTypo>& typos)
{
    std::string str;
    // Only the first kTypoSentences get a sentence, in the order they were found; the rest are
    // summed up as a number below.
    for (std::size_t k = 0; k < typos.size() && k < std::size_t{kTypoSentences}; ++k)
    {
        const solve::CTypo& typo = typos[k];
        const std::string strRow = Number(solve::RowOf(typo.m_nCell) + 1);
        const std::string strColumn = Number(solve::ColumnOf(typo.m_nCell) + 1);
        // An m_nInstead of 0 means the given should go, any other value is the digit to put in its
        // place. A given 7 in the cell at row 1, column 4 counted from 0 reads "Without the 7 in
        // row 2, column 5 the puzzle has one solution."
        const std::string strSentence =
            typo.m_nInstead == 0
                ? FormatText(Tr("Teacher", "Without the %1 in row %2, column %3 the puzzle has "
                                           "one solution."),
                             {Number(typo.m_nGiven), strRow, strColumn})
                : FormatText(Tr("Teacher", "With %1 instead of the %2 in row %3, column %4 the "
                                           "puzzle has one solution."),
                             {Number(typo.m_nInstead), Number(typo.m_nGiven), strRow, strColumn});
        str += (str.empty() ? "" : " ") + strSentence;
    }
    // An empty list leaves this negative and the text empty, so LikelyTypoText needs no case of
    // its own for finding nothing.
    const int nMore = static_cast<int>(typos.size()) - kTypoSentences;
    if (nMore > 0)
    {
        str +=
            " " + (nMore == 1 ? Tr("Teacher", "1 more given would do as well.")
                              : TrN("Teacher", "%n more givens would do as well.", nullptr, nMore));
    }
    return str;
}

std::string LikelyTypoText(const solve::CGrid& givens, const std::atomic<bool>* pCancel)
{
    // Only the givens are looked at, so digits the player has entered are neither suspected nor
    // allowed to hide the fault in the puzzle.
    const solve::CGrid puzzle = givens.Givens();
    // A typo is looked for only when the givens have no solution at all. One solution, several or
    // an undecided count all give an empty text, before the costly search begins.
    if (solve::CountSolutions(puzzle).m_eCount != solve::ECount::None)
    {
        return {};
    }
    const std::optional<std::vector<solve::CTypo>> typos = solve::FindTypos(puzzle, pCancel);
    // The same empty text stands for a search that gave no result and for one that found no typo,
    // so the caller can't tell the two apart.
    return typos ? TypoText(*typos) : std::string();
}
