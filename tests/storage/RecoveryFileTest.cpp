// Recovery copies: they round-trip the board with any file name the system allows, stay puzzle
// files that Open and older readers read, and are refused, with the board left alone, when cut
// short or not what a copy holds.
#include "StorageTestUtil.h"

#include "model/BoardWnd.h"
#include "platform/ProfileApi.h"
#include "support/SolvedBoard.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A board in play as a player leaves it: givens, digits placed in play (struck from their
// peers), a few candidates struck by hand and a clock, all within the rules.
void MakePlayedBoard(CBoardWnd& board)
{
    for (int y = 0; y < 9; ++y)
    {
        for (int x = 0; x < 9; ++x)
        {
            int b = 0;
            int c = 0;
            CBoardWnd::ColRowToBoxCell(x, y, &b, &c);
            // The remainder is 0 for a given, 1 for a digit placed in play, and 2 to 4 for a cell
            // left empty. Column 2 of row 0 gives 6 % 5 = 1, so it is placed in play, while the
            // next column gives 9 % 5 = 4 and stays empty.
            const int nKind = (3 * x + 7 * y) % 5;
            if (nKind == 0)
            {
                // PlaceDigit acts in the board's current mode, so the mode is set again before
                // each placement as givens and played digits alternate.
                board.SetMode(MODE_SETUP);
                board.PlaceDigit(b, c, solved_grid::IndexAt(x, y));
            }
            else if (nKind == 1)
            {
                board.SetMode(MODE_PLAY);
                board.PlaceDigit(b, c, solved_grid::IndexAt(x, y));
            }
        }
    }
    board.SetMode(MODE_PLAY);
    for (int b = 0; b < 9; ++b)
    {
        // The cell index differs from box to box: 1, 3, 5, 7, 0, 2, 4, 6, 8 for boxes 0 to 8. A
        // box whose chosen cell holds a digit gets no strike.
        const int c = (2 * b + 1) % 9;
        if (board.GetDigit(b, c) == 0)
        {
            for (int i = 0; i < 9; ++i)
            {
                // The lowest candidate still present goes, except the digit of the top-left cell,
                // which is passed over in every box. The break keeps this to one strike per box.
                if (board.GetCandidate(b, c, i) && i != solved_grid::IndexAt(0, 0))
                {
                    board.SetCandidate(b, c, i, 0);
                    break;
                }
            }
        }
    }
    // WhatNoCopyHoldsIsRefused compares the clock with this same number, so the two must change
    // together.
    board.SetTime(754300);
}

// The board, saved under strFileName (whose folder must exist) so that it takes that name, then
// changed again.
void NameAndChange(CBoardWnd& board, const std::string& strFileName)
{
    // A failed ASSERT here returns from this helper only; the calling test carries on.
    ASSERT_TRUE(board.SaveToFile(strFileName)) << strFileName;
    // Flipping the candidate, rather than setting it to a fixed value, makes the board differ from
    // the file just written whatever the cell held. The file on disk keeps the state before the
    // flip.
    board.SetCandidate(0, 1, 8, board.GetCandidate(0, 1, 8) ? 0 : 1);
    ASSERT_TRUE(board.IsModified());
}

// Time and file name are compared on their own beside SameStateAs. A restored board must also
// count as modified, since its content came from a copy and not from the file it is named after.
void ExpectSameBoard(const CBoardWnd& loaded, const CBoardWnd& kept)
{
    EXPECT_TRUE(loaded.SameStateAs(kept));
    EXPECT_EQ(loaded.GetTime(), kept.GetTime());
    EXPECT_EQ(loaded.GetFileName(), kept.GetFileName());
    EXPECT_TRUE(loaded.IsModified());
}

// A value as an older reader gets it, through the profile function.
std::string GetValue(const std::string& strPath, const char* pszSection, const char* pszKey)
{
    char szBuffer[128];
    GetPrivateProfileString(pszSection, pszKey, "<none>", szBuffer, sizeof szBuffer,
                            strPath.c_str());
    return szBuffer;
}

// Changes the first occurrence only, in its own copy of str. Text that is not found fails the
// test, because the case would otherwise run on an unaltered copy. EXPECT is used since ASSERT
// cannot return from a function that yields a value.
std::string Replace(std::string str, const std::string& strOld, const std::string& strNew)
{
    const std::size_t n = str.find(strOld);
    EXPECT_NE(n, std::string::npos) << strOld;
    if (n != std::string::npos)
    {
        str.replace(n, strOld.size(), strNew);
    }
    return str;
}
} // namespace

