// Collections of puzzles: one puzzle a line, HoDoKu's library, OpenSudoku's XML; and grading
// their puzzles for the list.
#include "storage/PuzzleCollection.h"

#include "platform/ProfileIndex.h"
#include "platform/Text.h"
#include "platform/WholeFile.h"
#include "solve/Count.h"
#include "storage/PositionTextParts.h"

#include <algorithm>
#include <cstring>

namespace
{
bool IsBlank(char ch)
{
    return position_text::IsBlank(ch);
}

// Both '0' and '.' stand for an empty cell. HoDoKu's '+' is no cell, so callers that walk over a
// word of cells must deal with it themselves.
bool IsCell(char ch)
{
    return (ch >= '0' && ch <= '9') || ch == '.';
}

// Where the puzzle of a line stands in it, if the line is one of a collection's: its first word
// of 81 cells (with HoDoKu's '+' signs, and the struck candidates after a ':'), or the whole of
// a HoDoKu library line.
bool FindPuzzleInLine(const std::string& strText, std::size_t nStart, std::size_t nEnd,
                      std::size_t* pFrom, std::size_t* pTo)
{
    std::size_t k = nStart;
    while (k < nEnd && IsBlank(strText[k]))
    {
        ++k;
    }
    // Trailing blanks are cut off first, so that a library line, which is taken whole, ends at its
    // last written character.
    std::size_t nLast = nEnd;
    while (nLast > k && IsBlank(strText[nLast - 1]))
    {
        --nLast;
    }
    // A library line begins with its technique's code (":0000:"); a frame line of a grid
    // (":----+----:") is none.
    if (k + 1 < nLast && strText[k] == ':' && strText[k + 1] >= '0' && strText[k + 1] <= '9')
    {
        *pFrom = k;
        *pTo = nLast;
        return true;
    }
    int nCells = 0;
    bool bGiven = false;
    bool bEmpty = false;
    std::size_t j = k;
    // A '+' is walked over but not counted, since it only marks the digit after it as placed:
    // "+4.7" is four characters and three cells. The scan leaves j at the first character that is
    // neither, and the tests below decide on that character.
    for (; j < nLast && (IsCell(strText[j]) || strText[j] == '+'); ++j)
    {
        nCells += strText[j] == '+' ? 0 : 1;
        bGiven = bGiven || (strText[j] >= '1' && strText[j] <= '9');
        bEmpty = bEmpty || strText[j] == '.' || strText[j] == '0';
    }
    if (nCells != 81)
    {
        // A puzzle's line a few cells short or long (cut, or typed wrong) is still the
        // collection's puzzle of that place: passed over, it would go unnoticed and every puzzle
        // after it would take the number of the one before. It is listed, and refused with its
        // count when chosen. A word of givens and empty cells alone, near 81 long, is no title.
        constexpr int kNear = 9;
        // A word that runs on into any other character, a comma included, is not taken for a
        // miscounted puzzle.
        const bool bWordEnds = j == nLast || IsBlank(strText[j]) || strText[j] == ':';
        // With kNear at 9 the count may lie from 72 to 90, so a line of 79 cells is listed and one
        // of 71 is not. A single line of 162 or 729 cells also fails here, which leaves it to
        // ReadPuzzles to read the text as a whole.
        if (!bWordEnds || !bGiven || !bEmpty || nCells < 81 - kNear || nCells > 81 + kNear)
        {
            return false;
        }
        // The range runs on to the next blank, so struck candidates written after a ':' stay with
        // the miscounted word.
        std::size_t m = j;
        while (m < nLast && !IsBlank(strText[m]))
        {
            ++m;
        }
        *pFrom = k;
        *pTo = m;
        return true;
    }
    if (j < nLast && strText[j] == ':')
    {
        // HoDoKu's struck candidates follow, up to the next ':' or the line's end.
        std::size_t m = j + 1;
        // Blanks do not end this part, because the struck candidates are themselves separated by
        // blanks: in "<81 cells>:523 614:" both 523 and 614 are kept.
        while (m < nLast && strText[m] != ':')
        {
            ++m;
        }
        *pFrom = k;
        *pTo = m;
        return true;
    }
    // After exactly 81 cells a blank, ',', ';' or '#' ends the puzzle, and whatever follows it on
    // the line is left out of the range. Any other character means that the word is longer than
    // its cells, so the line is no puzzle.
    if (j < nLast && !IsBlank(strText[j]) && strText[j] != ',' && strText[j] != ';' &&
        strText[j] != '#')
    {
        return false;
    }
    *pFrom = k;
    *pTo = j;
    return true;
}

// The puzzles of a text of one a line.
void ReadLines(CPuzzleCollection& collection)
{
    // The ranges found here are offsets into the collection's own text, so that text must be in
    // place before this runs and must not change afterwards.
    const std::string& strText = collection.Text();
    for (const position_text::CLine& line : position_text::SplitLines(strText, 1))
    {
        std::size_t nFrom = 0;
        std::size_t nTo = 0;
        if (FindPuzzleInLine(strText, line.nStart, line.nEnd, &nFrom, &nTo))
        {
            collection.Add(nFrom, nTo - nFrom, line.nNumber);
        }
    }
}

// The little of XML that OpenSudoku's files use: elements, attributes in either quotes, the five
// named entities and numbered ones, comments, processing instructions and a document type, with
// the line of everything for the messages. Elements must nest.
class CXmlReader
{
public:
    // Both arguments are held by reference and must outlive the reader. The markup is read from
    // strText, while the puzzles found are appended to the collection's own text, so the two must
    // be different strings.
    CXmlReader(const std::string& strText, CPuzzleCollection& collection)
        : m_strText(strText), m_collection(collection)
    {
    }

