// CBoardKey: a row of the board's key table (CBoardWnd::GetKeys in view/BoardKeys.cpp): a key,
// or a run of keys, and what it does. The board acts through the table, and the main window
// reads it to know which keys are the board's, which no command may take.
#pragma once

#include "platform/Types.h"

#include <array>
#include <vector>

class CBoardWnd;

// What a key's action gets.
struct CKeyArgs
{
    // The keys wait for at most this many digits (D then a digit).
    static constexpr int kMaxDigits = 2;

    int nBox = 0; // the cursor cell when the key came
    int nCell = 0;
    int nIndex = 0;  // the key's place in its row's run: for '1' to '9', the digit index 0-8
    int nRepeat = 1; // the presses an auto-repeated key stands for, 1 to 8
    std::array<int, kMaxDigits> digits{}; // the digits 1-9 typed after the key, in order
};

struct CBoardKey
{
    // How the key comes: as a key code to OnKeyDown (VK_ codes; the keys of the main block's
    // digits and of the letters as '0'-'9' and 'A'-'Z') or as a typed character to OnChar,
    // which comes without Ctrl (letters in capitals: a row takes either case).
    enum class EInput
    {
        Code,
        Character,
    };
    // Whether the key counts with Ctrl held, without, or either way. Shift never matters, and
    // keys held with Alt or Meta belong to the menus and the desktop, never to the board.
    enum class ECtrl
    {
        Without,
        With,
        Either,
    };
    using PAction = void (*)(CBoardWnd& board, const CKeyArgs& args);

    EInput eInput;
    UINT nFirst; // the key, or the first and last of a run of consecutive ones
    UINT nLast;
    ECtrl eCtrl;
    int nDigits;     // the digits 1-9 the key waits for before it acts (0 to kMaxDigits)
    PAction pAction; // null: the key is the board's (no command takes it) but does nothing
};

// The character as the key table matches it: letters in capitals.
constexpr UINT BoardKeyCharacter(UINT ch)
{
    return ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch;
}

// The row of the key code nCode pressed with or without Ctrl, or of the typed character nCode
// (bControl false); null when the key is not the board's.
const CBoardKey* FindBoardKey(CBoardKey::EInput eInput, UINT nCode, bool bControl);
