// The help's reading pieces, the keys that walk them, and the document screen readers see.
#include "platform/qt/HelpReader.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QTimer>

#include <algorithm>

namespace
{
// A piece of the help as readers see it: a heading or a paragraph, named by its text. No
// QObject of its own: it reaches its piece through the browser on every call.
class CPieceAccessible : public QAccessibleInterface
{
public:
    // The index is stored unchecked; Piece() tests it against the reader's list on each call, so
    // an object that outlives its piece answers as invalid instead of reading past the end.
    CPieceAccessible(QTextBrowser* pBrowser, int nIndex) : m_pBrowser(pBrowser), m_nIndex(nIndex) {}

    bool isValid() const override { return Piece() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        // m_pBrowser becomes null by itself when the widget is destroyed, and a reader may still
        // hold this object then.
        return m_pBrowser ? m_pBrowser->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return m_pBrowser ? QAccessible::queryAccessibleInterface(m_pBrowser.data()) : nullptr;
    }
    QAccessibleInterface* child(int /*nIndex*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*pChild*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        const CHelpReader::CPiece* pPiece = Piece();
        // The name is the spoken form with its pauses, not the text as it stands in the document.
        // Other kinds of text, such as a description, come back empty.
        return t == QAccessible::Name && pPiece != nullptr ? pPiece->strSpoken : QString();
    }
    void setText(QAccessible::Text /*t*/, const QString& /*strText*/) override {}