TEST(RecoveryCopy, RoundTripsTheBoardWithAnyFileName)
{
    CScratchDir dir;
    // Down to a path of nearly 4000 bytes, the most a file name can hold.
    std::string strDeep = dir.Root();
    // Each turn adds 201 bytes, a slash and a 200-byte folder name, so the path grows long while
    // each single name stays within the usual limit of 255 bytes.
    while (strDeep.size() < 3700)
    {
        strDeep += "/" + std::string(200, 'd');
    }
    std::filesystem::create_directories(strDeep);
    const std::string names[] = {
        dir.Path("puzzle.SUD"),
        dir.Path("  two  spaces, \"quotes\" = ;comment [x].SUD  "),
        dir.Path("line\nbreak\rand\ttab.SUD"),
        dir.Path("100% done~#&.SUD"),
        dir.Path("latin1 \xe9t\xe9 and \xff.SUD"),
        dir.Path("utf8 \xc3\xa9t\xc3\xa9.SUD"),
        strDeep + "/" + std::string(250, '%') + ".SUD",
    };
    for (const std::string& strName : names)
    {
        // The trace names the failing case; the longest path is replaced by a label to keep the
        // output readable.
        SCOPED_TRACE(strName.size() > 200 ? "the long name" : strName);
        CBoardWnd kept;
        MakePlayedBoard(kept);
        NameAndChange(kept, strName);
        const std::string strCopy = dir.Path("copy.SUD");
        // RecoveryCopyBytes only yields the bytes, so the test writes them itself, over the copy
        // of the previous name.
        WriteBytes(strCopy, kept.RecoveryCopyBytes());

        CBoardWnd loaded;
        std::string strError;
        ASSERT_TRUE(loaded.LoadRecoveryCopy(strCopy, &strError)) << strError;
        ExpectSameBoard(loaded, kept);
    }

    // A board that has no file keeps none, whatever the board that loads the copy had.
    CBoardWnd unnamed;
    MakePlayedBoard(unnamed);
    WriteBytes(dir.Path("unnamed.SUD"), unnamed.RecoveryCopyBytes());
    CBoardWnd loaded;
    // Saving first gives this board a name of its own, so the empty name expected below shows that
    // loading cleared it.
    ASSERT_TRUE(loaded.SaveToFile(dir.Path("other.SUD")));
    ASSERT_TRUE(loaded.LoadRecoveryCopy(dir.Path("unnamed.SUD")));
    ExpectSameBoard(loaded, unnamed);
    EXPECT_EQ(loaded.GetFileName(), "");
}

TEST(RecoveryCopy, IsAPuzzleFileThatOpenAndOlderReadersRead)
{
    CScratchDir dir;
    CBoardWnd kept;
    MakePlayedBoard(kept);
    NameAndChange(kept, dir.Path("puzzle.SUD"));
    // Taken before the next save, which would give the board the name saved.SUD and so change the
    // copy's own section.
    const std::string bytes = kept.RecoveryCopyBytes();

    // Byte for byte what Save writes, then the copy's own section.
    ASSERT_TRUE(kept.SaveToFile(dir.Path("saved.SUD")));
    const std::string saved = ReadBytes(dir.Path("saved.SUD"));
    // Stops the test if the copy is not longer than the saved file, as the substr calls below need
    // a start within the string.
    ASSERT_GT(bytes.size(), saved.size());
    EXPECT_EQ(bytes.substr(0, saved.size()), saved);
    // The stamp describes puzzle.SUD as it lies on disk, from before NameAndChange flipped a
    // candidate, and not the board held in the copy.
    const CFileStamp stamp = StampOf(ReadBytes(dir.Path("puzzle.SUD")));
    // Sixteen hexadecimal digits and the closing NUL. The format pads with zeros, so a hash of
    // 0x1f reads 000000000000001f.
    char szHash[17];
    std::snprintf(szHash, sizeof szHash, "%016llx", static_cast<unsigned long long>(stamp.nHash));
    // The path is expected as it stands in a single FILE1 value, which holds only while the
    // scratch path is short and has no character that must be escaped, such as a blank or a
    // percent sign.
    EXPECT_EQ(bytes.substr(saved.size()),
              "[RECOVERY]\r\nFILEPARTS=1\r\nFILE1=" + dir.Path("puzzle.SUD") + "\r\nSTAMP=1," +
                  std::to_string(stamp.nSize) + "," + szHash + "\r\nEND=1\r\n");

    // Open takes it as the board it holds, as does the profile function an older reader calls.
    const std::string strCopy = dir.Path("copy.SUD");
    WriteBytes(strCopy, bytes);
    CBoardWnd opened;
    ASSERT_TRUE(opened.LoadFromFile(strCopy, nullptr, true));
    CBoardWnd reopened;
    ASSERT_TRUE(reopened.LoadFromFile(dir.Path("saved.SUD")));
    EXPECT_TRUE(opened.SameStateAs(reopened));
    EXPECT_EQ(opened.GetTime(), kept.GetTime());
    EXPECT_EQ(GetValue(strCopy, "GENERAL", "MODE"), "1");
    EXPECT_EQ(GetValue(strCopy, "DIGIT(8,8)", "VISIBLE"),
              GetValue(dir.Path("saved.SUD"), "DIGIT(8,8)", "VISIBLE"));
}

