// CHelpViewer: the help window, a text browser over the help file with Back and Forward, read
// by ear piece by piece (platform/qt/HelpReader.h).
#include "platform/qt/HelpViewer.h"

#include "platform/qt/HelpReader.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
// The anchor of the help file's contents topic.
const QString CONTENTS_ANCHOR = QStringLiteral("contents");
} // namespace

CHelpViewer::CHelpViewer(QWidget* pOwner) : QWidget(pOwner, Qt::Window)
{
    setObjectName(QStringLiteral("cellwickHelpViewer"));
    setWindowTitle(tr("Cellwick Help"));
    if (pOwner == nullptr)
    {
        setAttribute(Qt::WA_DeleteOnClose);
    }
    resize(560, 600);

    m_pContents = new QPushButton(tr("&Contents"), this);
    m_pBack = new QPushButton(tr("&Back"), this);
    m_pForward = new QPushButton(tr("&Forward"), this);
    m_pBrowser = new QTextBrowser(this);
    // Read by ear piece by piece; the browser has the keyboard when the viewer opens.
    m_pReader = new CHelpReader(*m_pBrowser);
    setFocusProxy(m_pBrowser);
    m_pBrowser->setOpenExternalLinks(false);
    m_pBrowser->setOpenLinks(true);
    m_pBack->setEnabled(false);
    m_pForward->setEnabled(false);

    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(m_pContents);
    pButtons->addWidget(m_pBack);
    pButtons->addWidget(m_pForward);
    pButtons->addStretch(1);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pButtons);
    pLayout->addWidget(m_pBrowser, 1);

    // Escape closes the viewer, from wherever its keyboard is.
    auto* pClose = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    pClose->setContext(Qt::WidgetWithChildrenShortcut);
    connect(pClose, &QShortcut::activated, this, &QWidget::close);

    connect(m_pBack, &QPushButton::clicked, m_pBrowser, &QTextBrowser::backward);
    connect(m_pForward, &QPushButton::clicked, m_pBrowser, &QTextBrowser::forward);
    connect(m_pBrowser, &QTextBrowser::backwardAvailable, m_pBack, &QPushButton::setEnabled);
    connect(m_pBrowser, &QTextBrowser::forwardAvailable, m_pForward, &QPushButton::setEnabled);
    connect(m_pContents, &QPushButton::clicked, this,
            [this]()
            {
                if (!m_strPath.isEmpty())
                {
                    ShowTopic(m_strPath, CONTENTS_ANCHOR);
                }
            });
}

CHelpViewer::~CHelpViewer() = default;

CHelpViewer* CHelpViewer::ForOwner(QWidget* pOwner)
{
    if (pOwner != nullptr)
    {
        auto* pViewer = pOwner->findChild<CHelpViewer*>(QString(), Qt::FindDirectChildrenOnly);
        return pViewer != nullptr ? pViewer : new CHelpViewer(pOwner);
    }
    // Without an owner the viewer deletes itself on close; the guard notices that.
    static QPointer<CHelpViewer> s_pLoneViewer;
    if (s_pLoneViewer.isNull())
    {
        s_pLoneViewer = new CHelpViewer(nullptr);
    }
    return s_pLoneViewer.data();
}

void CHelpViewer::ShowMessage(const QString& strMessage)
{
    m_strPath.clear();
    m_pBrowser->setSource(QUrl());
    m_pBrowser->clearHistory();
    m_pBrowser->setPlainText(strMessage);
    m_pContents->setEnabled(false);
}

bool CHelpViewer::ShowTopic(const QString& strPath, const QString& strAnchor)
{
    show();
    if (isMinimized())
    {
        showNormal();
    }
    raise();
    activateWindow();
    m_pBrowser->setFocus(Qt::OtherFocusReason);

    // Read the file here as well as in the browser: the browser reports nothing when a file
    // is missing, and the anchors tell whether the topic exists.
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
    {
        ShowMessage(
            tr("The help file %1 could not be opened: %2.").arg(strPath, file.errorString()));
        return false;
    }
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
    {
        ShowMessage(tr("The help file %1 could not be read: %2.").arg(strPath, file.errorString()));
        return false;
    }
    file.close();

    const bool bKnownTopic = !strAnchor.isEmpty() &&
                             text.contains(QStringLiteral("name=\"%1\"").arg(strAnchor).toUtf8());

    QUrl url = QUrl::fromLocalFile(strPath);
    if (bKnownTopic)
    {
        url.setFragment(strAnchor);
    }
    if (strPath != m_strPath)
    {
        // Another file, or the first after a message: a fresh history that starts at the topic.
        m_pBrowser->setSource(url, QTextDocument::HtmlResource);
        m_pBrowser->clearHistory();
        m_strPath = strPath;
        m_pContents->setEnabled(true);
    }
    else if (bKnownTopic)
    {
        m_pBrowser->setSource(url, QTextDocument::HtmlResource);
    }
    else
    {
        m_pBrowser->verticalScrollBar()->setValue(0);
    }
    return bKnownTopic;
}
