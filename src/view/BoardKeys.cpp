// The board's key table: every key the board takes, one row a key, and what it does. A new key
// is a new row; the main window learns from the table that the key is the board's.
#include "model/BoardWnd.h"
#include "platform/Keys.h"

#include <algorithm>

const std::vector<CBoardKey>& CBoardWnd::GetKeys()
{
    using E = CBoardKey::EInput;
    using K = CBoardKey::ECtrl;
    using A = CKeyArgs;
    // In a static member, so that the actions reach the board's own members.
    static const std::vector<CBoardKey> keys = {
        // The cursor; an auto-repeated arrow may come once with a count.
        {E::Code, VK_LEFT, VK_LEFT, K::Either, 0,
         [](CBoardWnd& b, const A& a) { b.MoveCursorBy(-a.nRepeat, 0); }},
        {E::Code, VK_RIGHT, VK_RIGHT, K::Either, 0,
         [](CBoardWnd& b, const A& a) { b.MoveCursorBy(a.nRepeat, 0); }},
        {E::Code, VK_UP, VK_UP, K::Either, 0,
         [](CBoardWnd& b, const A& a) { b.MoveCursorBy(0, -a.nRepeat); }},
        {E::Code, VK_DOWN, VK_DOWN, K::Either, 0,
         [](CBoardWnd& b, const A& a) { b.MoveCursorBy(0, a.nRepeat); }},
        {E::Code, VK_HOME, VK_HOME, K::Without, 0,
         [](CBoardWnd& b, const A&) { b.MoveCursorTo(0, b.CursorRow()); }},
        {E::Code, VK_END, VK_END, K::Without, 0,
         [](CBoardWnd& b, const A&) { b.MoveCursorTo(8, b.CursorRow()); }},
        {E::Code, VK_HOME, VK_HOME, K::With, 0,
         [](CBoardWnd& b, const A&) { b.MoveCursorTo(0, 0); }},
        {E::Code, VK_END, VK_END, K::With, 0, [](CBoardWnd& b, const A&) { b.MoveCursorTo(8, 8); }},
        // Tab stays on the board, where it would take the keyboard away.
        {E::Code, VK_TAB, VK_TAB, K::Without, 0, nullptr},

        // Digits: in setup a given, in play what a left click on the candidate does.
        {E::Character, '1', '9', K::Without, 0,
         [](CBoardWnd& b, const A& a)
         {
             b.Answer(b.GetMode() == MODE_SETUP ? b.SetGiven(a.nBox, a.nCell, a.nIndex)
                                                : b.Place(a.nBox, a.nCell, a.nIndex));
         }},
        // Ctrl+digit: what a right click on the candidate does in play; there is no candidate 0.
        {E::Code, '1', '9', K::With, 0,
         [](CBoardWnd& b, const A& a) { b.Answer(b.StrikeOrRestore(a.nBox, a.nCell, a.nIndex)); }},
        {E::Code, VK_NUMPAD0 + 1, VK_NUMPAD9, K::With, 0,
         [](CBoardWnd& b, const A& a) { b.Answer(b.StrikeOrRestore(a.nBox, a.nCell, a.nIndex)); }},
        {E::Code, '0', '0', K::With, 0, nullptr},
        {E::Code, VK_NUMPAD0, VK_NUMPAD0, K::With, 0, nullptr},
        // Emptying the cursor cell.
        {E::Character, '0', '0', K::Without, 0,
         [](CBoardWnd& b, const A& a) { b.Answer(b.EmptyCell(a.nBox, a.nCell)); }},
        {E::Character, '.', '.', K::Without, 0,
         [](CBoardWnd& b, const A& a) { b.Answer(b.EmptyCell(a.nBox, a.nCell)); }},
        {E::Code, VK_DELETE, VK_DELETE, K::Without, 0,
         [](CBoardWnd& b, const A& a) { b.Answer(b.EmptyCell(a.nBox, a.nCell)); }},
        {E::Code, VK_BACK, VK_BACK, K::Without, 0,
         [](CBoardWnd& b, const A& a) { b.Answer(b.EmptyCell(a.nBox, a.nCell)); }},

        // Colours: P and a colour (1 to 6) colours the cursor cell, K, a candidate and a colour
        // one of its candidates; the same colour again takes it off.
        {E::Character, 'P', 'P', K::Without, 1,
         [](CBoardWnd& b, const A& a) { b.Answer(b.ColourCell(a.nBox, a.nCell, a.digits[0])); }},
        {E::Character, 'K', 'K', K::Without, 2,
         [](CBoardWnd& b, const A& a)
         { b.Answer(b.ColourCandidate(a.nBox, a.nCell, a.digits[0] - 1, a.digits[1])); }},

        // Questions: they read the board and never change it.
        {E::Character, 'R', 'R', K::Without, 0,
         [](CBoardWnd& b, const A&) { b.Say(b.DescribeUnit(EUnit::Row)); }},
        {E::Character, 'C', 'C', K::Without, 0,
         [](CBoardWnd& b, const A&) { b.Say(b.DescribeUnit(EUnit::Column)); }},
        {E::Character, 'B', 'B', K::Without, 0,
         [](CBoardWnd& b, const A&) { b.Say(b.DescribeUnit(EUnit::Box)); }},
        {E::Character, 'M', 'M', K::Without, 0,
         [](CBoardWnd& b, const A&) { b.Say(b.DescribeModeAndTime()); }},
        {E::Character, 'D', 'D', K::Without, 1,
         [](CBoardWnd& b, const A& a) { b.Say(b.DescribeDigitCount(a.digits[0] - 1)); }},

        // A cell in two keys: G, then its row and its column.
        {E::Character, 'G', 'G', K::Without, 2,
         [](CBoardWnd& b, const A& a) { b.GoToCell(a.digits[1] - 1, a.digits[0] - 1); }},
        // The next cell the board marks: Check's, the hint's, a dead end.
        {E::Character, 'N', 'N', K::Without, 0, [](CBoardWnd& b, const A&) { b.GoToNextMark(); }},
        // Why struck? on the cursor cell: the owner's question, which the engine answers.
        {E::Character, 'W', 'W', K::Without, 0,
         [](CBoardWnd& b, const A&) { b.Notify(WM_BOARDWHYSTRUCK); }},
    };
    return keys;
}

const CBoardKey* FindBoardKey(CBoardKey::EInput eInput, UINT nCode, bool bControl)
{
    using K = CBoardKey::ECtrl;
    if (eInput == CBoardKey::EInput::Character)
    {
        nCode = BoardKeyCharacter(nCode);
    }
    const std::vector<CBoardKey>& keys = CBoardWnd::GetKeys();
    const auto it =
        std::find_if(keys.begin(), keys.end(),
                     [&](const CBoardKey& key)
                     {
                         return key.eInput == eInput && nCode >= key.nFirst && nCode <= key.nLast &&
                                (key.eCtrl == K::Either || (key.eCtrl == K::With) == bControl);
                     });
    return it == keys.end() ? nullptr : &*it;
}