    // False with *pReason when the text is no OpenSudoku collection.
    bool Read(std::string* pReason)
    {
        // The names of the elements still open, the innermost last. An end tag must match the last
        // one, which is how nesting is enforced.
        std::vector<std::string> open;
        bool bRoot = false;
        // SkipText runs before each test of the condition, so the body starts at a '<' every time,
        // and text after the last tag is consumed before the loop ends.
        while (SkipText(), m_nPos < m_strText.size())
        {
            // The order of these tests matters: "<!" also matches the start of a comment and of a
            // CDATA section, so it has to come after both. Otherwise a '>' inside a comment would
            // end it early.
            if (Starts("<?"))
            {
                if (!SkipPast("?>"))
                {
                    return Broken(pReason);
                }
            }
            else if (Starts("<!--"))
            {
                if (!SkipPast("-->"))
                {
                    return Broken(pReason);
                }
            }
            else if (Starts("<![CDATA["))
            {
                // The content of a CDATA section is passed over and does not reach
                // m_strElementText.
                if (!SkipPast("]]>"))
                {
                    return Broken(pReason);
                }
            }
            else if (Starts("<!"))
            {
                if (!SkipPast(">"))
                {
                    return Broken(pReason);
                }
            }
            else if (Starts("</"))
            {
                Advance(2);
                const std::string strName = Name();
                SkipBlanks();
                // The test for an empty stack must come first, since back() needs an element. It
                // also refuses an end tag that has no start tag.
                if (open.empty() || strName != open.back() || !Starts(">"))
                {
                    return Broken(pReason);
                }
                Advance(1);
                // The element being closed is still on the stack, so a size of 2 means a direct
                // child of the root: <opensudoku><name>. A name element further down is ignored,
                // and so is one that comes when the collection already has a name.
                if (strName == "name" && open.size() == 2 && m_collection.GetName().empty())
                {
                    m_collection.SetName(Trimmed(m_strElementText));
                }
                open.pop_back();
                if (open.empty())
                {
                    // From here on another start tag is refused, as XML allows a single root
                    // element. Comments and processing instructions may still follow.
                    m_bEnded = true;
                }
            }
            else
            {
                // Taken before the tag is read, because its attributes may spread over several
                // lines: messages about a game then name the line where its tag begins.
                const int nLine = m_nLine;
                Advance(1);
                const std::string strName = Name();
                // An empty name means that the '<' is followed by something that cannot start a
                // tag, such as a blank.
                if (strName.empty() || m_bEnded)
                {
                    return Broken(pReason);
                }
                if (open.empty() && !bRoot)
                {
                    if (strName != "opensudoku")
                    {
                        *pReason = FormatText(Tr("PuzzleText", "it is XML, but no OpenSudoku "
                                                               "collection: its first element is "
                                                               "<%1>, at line %2"),
                                              {strName, std::to_string(nLine)});
                        return false;
                    }
                    bRoot = true;
                }
                std::vector<std::pair<std::string, std::string>> attributes;
                bool bEmpty = false;
                if (!Attributes(&attributes, &bEmpty))
                {
                    return Broken(pReason);
                }
                for (const auto& [strKey, strValue] : attributes)
                {
                    if (strName == "game" && strKey == "data")
                    {
                        // The decoded values are joined without separators, and each entry finds
                        // its own by offset and length: after a first game of 81 characters the
                        // second starts at offset 81. Offsets stay valid when the growing string
                        // moves in memory, as pointers would not.
                        const std::size_t nOffset = m_collection.Text().size();
                        m_collection.Text() += strValue;
                        m_collection.Add(nOffset, strValue.size(), nLine);
                    }
                    // A folder's name serves as the collection's name if none is set yet. The
                    // first name met in the file wins, whether it comes from a folder or from the
                    // root's name element.
                    if (strName == "folder" && strKey == "name" && m_collection.GetName().empty())
                    {
                        m_collection.SetName(Trimmed(strValue));
                    }
                }
                // Cleared at every start tag, so that the text read when <name> closes is its own
                // and not also the line breaks and indentation before it.
                m_strElementText.clear();
                // An element closed by "/>" has no end tag, so it must not go on the stack. If it
                // is the root, the document ends with it.
                if (!bEmpty)
                {
                    open.push_back(strName);
                }
                else if (open.empty())
                {
                    m_bEnded = true;
                }
            }
        }
        // The text is used up: either elements are still open, or no element came at all, as in a
        // text that holds just a comment.
        if (!open.empty() || !bRoot)
        {
            *pReason = FormatText(Tr("PuzzleText", "the XML breaks off at line %1"),
                                  {std::to_string(m_nLine)});
            return false;
        }
        return true;
    }

private:
    // Near the end of the text compare() sees a shorter piece and reports a difference, so no
    // length check is needed. It would throw for a position past the end, which Advance rules out.
    bool Starts(const char* psz) const
    {
        return m_strText.compare(m_nPos, std::strlen(psz), psz) == 0;
    }

