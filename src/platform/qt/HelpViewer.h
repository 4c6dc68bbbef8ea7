// CHelpViewer: a non-modal window that shows the help file's topics, with links and history.
#pragma once

#include <QString>
#include <QWidget>

class CHelpReader;
class QPushButton;
class QTextBrowser;

// One viewer per owner window: it is a top-level window parented to its owner, so it closes
// and is destroyed with it, and it never sees the board. A viewer without an owner deletes
// itself when closed. Escape closes it; its text browser has the keyboard, and a listener walks
// the topic by headings and paragraphs (CHelpReader).
class CHelpViewer : public QWidget
{
    Q_OBJECT

public:
    explicit CHelpViewer(QWidget* pOwner);
    ~CHelpViewer() override;

    // The viewer of pOwner (null for none), made on first use. Not an owning pointer.
    static CHelpViewer* ForOwner(QWidget* pOwner);

    // Shows the help file strPath at the anchor strAnchor and brings the viewer to the front.
    // When the file cannot be read the viewer shows why and this returns false; when the file
    // has no such anchor it shows the file from the top and returns false.
    bool ShowTopic(const QString& strPath, const QString& strAnchor);

    QTextBrowser* GetBrowser() const { return m_pBrowser; }
    QPushButton* GetBackButton() const { return m_pBack; }
    QPushButton* GetForwardButton() const { return m_pForward; }
    QPushButton* GetContentsButton() const { return m_pContents; }
    CHelpReader* GetReader() const { return m_pReader; }

private:
    void ShowMessage(const QString& strMessage);

    QTextBrowser* m_pBrowser = nullptr; // children, owned by this widget
    CHelpReader* m_pReader = nullptr;
    QPushButton* m_pBack = nullptr;
    QPushButton* m_pForward = nullptr;
    QPushButton* m_pContents = nullptr;
    QString m_strPath; // the file shown, empty while a message is shown
};