// The stamp travels in the copy, so a board that never opened puzzle.SUD itself can still tell
// whether that file has changed since the original board saved it.
TEST(RecoveryCopy, SaveStillTellsAnotherProgramsWritesAfterARestore)
{
    CScratchDir dir;
    const std::string strFile = dir.Path("puzzle.SUD");
    CBoardWnd kept;
    MakePlayedBoard(kept);
    NameAndChange(kept, strFile);
    WriteBytes(dir.Path("copy.SUD"), kept.RecoveryCopyBytes());

    CBoardWnd restored;
    ASSERT_TRUE(restored.LoadRecoveryCopy(dir.Path("copy.SUD")));
    // The unchanged file is checked first; otherwise a board that reports a change every time
    // would pass.
    EXPECT_FALSE(restored.HasFileChangedOnDisk());
    WriteBytes(strFile, ReadBytes(strFile) + "; another program's line\r\n");
    EXPECT_TRUE(restored.HasFileChangedOnDisk());
}

TEST(RecoveryCopy, CutShortAnywhereIsRefusedAndTheBoardStays)
{
    CScratchDir dir;
    CBoardWnd kept;
    MakePlayedBoard(kept);
    // A name of several parts, so that a cut can fall between them.
    std::filesystem::create_directories(dir.Path(std::string(150, 'n')));
    // The name takes 271 bytes even without the scratch folder, and a part of 101 characters is
    // already refused as too long, so it cannot fit in one part.
    NameAndChange(kept, dir.Path(std::string(150, 'n') + "/" + std::string(120, '~')));
    const std::string bytes = kept.RecoveryCopyBytes();
    const std::string strCopy = dir.Path("copy.SUD");

    CBoardWnd board;
    ASSERT_TRUE(board.SaveToFile(dir.Path("mine.SUD")));
    CBoardWnd before;
    before.CopyFrom(board);
    // Every cut but those after the last value's digit (its line end is all that is missing).
    const std::size_t nWhole = bytes.size() - 2;
    int nRefused = 0;
    for (std::size_t n = 0; n < nWhole; ++n)
    {
        WriteBytes(strCopy, bytes.substr(0, n));
        std::string strError;
        if (board.LoadRecoveryCopy(strCopy, &strError))
        {
            ADD_FAILURE() << "a copy cut to " << n << " of " << bytes.size() << " bytes loaded";
            // Leaving at the first wrong result avoids a failure message for each of the many
            // remaining lengths.
            break;
        }
        ++nRefused;
        if (strError != "The file " + strCopy + " is not a whole recovery copy.")
        {
            ADD_FAILURE() << "cut to " << n << " bytes: " << strError;
            break;
        }
    }
    EXPECT_EQ(nRefused, static_cast<int>(nWhole));
    // The same board goes through all the refusals without being reset, so this one check after
    // the loop covers them together.
    EXPECT_TRUE(board.SameStateAs(before));
    EXPECT_EQ(board.GetFileName(), dir.Path("mine.SUD"));
    EXPECT_FALSE(board.IsModified());

    // Three lengths load: without the line end, with CR alone, and whole. Each must also replace
    // the name mine.SUD with the one in the copy.
    for (std::size_t n = nWhole; n <= bytes.size(); ++n)
    {
        WriteBytes(strCopy, bytes.substr(0, n));
        ASSERT_TRUE(board.LoadRecoveryCopy(strCopy)) << n;
        ExpectSameBoard(board, kept);
    }
}