    // Every move of m_nPos goes through here, which keeps m_nLine in step with it. Counting '\n'
    // alone makes a CR LF pair one line break. It stops at the end of the text, however large n
    // is.
    void Advance(std::size_t n)
    {
        for (std::size_t k = 0; k < n && m_nPos < m_strText.size(); ++k)
        {
            m_nLine += m_strText[m_nPos] == '\n' ? 1 : 0;
            ++m_nPos;
        }
    }

    // Moves to just behind the next psz. If there is none, the position stays put, so that the
    // message names the line where the unclosed markup began and not the last line of the file.
    bool SkipPast(const char* psz)
    {
        const std::size_t nFound = m_strText.find(psz, m_nPos);
        if (nFound == std::string::npos)
        {
            return false;
        }
        Advance(nFound + std::strlen(psz) - m_nPos);
        return true;
    }

    // Line breaks are accepted besides blanks, since a tag may be written over several lines.
    void SkipBlanks()
    {
        while (
            m_nPos < m_strText.size() &&
            (IsBlank(m_strText[m_nPos]) || m_strText[m_nPos] == '\n' || m_strText[m_nPos] == '\r'))
        {
            Advance(1);
        }
    }

    // Character data up to the next markup, kept (decoded) for the element that holds it.
    void SkipText()
    {
        const std::size_t nFrom = m_nPos;
        while (m_nPos < m_strText.size() && m_strText[m_nPos] != '<')
        {
            Advance(1);
        }
        if (m_nPos > nFrom)
        {
            std::string strDecoded;
            // The result is deliberately not tested in the flow here: an entity that cannot be
            // decoded ends the piece at that point, and what came before it is kept. In an
            // attribute the same entity refuses the file.
            Decode(m_strText.substr(nFrom, m_nPos - nFrom), &strDecoded);
            m_strElementText += strDecoded;
        }
    }

    // Bytes from 0x80 up belong to UTF-8 sequences and are taken as they are, so names outside
    // ASCII stay whole. The cast is needed because char may be signed, and such bytes would then
    // be negative.
    static bool IsNameChar(char ch)
    {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
               ch == '_' || ch == '-' || ch == '.' || ch == ':' ||
               static_cast<unsigned char>(ch) >= 0x80;
    }

