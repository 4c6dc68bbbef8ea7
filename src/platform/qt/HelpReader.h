// CHelpReader: the help read by ear: a text browser's document walked heading by heading and
// paragraph by paragraph, each a focus that screen readers speak.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

class QTextBrowser;

// Attached to a text browser (it becomes the browser's child), it divides the shown document
// into the pieces a listener walks: each heading, paragraph and list item, and each row of a
// table with its cells read in a line. A reading position, marked on screen by selecting its
// text, goes through them by keys:
//   Down, Up        the next or previous piece
//   H, Shift+H      the next or previous heading
//   Home, End       the first or last piece (with or without Ctrl)
//   Return, Enter   follows the piece's first link
// Every other key does what the browser does with it (Page Up and Down scroll). Following a
// link, or being shown a topic, puts the position on the topic's heading.
//
// Screen readers get the browser as a document whose children are the pieces, a heading as a
// heading and the others as paragraphs, named by their text as it is said; the piece at the
// position is the focused child while the browser has the keyboard, and each move focuses it,
// which a reader speaks. Orca 43 reads no structure of Qt's own text browser: Tab read the
// whole help as one text, and arrows read nothing.
class CHelpReader : public QObject
{
    Q_OBJECT

public:
    // The browser must outlive this object, which it owns as its child.
    explicit CHelpReader(QTextBrowser& browser);
    ~CHelpReader() override;

    struct CPiece
    {
        QString strText;   // the text: a table row's cells joined by commas
        QString strSpoken; // what a reader says (SpokenText)
        int nHeading = 0;  // the heading level, 0 for a paragraph
        int nStart = 0;    // the document positions it covers
        int nEnd = 0;
        QUrl link;           // its first link, empty for none
        QStringList anchors; // the anchors it holds
    };

    // The pieces of the document shown now, in reading order.
    const std::vector<CPiece>& Pieces() const { return m_pieces; }
    // The reading position, an index of Pieces (0 when there are none).
    int Current() const { return m_nCurrent; }
    // Moves the position to piece nPiece (clamped), shows it and tells readers.
    void GoTo(int nPiece);
    QTextBrowser& Browser() const { return m_browser; }

    // The reader of a browser, or null.
    static CHelpReader* Of(const QObject* pBrowser);
    // What a reader says of a text: the punctuation it would speak aloud at its default level
    // turned into the pause of a comma. "Board > Check (Ctrl+K) compares: ..." is said
    // "Board, Check, Ctrl+K, compares, ...".
    static QString SpokenText(QString strText);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // The pieces made again from the document, the position on the piece with the anchor of the
    // source shown (its first piece without one).
    void Rebuild();
    void SourceChanged(const QUrl& url);
    int NextHeading(int nFrom, int nStep) const;
    void TellReaders() const;

    QTextBrowser& m_browser;
    std::vector<CPiece> m_pieces;
    int m_nCurrent = 0;
    bool m_bRebuildPending = false;
};