    // Where the piece stands on screen, for magnifiers and flat review.
    QRect rect() const override
    {
        const CHelpReader::CPiece* pPiece = Piece();
        if (pPiece == nullptr)
        {
            return QRect();
        }
        // A cursor made here measures without touching the browser's own cursor, which holds the
        // selection that GoTo made.
        QTextCursor cursor(m_pBrowser->document());
        cursor.setPosition(pPiece->nStart);
        const QRect first = m_pBrowser->cursorRect(cursor);
        cursor.setPosition(pPiece->nEnd);
        const QRect last = m_pBrowser->cursorRect(cursor);
        // The two cursor rectangles are only caret-wide, and a piece may wrap over several lines,
        // so the box takes the full viewport width and runs from the top of the first line to the
        // bottom of the last. The height is at least 1, so that the box is not empty.
        const QRect inViewport(0, first.top(), m_pBrowser->viewport()->width(),
                               std::max(1, last.bottom() - first.top()));
        // cursorRect gives viewport coordinates, so the viewport does the mapping; the browser's
        // own origin differs by its frame.
        return QRect(m_pBrowser->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
    }

    QAccessible::Role role() const override
    {
        const CHelpReader::CPiece* pPiece = Piece();
        return pPiece != nullptr && pPiece->nHeading > 0 ? QAccessible::Heading
                                                         : QAccessible::Paragraph;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const CHelpReader* pReader = CHelpReader::Of(m_pBrowser.data());
        if (pReader == nullptr || Piece() == nullptr)
        {
            // This is reached when the reader is gone or the list has become shorter than this
            // index.
            state.invalid = true;
            return state;
        }
        // A paragraph is not offered as focusable: Orca 43 takes a focusable paragraph that
        // cannot be edited for a read-only text field and says "read only" after each; it
        // speaks the focus of one all the same.
        state.focusable = role() != QAccessible::Paragraph;
        // Keyboard focus stays on the browser widget; the piece at the reader's position is
        // presented as the focused one.
        state.focused = m_pBrowser->hasFocus() && pReader->Current() == m_nIndex;
        state.invisible = !m_pBrowser->isVisible();
        return state;
    }

    int Index() const { return m_nIndex; }
    const QTextBrowser* Browser() const { return m_pBrowser.data(); }

private:
    // Looks the piece up anew through the browser's reader. The pointer leads into the reader's
    // vector and holds only until the next Rebuild, so callers use it at once and do not keep it.
    const CHelpReader::CPiece* Piece() const
    {
        const CHelpReader* pReader = CHelpReader::Of(m_pBrowser.data());
        if (pReader == nullptr || m_nIndex < 0 ||
            m_nIndex >= static_cast<int>(pReader->Pieces().size()))
        {
            return nullptr;
        }
        return &pReader->Pieces()[static_cast<std::size_t>(m_nIndex)];
    }

    QPointer<QTextBrowser> m_pBrowser;
    int m_nIndex;
};

// The browser as readers see it: a document without a name of its own (a reader says the
// piece it focuses, not the whole text), whose children are the pieces.
class CHelpDocumentAccessible : public QAccessibleWidget
{
public:
    explicit CHelpDocumentAccessible(QTextBrowser* pBrowser)
        : QAccessibleWidget(pBrowser, QAccessible::Document)
    {
    }
    // The pieces belong to the accessibility registry, not to this object, so they must be handed
    // back here or they would stay registered after the document is gone.
    ~CHelpDocumentAccessible() override { Forget(); }
    CHelpDocumentAccessible(const CHelpDocumentAccessible&) = delete;
    CHelpDocumentAccessible& operator=(const CHelpDocumentAccessible&) = delete;

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name || t == QAccessible::Description ? QString()
                                                                       : QAccessibleWidget::text(t);
    }
    int childCount() const override
    {
        const CHelpReader* pReader = Reader();
        // The count comes from the reader, not from m_pieceIds, which may be shorter because
        // pieces get their objects only when asked for.
        return pReader != nullptr ? static_cast<int>(pReader->Pieces().size()) : 0;
    }
    QAccessibleInterface* child(int nIndex) const override
    {
        if (nIndex < 0 || nIndex >= childCount())
        {
            return nullptr;
        }
        // Ids are made on demand, with 0 for a piece not asked for yet. In a document of 10
        // pieces, a first call for index 5 makes ten slots and fills one.
        if (m_pieceIds.size() < static_cast<std::size_t>(childCount()))
        {
            m_pieceIds.resize(static_cast<std::size_t>(childCount()), 0);
        }
        QAccessible::Id& id = m_pieceIds[static_cast<std::size_t>(nIndex)];
        if (id == 0)
        {
            // The registry owns the piece until Forget hands it back.
            id = QAccessible::registerAccessibleInterface(
                new CPieceAccessible(static_cast<QTextBrowser*>(widget()), nIndex));
        }
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override
    {
        const auto* pPiece = dynamic_cast<const CPieceAccessible*>(pChild);
        // An object of another class, or a piece of another browser, is no child of this document
        // and gives -1.
        return pPiece != nullptr && pPiece->Browser() == widget() ? pPiece->Index() : -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        const CHelpReader* pReader = Reader();
        if (pReader == nullptr || !widget()->hasFocus() || childCount() == 0)
        {
            return nullptr;
        }
        return child(pReader->Current());
    }

    // The pieces are made anew: readers get new objects, never an old one named anew.
    void Forget()
    {
        // Slots still at 0 had no object made. Once the list is cleared, the next call of child()
        // registers new objects under new ids.
        for (const QAccessible::Id id : m_pieceIds)
        {
            if (id != 0)
            {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
        m_pieceIds.clear();
    }

private:
    const CHelpReader* Reader() const { return CHelpReader::Of(widget()); }

    // Mutable because child() is const in Qt's interface and yet fills this cache.
    mutable std::vector<QAccessible::Id> m_pieceIds;
};

QAccessibleInterface* HelpAccessibleFactory(const QString& /*strClassName*/, QObject* pObject)
{
    // Qt's cache takes the interface and deletes it with the browser.
    auto* pBrowser = qobject_cast<QTextBrowser*>(pObject);
    // Qt offers the factory objects of all kinds. Null passes an object on to the other factories,
    // so a text browser without a reader keeps Qt's usual interface.
    return pBrowser != nullptr && CHelpReader::Of(pBrowser) != nullptr
               ? new CHelpDocumentAccessible(pBrowser)
               : nullptr;
}

// The text of a block: Qt keeps a line break within a block as U+2028.
QString BlockText(const QTextBlock& block)
{
    // A block of nothing but white space comes out empty here, which is how Rebuild knows to skip
    // it.
    return block.text().replace(QChar(QChar::LineSeparator), QLatin1Char(' ')).simplified();
}
} // namespace

// Turns punctuation that a voice may run over into commas, then tidies the commas. "File > Open
// (Ctrl+O): loads." first becomes "File, Open, Ctrl+O, ,  loads." and ends as "File, Open, Ctrl+O,
// loads." A colon or semicolon counts only before white space or at the end, so "10:30" stays
// whole.
QString CHelpReader::SpokenText(QString strText)
{
    // A colon, semicolon or bracket, the ">" of a menu's path, a quotation mark: each a pause.
    static const QRegularExpression kPauses(
        QStringLiteral(R"(\s+>\s+|\s*\(\s*|\s*\)|[:;](?=\s|$)|["„“”«»])"));
    static const QRegularExpression kRepeated(QStringLiteral(R"(\s*,(?:\s*,)+)"));
    // "Press (F1)." has become "Press, F1, ." by now; the comma before the stop goes, leaving
    // "Press, F1."
    static const QRegularExpression kBeforeStop(QStringLiteral(R"(\s*,\s*([.!?]))"));
    // A quotation mark after a space leaves that space before its comma: "the , Undo" becomes
    // "the, Undo".
    static const QRegularExpression kBeforeComma(QStringLiteral(R"(\s+,)"));
    static const QRegularExpression kAtEnds(QStringLiteral(R"(^[\s,]+|[\s,]+$)"));
    // The order matters. Doubled commas must be merged before the stop rule runs, because that
    // rule removes a single comma: "a, , ." would otherwise end as "a,." and not as "a."
    strText.replace(kPauses, QStringLiteral(", "));
    strText.replace(kRepeated, QStringLiteral(","));
    strText.replace(kBeforeStop, QStringLiteral("\\1"));
    strText.replace(kBeforeComma, QStringLiteral(","));
    strText.replace(kAtEnds, QString());
    return strText.simplified();
}

// The reader is a direct child of the browser. That is how Of finds it, and it makes the browser
// delete it.
CHelpReader::CHelpReader(QTextBrowser& browser) : QObject(&browser), m_browser(browser)
{
    // A static initialiser runs once per process, so several readers share one installed factory.
    static const bool bInstalled = []()
    {
        QAccessible::installFactory(HelpAccessibleFactory);
        return true;
    }();
    (void)bInstalled;
    // An interface Qt made for the browser before this reader came is dropped, so that the
    // next one is the document of pieces.
    if (QAccessibleInterface* pOld = QAccessible::queryAccessibleInterface(&browser);
        pOld != nullptr && dynamic_cast<CHelpDocumentAccessible*>(pOld) == nullptr)
    {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(pOld));
    }
    browser.installEventFilter(this);
    connect(browser.document(), &QTextDocument::contentsChanged, this,
            [this]()
            {
                // Once the document is whole: a new source arrives in several changes.
                if (!m_bRebuildPending)
                {
                    // The flag folds a burst of changes into one Rebuild, run when control returns
                    // to the event loop. Until then SourceChanged leaves the position alone.
                    m_bRebuildPending = true;
                    QTimer::singleShot(0, this, &CHelpReader::Rebuild);
                }
            });
    // A jump to another anchor in the same document changes no contents, so no Rebuild follows and
    // this signal moves the position.
    connect(&browser, &QTextBrowser::sourceChanged, this, &CHelpReader::SourceChanged);
    // The browser may already hold a document, so the first list is built at once and not through
    // the timer.
    Rebuild();
}

CHelpReader::~CHelpReader() = default;

CHelpReader* CHelpReader::Of(const QObject* pBrowser)
{
    return pBrowser != nullptr
               ? pBrowser->findChild<CHelpReader*>(QString(), Qt::FindDirectChildrenOnly)
               : nullptr;
}

void CHelpReader::Rebuild()
{
    // Cleared before anything else, because the SourceChanged call at the end returns early while
    // it is set.
    m_bRebuildPending = false;
    m_pieces.clear();
    // The table and row of the piece added last, to tell whether the next block continues that
    // row.
    const QTextTable* pRowTable = nullptr;
    int nRow = -1;
    for (QTextBlock block = m_browser.document()->begin(); block.isValid(); block = block.next())
    {
        const QString strText = BlockText(block);
        if (strText.isEmpty())
        {
            // Skipping leaves pRowTable and nRow as they are, so an empty cell in the middle of a
            // row does not split it.
            continue;
        }
        QUrl link;
        QStringList anchors;
        for (auto it = block.begin(); !it.atEnd(); ++it)
        {
            const QTextCharFormat format = it.fragment().charFormat();
            // The first link in the block is the one Enter follows; anchor names are all
            // collected, since a jump may aim at any of them.
            if (link.isEmpty() && format.isAnchor() && !format.anchorHref().isEmpty())
            {
                link = QUrl(format.anchorHref());
            }
            anchors += format.anchorNames();
        }
        // The cells of one row of a table are read as one piece.
        const QTextTable* pTable = QTextCursor(block).currentTable();
        const int nCellRow = pTable != nullptr ? pTable->cellAt(block.position()).row() : -1;
        // A row with the cells "H" and "Next heading" becomes the one piece "H, Next heading". A
        // second paragraph within a cell joins in the same way, having the same table and row.
        if (pTable != nullptr && pTable == pRowTable && nCellRow == nRow && !m_pieces.empty())
        {
            CPiece& row = m_pieces.back();
            row.strText += QStringLiteral(", ") + strText;
            // A block's length counts its closing separator. A block of 12 characters at position
            // 100 has length 13, so the piece ends at 112, just after its last character.
            row.nEnd = block.position() + block.length() - 1;
            row.anchors += anchors;
            if (row.link.isEmpty())
            {
                row.link = link;
            }
            continue;
        }
        pRowTable = pTable;
        nRow = nCellRow;
        CPiece piece;
        piece.strText = strText;
        // The level is 0 for an ordinary paragraph; role() and NextHeading take anything above 0
        // as a heading.
        piece.nHeading = block.blockFormat().headingLevel();
        piece.nStart = block.position();
        piece.nEnd = block.position() + block.length() - 1;
        piece.link = link;
        piece.anchors = anchors;
        m_pieces.push_back(std::move(piece));
    }
    // Done after the loop, when rows are complete, so that the comma rules also see the joins
    // between cells: "Undo (all), Ctrl+Z" is spoken as "Undo, all, Ctrl+Z".
    for (CPiece& piece : m_pieces)
    {
        piece.strSpoken = SpokenText(piece.strText);
    }
    if (auto* pDocument = dynamic_cast<CHelpDocumentAccessible*>(
            QAccessible::queryAccessibleInterface(&m_browser)))
    {
        // The registered objects know their pieces by index alone, and an index may now stand for
        // different text.
        pDocument->Forget();
    }
    m_nCurrent = 0;
    SourceChanged(m_browser.source());
}

void CHelpReader::SourceChanged(const QUrl& url)
{
    if (m_bRebuildPending)
    {
        return; // the rebuild places the position
    }
    const QString strAnchor = url.fragment();
    int nPiece = 0;
    if (!strAnchor.isEmpty())
    {
        const auto it =
            std::find_if(m_pieces.begin(), m_pieces.end(),
                         [&](const CPiece& piece) { return piece.anchors.contains(strAnchor); });
        // An anchor that no piece carries leads to the top of the document.
        nPiece = it != m_pieces.end() ? static_cast<int>(it - m_pieces.begin()) : 0;
    }
    GoTo(nPiece);
}

// Makes a piece current, selects it, scrolls to it and tells screen readers. Callers may pass an
// index outside the list: with 10 pieces, Down on piece 9 asks for 10 and stays on 9.
void CHelpReader::GoTo(int nPiece)
{
    if (m_pieces.empty())
    {
        m_nCurrent = 0;
        return;
    }
    m_nCurrent = std::clamp(nPiece, 0, static_cast<int>(m_pieces.size()) - 1);
    const CPiece& piece = m_pieces[static_cast<std::size_t>(m_nCurrent)];
    QTextCursor cursor(m_browser.document());
    cursor.setPosition(piece.nStart);
    // Moving with the anchor kept selects the piece from start to end, which shows the reading
    // position on screen.
    cursor.setPosition(piece.nEnd, QTextCursor::KeepAnchor);
    m_browser.setTextCursor(cursor);
    m_browser.ensureCursorVisible();
    TellReaders();
}

void CHelpReader::TellReaders() const
{
    // Without keyboard focus the event would draw a reader away from where the user is working;
    // without an active reader there is nobody to tell.
    if (!m_browser.hasFocus() || !QAccessible::isActive() || m_pieces.empty())
    {
        return;
    }
    QAccessibleEvent event(&m_browser, QAccessible::Focus);
    // The child number is an index into the pieces, the same one CHelpDocumentAccessible::child
    // takes, so a reader gets the object of the current piece.
    event.setChild(m_nCurrent);
    QAccessible::updateAccessibility(&event);
}

// Searches from the piece beside nFrom in the direction of nStep, 1 or -1. With headings at 0, 4
// and 9, a start at 5 gives 9 forwards and 4 backwards; a start at 9 going forwards finds none and
// gives 9 back.
int CHelpReader::NextHeading(int nFrom, int nStep) const
{
    for (int n = nFrom + nStep; n >= 0 && n < static_cast<int>(m_pieces.size()); n += nStep)
    {
        if (m_pieces[static_cast<std::size_t>(n)].nHeading > 0)
        {
            return n;
        }
    }
    return nFrom;
}

// Returning true keeps a key from the browser; false leaves it to the browser's own handling, such
// as scrolling or following a link.
bool CHelpReader::eventFilter(QObject* /*pWatched*/, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::FocusIn)
    {
        // After the browser's own focus, which a reader then passes over for this newer one.
        QTimer::singleShot(0, this, &CHelpReader::TellReaders);
        return false;
    }
    if (pEvent->type() != QEvent::KeyPress)
    {
        return false;
    }
    const auto* pKey = static_cast<QKeyEvent*>(pEvent);
    // Other modifiers are masked out, among them the keypad flag, so that Enter and the arrows of
    // the numeric keypad count as plain keys.
    const Qt::KeyboardModifiers modifiers =
        pKey->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool bPlain = modifiers == Qt::NoModifier;
    switch (pKey->key())
    {
    case Qt::Key_Down:
        if (!bPlain)
        {
            return false;
        }
        GoTo(m_nCurrent + 1);
        return true;
    case Qt::Key_Up:
        if (!bPlain)
        {
            return false;
        }
        GoTo(m_nCurrent - 1);
        return true;
    case Qt::Key_H:
        if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)
        {
            return false;
        }
        GoTo(NextHeading(m_nCurrent, modifiers == Qt::ShiftModifier ? -1 : 1));
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        // Ctrl makes no difference here, so Ctrl+Home does the same as Home; Shift or Alt leaves
        // the key to the browser.
        if ((modifiers & ~Qt::ControlModifier) != Qt::NoModifier)
        {
            return false;
        }
        // With no pieces, End passes -1, and GoTo returns before it clamps.
        GoTo(pKey->key() == Qt::Key_Home ? 0 : static_cast<int>(m_pieces.size()) - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!bPlain || m_pieces.empty() ||
            m_pieces[static_cast<std::size_t>(m_nCurrent)].link.isEmpty())
        {
            return false;
        }
        // The link may be relative, so it is resolved against the page shown: "#keys" becomes that
        // page's address with the fragment "keys". The browser's sourceChanged signal then brings
        // the position to the matching piece.
        m_browser.setSource(
            m_browser.source().resolved(m_pieces[static_cast<std::size_t>(m_nCurrent)].link));
        return true;
    default:
        return false;
    }
}
