// CAboutDlg: the About box, which also serves as the self-closing splash screen at start-up.
#pragma once

#include "platform/Types.h"

#include <QBasicTimer>
#include <QDialog>

class QLabel;
class QPushButton;

// A widget with this property set true is left to the eye: screen readers pass over it (the
// accessibility factory, app/BoardAccessible.cpp, gives it an interface they skip).
constexpr const char* kReadersPassOver = "cellwickReadersPassOver";

class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    // bSplash: no OK button, and only the timer of nTimeout milliseconds, counted from the
    // dialog's first paint (when it can first be seen), closes it (result 0); one that is shown
    // but never painted closes a second after its time. Otherwise it closes only through OK or
    // Enter (result 1).
    CAboutDlg(BOOL bSplash, UINT nTimeout, QWidget* pOwner);
    ~CAboutDlg() override;

    QLabel* GetProductPane() const { return m_wndProductText; }
    QLabel* GetContactPane() const { return m_wndContactText; }
    QPushButton* GetOKButton() const { return m_btnOK; }
    bool IsSplash() const { return m_bSplash != 0; }

    void OnOK();
    void OnCancel();
    void OnTimer(int nIDEvent);

    static const char* ProductText();
    static const char* ContactText();

    void accept() override;
    void reject() override;

signals:
    // Once, from the dialog's event loop, after its first paint has gone to the screen: work
    // done from here keeps the dialog on the screen while it runs.
    void FirstPainted();

protected:
    void timerEvent(QTimerEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void OnInitDialog();

    QLabel* m_wndProductText; // children, owned by the dialog
    QLabel* m_wndContactText;
    QPushButton* m_btnOK;
    BOOL m_bSplash;
    UINT m_nTimeout;
    QBasicTimer m_timer;
    bool m_bShown = false;   // the first show, which starts the stand-by timer, has happened
    bool m_bPainted = false; // the first paint, which starts the splash's time, has happened
};