    // Gives an empty string, without moving, when no name starts here. The callers take that as
    // broken markup.
    std::string Name()
    {
        const std::size_t nFrom = m_nPos;
        while (m_nPos < m_strText.size() && IsNameChar(m_strText[m_nPos]))
        {
            Advance(1);
        }
        return m_strText.substr(nFrom, m_nPos - nFrom);
    }

    // Reads up to and including the end of the tag, adding the attributes in the order written.
    // *pEmpty is set only for "/>", so the caller must have it false beforehand. On false the
    // position stays near the trouble, for Broken to name its line.
    bool Attributes(std::vector<std::pair<std::string, std::string>>* pAttributes, bool* pEmpty)
    {
        for (;;)
        {
            SkipBlanks();
            if (Starts("/>"))
            {
                Advance(2);
                *pEmpty = true;
                return true;
            }
            if (Starts(">"))
            {
                Advance(1);
                return true;
            }
            const std::string strKey = Name();
            SkipBlanks();
            if (strKey.empty() || !Starts("="))
            {
                return false;
            }
            Advance(1);
            SkipBlanks();
            if (m_nPos >= m_strText.size() ||
                (m_strText[m_nPos] != '"' && m_strText[m_nPos] != '\''))
            {
                return false;
            }
            const char chQuote = m_strText[m_nPos];
            Advance(1);
            // The value ends at the quote that opened it, so the other kind may stand inside. The
            // search runs on the raw text, before decoding, so a quote written as &quot; does not
            // end the value.
            const std::size_t nEnd = m_strText.find(chQuote, m_nPos);
            if (nEnd == std::string::npos)
            {
                return false;
            }
            std::string strValue;
            if (!Decode(m_strText.substr(m_nPos, nEnd - m_nPos), &strValue))
            {
                return false;
            }
            // Passes the value and its closing quote through Advance, which counts the line breaks
            // inside the value.
            Advance(nEnd + 1 - m_nPos);
            pAttributes->emplace_back(strKey, std::move(strValue));
        }
    }