TEST(RecoveryCopy, WhatNoCopyHoldsIsRefused)
{
    CScratchDir dir;
    CBoardWnd kept;
    MakePlayedBoard(kept);
    NameAndChange(kept, dir.Path("p.SUD"));
    const std::string bytes = kept.RecoveryCopyBytes();
    const std::string strName = "FILE1=" + dir.Path("p.SUD");
    const std::string strOwn = bytes.substr(bytes.find("[RECOVERY]"));
    const std::size_t nStamp = bytes.find("STAMP=");
    // The stamp line is cut out of the copy, without its CR LF, because its size and hash depend
    // on the file written and cannot be spelled out here.
    const std::string strStamp = bytes.substr(nStamp, bytes.find('\r', nStamp) - nStamp);
    struct CCase
    {
        const char* pszName;
        std::string bytes;
    };
    // Nearly every case spoils a good copy in one place, so the refusal can be put down to that
    // change. Escapes in names need two capital hexadecimal digits, while the hash needs sixteen
    // small ones. The size in the 64-bit case has 20 nines, above the maximum of
    // 18446744073709551615. The last case passes its length because the text begins with a NUL,
    // which would otherwise end it at once.
    const CCase cases[] = {
        {"a puzzle file", Replace(bytes, strOwn, "")},
        {"no end", Replace(bytes, "END=1", "")},
        {"another end", Replace(bytes, "END=1", "END=2")},
        {"no count", Replace(bytes, "FILEPARTS=1\r\n", "")},
        {"a count of no number", Replace(bytes, "FILEPARTS=1", "FILEPARTS=one")},
        {"a negative count", Replace(bytes, "FILEPARTS=1", "FILEPARTS=-1")},
        {"too many parts", Replace(bytes, "FILEPARTS=1", "FILEPARTS=129")},
        {"a part missing", Replace(bytes, "FILEPARTS=1", "FILEPARTS=2")},
        {"a short part before the last",
         Replace(bytes, "FILEPARTS=1\r\n", "FILEPARTS=2\r\nFILE2=x\r\n")},
        {"a part too long", Replace(bytes, strName, "FILE1=" + std::string(101, 'a'))},
        {"a plain blank", Replace(bytes, strName, "FILE1=/a b")},
        {"a bad escape", Replace(bytes, strName, "FILE1=/a%G0")},
        {"an escape cut short", Replace(bytes, strName, "FILE1=/a%4")},
        {"a small-letter escape", Replace(bytes, strName, "FILE1=/a%2f")},
        {"a NUL byte", Replace(bytes, strName, "FILE1=/a%00b")},
        {"no stamp", Replace(bytes, strStamp + "\r\n", "")},
        {"a stamp in capitals", Replace(bytes, strStamp, "STAMP=1,4400,ABCDEF0123456789")},
        {"a stamp of two fields", Replace(bytes, strStamp, "STAMP=1,0123456789abcdef")},
        {"a stamp neither there nor not",
         Replace(bytes, strStamp, "STAMP=2,4400,0123456789abcdef")},
        {"a short hash", Replace(bytes, strStamp, "STAMP=1,4400,0123456789abcde")},
        {"a size beyond 64 bits",
         Replace(bytes, strStamp, "STAMP=1,99999999999999999999,0123456789abcdef")},
        {"hostile bytes", std::string("\0\xff[RECOVERY\n=\n\x80\r[", 16) + bytes.substr(0, 300)},
    };
    for (const CCase& test : cases)
    {
        SCOPED_TRACE(test.pszName);
        const std::string strCopy = dir.Path("copy.SUD");
        WriteBytes(strCopy, test.bytes);
        // A fresh played board for each case keeps a wrongly accepted copy from affecting the
        // cases after it.
        CBoardWnd board;
        MakePlayedBoard(board);
        CBoardWnd before;
        before.CopyFrom(board);
        std::string strError;
        EXPECT_FALSE(board.LoadRecoveryCopy(strCopy, &strError));
        EXPECT_EQ(strError, "The file " + strCopy + " is not a whole recovery copy.");
        EXPECT_TRUE(board.SameStateAs(before));
        EXPECT_EQ(board.GetTime(), 754300u);
    }

    // Open's refusals stand for what cannot be read at all.
    CBoardWnd board;
    std::string strError;
    EXPECT_FALSE(board.LoadRecoveryCopy(dir.Path("missing.SUD"), &strError));
    EXPECT_EQ(strError,
              "Could not read " + dir.Path("missing.SUD") + ": No such file or directory");
    const std::string strLarge = dir.Path("large.SUD");
    WriteBytes(strLarge, bytes);
    // Extends the file to 17 MiB with zero bytes, so its size alone has to cause the refusal
    // although it begins with a good copy.
    ASSERT_EQ(::truncate(strLarge.c_str(), 17 * 1024 * 1024), 0);
    // Taken after the file is prepared and compared after the load: an unchanged read count shows
    // that the size was checked before any content was read.
    const CFileReadCounts counts = FileReadCounts();
    EXPECT_FALSE(board.LoadRecoveryCopy(strLarge, &strError));
    EXPECT_EQ(strError, strLarge + " is too large to be a puzzle file");
    EXPECT_EQ(FileReadCounts().nReads, counts.nReads);
    EXPECT_TRUE(board.SameStateAs(CBoardWnd{}));
}