    // The text with its entities in place; false for one that is no entity.
    static bool Decode(const std::string& strRaw, std::string* pText)
    {
        // The text is appended, so the caller passes an empty string. After a failure it holds
        // what was decoded up to the bad entity.
        std::string& str = *pText;
        for (std::size_t k = 0; k < strRaw.size(); ++k)
        {
            if (strRaw[k] != '&')
            {
                str += strRaw[k];
                continue;
            }
            const std::size_t nEnd = strRaw.find(';', k);
            // At most nine characters may stand between '&' and ';', enough for "#x10FFFF", which
            // has eight. A bare '&' with a ';' far behind it is thus refused without taking the
            // words between for a name.
            if (nEnd == std::string::npos || nEnd - k > 10)
            {
                return false;
            }
            const std::string strName = strRaw.substr(k + 1, nEnd - k - 1);
            static const std::pair<const char*, char> kNamed[] = {
                {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
            const auto it = std::find_if(std::begin(kNamed), std::end(kNamed),
                                         [&](const auto& named) { return strName == named.first; });
            if (it != std::end(kNamed))
            {
                str += it->second;
            }
            else if (strName.size() >= 2 && strName[0] == '#')
            {
                // An 'x' after the '#' marks hexadecimal: "#x41" gives 4 * 16 + 1 = 65, the letter
                // A, the same as "#65".
                const bool bHex = strName[1] == 'x' || strName[1] == 'X';
                unsigned long nCode = 0;
                const std::string strDigits = strName.substr(bHex ? 2 : 1);
                // Six digits, leading zeros included, keep nCode within 32 bits even in
                // hexadecimal, so the sum below cannot overflow before its range is checked.
                if (strDigits.empty() || strDigits.size() > 6)
                {
                    return false;
                }
                for (const char ch : strDigits)
                {
                    int nDigit = ch >= '0' && ch <= '9' ? ch - '0' : -1;
                    if (bHex && nDigit < 0)
                    {
                        nDigit = ch >= 'a' && ch <= 'f'   ? ch - 'a' + 10
                                 : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                          : -1;
                    }
                    if (nDigit < 0)
                    {
                        return false;
                    }
                    nCode = nCode * (bHex ? 16 : 10) + static_cast<unsigned long>(nDigit);
                }
                // Zero is no XML character, the surrogates D800 to DFFF are no characters of their
                // own, and Unicode ends at 10FFFF. AppendUtf8 relies on this check and makes none
                // itself.
                if (nCode == 0 || nCode > 0x10FFFF || (nCode >= 0xD800 && nCode <= 0xDFFF))
                {
                    return false;
                }
                AppendUtf8(static_cast<std::uint32_t>(nCode), &str);
            }
            else
            {
                return false;
            }
            // Stands on the ';', and the loop's own step then moves past it.
            k = nEnd;
        }
        return true;
    }

    // Leading bits go into the first byte, and six bits into each byte after it. For U+00E9 the
    // two-byte branch gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
    static void AppendUtf8(std::uint32_t nCode, std::string* pText)
    {
        if (nCode < 0x80)
        {
            *pText += static_cast<char>(nCode);
        }
        else if (nCode < 0x800)
        {
            *pText += static_cast<char>(0xC0 | (nCode >> 6));
            *pText += static_cast<char>(0x80 | (nCode & 0x3F));
        }
        else if (nCode < 0x10000)
        {
            *pText += static_cast<char>(0xE0 | (nCode >> 12));
            *pText += static_cast<char>(0x80 | ((nCode >> 6) & 0x3F));
            *pText += static_cast<char>(0x80 | (nCode & 0x3F));
        }
        else
        {
            *pText += static_cast<char>(0xF0 | (nCode >> 18));
            *pText += static_cast<char>(0x80 | ((nCode >> 12) & 0x3F));
            *pText += static_cast<char>(0x80 | ((nCode >> 6) & 0x3F));
            *pText += static_cast<char>(0x80 | (nCode & 0x3F));
        }
    }

    static std::string Trimmed(const std::string& str)
    {
        const auto isSpace = [](char ch) { return IsBlank(ch) || ch == '\n' || ch == '\r'; };
        const auto itFrom = std::find_if_not(str.begin(), str.end(), isSpace);
        // base() turns the reverse iterator into the position just behind the last character kept.
        // For a text of blanks alone it is the beginning while itFrom is the end, so the
        // comparison below yields an empty string instead of a reversed range.
        const auto itTo = std::find_if_not(str.rbegin(), str.rend(), isSpace).base();
        return itFrom < itTo ? std::string(itFrom, itTo) : std::string();
    }

    // Returns false in every case, so that a caller can report and give up in one statement. The
    // line named is where the reader stands at that moment.
    bool Broken(std::string* pReason) const
    {
        *pReason =
            FormatText(Tr("PuzzleText", "the XML is broken at line %1"), {std::to_string(m_nLine)});
        return false;
    }

    const std::string& m_strText;
    CPuzzleCollection& m_collection;
    std::size_t m_nPos = 0;
    int m_nLine = 1;
    bool m_bEnded = false;        // the root element has closed
    std::string m_strElementText; // the text since the last start tag
};
} // namespace

// Only the place of the puzzle is stored, and nothing is parsed or checked, so a faulty puzzle
// keeps its number in the list. The offset counts from the start of Text(), and the length is kept
// in 32 bits.
void CPuzzleCollection::Add(std::size_t nOffset, std::size_t nLength, int nLine)
{
    m_entries.push_back({nOffset, static_cast<std::uint32_t>(nLength), nLine});
}

CPositionText CPuzzleCollection::GetPuzzle(int n) const
{
    const CEntry& entry = m_entries[static_cast<std::size_t>(n)];
    return ParsePosition(m_text.substr(entry.nOffset, entry.nLength), entry.nLine);
}

CPuzzleSource ReadPuzzles(std::string text)
{
    CPuzzleSource source;
    // The byte order mark is skipped only to find the first real character. It stays in the text:
    // SplitLines leaves it out, and the XML reader passes it over as text before the first tag.
    const std::size_t nBom = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    const std::size_t nFirst = text.find_first_not_of(" \t\r\n", nBom);
    CPuzzleCollection collection;
    if (nFirst != std::string::npos && text[nFirst] == '<')
    {
        std::string strReason;
        CXmlReader reader(text, collection);
        if (!reader.Read(&strReason))
        {
            source.m_puzzle.m_nResult = PUZZLE_TEXT_NO_PUZZLE;
            source.m_puzzle.m_strReason = strReason;
            return source;
        }
        if (collection.GetCount() == 0)
        {
            source.m_puzzle.m_nResult = PUZZLE_TEXT_NO_PUZZLE;
            source.m_puzzle.m_strReason =
                Tr("PuzzleText", "the OpenSudoku collection holds no game");
            return source;
        }
    }
    else
    {
        // The replacement keeps every byte position, and it comes before ReadLines because the
        // entries are offsets into this stored text.
        collection.Text() = position_text::WithPlainSpaces(std::move(text));
        ReadLines(collection);
        // The 162 characters on two lines (the givens, then the position) and the 729 on nine
        // lines of 81 are one position, though each line looks like a puzzle of its own. Two
        // other puzzles almost never read so: the second would have to keep every given of the
        // first and play on from it, and nine would have to make a grid of candidates.
        if (collection.GetCount() == 2 || collection.GetCount() == 9)
        {
            CPositionText whole = ParsePosition(collection.Text());
            // Success alone is not enough: only these two forms show that the lines belong
            // together. In any other case the trial reading is dropped, its reason with it, and
            // the lines remain separate puzzles.
            if (whole.m_nResult == PUZZLE_TEXT_OK &&
                (whole.m_eForm == EPositionForm::Position162 ||
                 whole.m_eForm == EPositionForm::Candidates729))
            {
                source.m_puzzle = std::move(whole);
                source.m_eKind = CPuzzleSource::EKind::Puzzle;
                return source;
            }
        }
        // No line holds a puzzle by itself, as with a grid, an .sdk file of nine short lines or
        // 162 characters on one line. The whole text is then read as one position, and a refusal
        // gives the reason to show.
        if (collection.GetCount() == 0)
        {
            source.m_puzzle = ParsePosition(collection.Text());
            source.m_eKind = source.m_puzzle.m_nResult == PUZZLE_TEXT_OK
                                 ? CPuzzleSource::EKind::Puzzle
                                 : CPuzzleSource::EKind::Refused;
            return source;
        }
    }
    // A single puzzle, from XML or from lines, is parsed at once and handed over as a puzzle
    // rather than a list of one. Only its own range is parsed, so titles on other lines do not
    // disturb it.
    if (collection.GetCount() == 1)
    {
        source.m_puzzle = collection.GetPuzzle(0);
        source.m_eKind = source.m_puzzle.m_nResult == PUZZLE_TEXT_OK
                             ? CPuzzleSource::EKind::Puzzle
                             : CPuzzleSource::EKind::Refused;
        return source;
    }
    // The entries are not parsed here, so one faulty puzzle does not refuse the collection. It
    // shows when that puzzle is fetched or graded.
    source.m_eKind = CPuzzleSource::EKind::Collection;
    source.m_collection = std::move(collection);
    return source;
}

// Gives Board for a file in the board format, with *pSource untouched, so the caller must load it
// another way. *pError is set for every Failed. *pSource is also overwritten when the text was
// read but refused.
EPuzzleFile ReadPuzzleFile(const std::string& strPath, CPuzzleSource* pSource, std::string* pError)
{
    std::string bytes;
    std::string strError;
    switch (ReadWholeFile(strPath, &bytes, &strError, kMaxPuzzlesFileSize))
    {
    case EFileState::Missing:
        *pError =
            FormatText(Tr("CBoardWnd", "Could not read %1: No such file or directory"), {strPath});
        return EPuzzleFile::Failed;
    case EFileState::TooLarge:
        *pError = FormatText(Tr("CBoardWnd", "%1 is too large to be a puzzle file"), {strPath});
        return EPuzzleFile::Failed;
    case EFileState::Unreadable:
        *pError = strError;
        return EPuzzleFile::Failed;
    case EFileState::Readable:
        break;
    }
    {
        // A board file names its sections so; no text of puzzles has them.
        const CProfileIndex index(bytes);
        // One DIGIT(b,c) section, with b and c from 0 to 8, is enough, so a board file without
        // GENERAL is still recognised. Both loops stop at the first hit. This must be settled
        // before the bytes are moved into ReadPuzzles.
        bool bBoard = index.HasSection("GENERAL");
        for (int b = 0; b < 9 && !bBoard; ++b)
        {
            for (int c = 0; c < 9 && !bBoard; ++c)
            {
                bBoard =
                    index.HasSection("DIGIT(" + std::to_string(b) + "," + std::to_string(c) + ")");
            }
        }
        if (bBoard)
        {
            return EPuzzleFile::Board;
        }
    }
    // A file that is empty or holds blanks alone gets its own message, as there is no cell or line
    // to give as a reason.
    if (bytes.find_first_not_of(" \t\r\n") == std::string::npos)
    {
        *pError = FormatText(Tr("CBoardWnd", "The file %1 holds no puzzle."), {strPath});
        return EPuzzleFile::Failed;
    }
    *pSource = ReadPuzzles(std::move(bytes));
    if (pSource->m_eKind == CPuzzleSource::EKind::Refused)
    {
        // A puzzle that breaks the rules was readable, so its message gives the conflict and
        // leaves out the path. Other refusals name the file too.
        const std::string& strReason = pSource->m_puzzle.m_strReason;
        *pError = pSource->m_puzzle.m_nResult == PUZZLE_TEXT_BREAKS_RULES
                      ? FormatText(Tr("CBoardWnd", "The puzzle breaks the rules: %1"), {strReason})
                      : FormatText(Tr("PuzzleText", "The file %1 holds no puzzle: %2"),
                                   {strPath, strReason});
        return EPuzzleFile::Failed;
    }
    return EPuzzleFile::Puzzles;
}

CPuzzleGrade GradePuzzle(const CPuzzleCollection& collection, int n)
{
    CPuzzleGrade grade;
    const CPositionText puzzle = collection.GetPuzzle(n);
    if (puzzle.m_nResult != PUZZLE_TEXT_OK)
    {
        // The result code and reason go along with the grade, since GradeText needs the code to
        // choose between its two texts for a refusal.
        grade.m_eKind = CPuzzleGrade::EKind::Refused;
        grade.m_nResult = puzzle.m_nResult;
        grade.m_strReason = puzzle.m_strReason;
        return grade;
    }
    solve::CDigits givens{};
    for (std::size_t k = 0; k < 81; ++k)
    {
        const CPosition& position = puzzle.m_position;
        // Only givens are passed on, and a placed digit becomes 0. A position in play is therefore
        // graded as the puzzle it started from, whatever progress the text records.
        givens[k] = static_cast<std::uint8_t>(position.m_givens[k] ? position.m_digits[k] : 0);
    }
    const solve::CGrid grid(givens);
    // The solutions are counted before grading, so a puzzle with none or several returns early and
    // gets no level.
    const solve::ECount eCount = solve::CountSolutions(grid).m_eCount;
    if (eCount == solve::ECount::None)
    {
        grade.m_eKind = CPuzzleGrade::EKind::NoSolution;
        return grade;
    }
    if (eCount == solve::ECount::Several)
    {
        grade.m_eKind = CPuzzleGrade::EKind::Several;
        return grade;
    }
    // Told the count, the grader may take the steps that rest on one solution, as it does for the
    // puzzles Cellwick makes: else one of them, read back, could grade harder than it was made.
    grade.m_eLevel = solve::Grade(grid, solve::ELevel::Diabolical, eCount).m_eLevel;
    // m_eKind is not set on this path and keeps its default, while GradeText shows m_eLevel only
    // for EKind::Level. A change to that default would change what is shown here.
    return grade;
}

std::string GradeText(const CPuzzleGrade& grade)
{
    switch (grade.m_eKind)
    {
    case CPuzzleGrade::EKind::Level:
        return solve::LevelName(grade.m_eLevel);
    case CPuzzleGrade::EKind::NoSolution:
        return Tr("PuzzleText", "No solution");
    case CPuzzleGrade::EKind::Several:
        return Tr("PuzzleText", "Several solutions");
    case CPuzzleGrade::EKind::Refused:
        // Leaves the switch for the return below, which picks the text by result code. The
        // detailed reason stays in m_strReason and is not part of this short text.
        break;
    }
    return grade.m_nResult == PUZZLE_TEXT_BREAKS_RULES ? Tr("PuzzleText", "Breaks the rules")
                                                       : Tr("PuzzleText", "No puzzle");
}
