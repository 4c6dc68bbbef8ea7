// The real prompts: message box answers and Escape, and the puzzle file dialogs' start folder,
// suffix, filter and overwrite question.
#include "platform/qt/Prompt.h"
#include "support/ScratchDir.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

namespace
{
// Runs action on the modal dialog that the next call opens.
template <typename T, typename Action> void OnNextDialog(Action action)
{
    // A zero timer fires once an event loop runs, and here that is the loop of the dialog the test
    // opens next. So this must be called before the prompt, which blocks until the dialog closes.
    // The action is copied into the timer's lambda; whatever it captures by reference must outlive
    // that blocking call.
    QTimer::singleShot(0,
                       [action]()
                       {
                           // The cast gives null both when no modal widget is active and when the
                           // active one is of another type.
                           auto* pDialog = qobject_cast<T*>(QApplication::activeModalWidget());
                           QVERIFY(pDialog != nullptr);
                           action(*pDialog);
                       });
}
} // namespace

// The tests share one pattern: arm an action with OnNextDialog, then make the blocking prompt call
// and compare its answer. The action must close the dialog, or the call does not return. A failing
// QCOMPARE or QVERIFY inside an action leaves just that lambda, not the test slot around it.
class PromptTest : public QObject
{
    Q_OBJECT

private slots:
    void messageBoxAnswers()
    {
        CQtPrompt prompt;
        OnNextDialog<QMessageBox>(
            [](QMessageBox& box)
            {
                QCOMPARE(box.windowTitle(), QStringLiteral("Save"));
                QCOMPARE(box.text(), QStringLiteral("Shall I save this board first"));
                QCOMPARE(box.icon(), QMessageBox::Question);
                // With a Cancel button in the box, Qt takes Escape as a press of it, hence
                // IDCANCEL below.
                QTest::keyClick(&box, Qt::Key_Escape);
            });
        QCOMPARE(prompt.MessageBox("Shall I save this board first", "Save",
                                   MB_YESNOCANCEL | MB_ICONQUESTION),
                 IDCANCEL);

        OnNextDialog<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
        QCOMPARE(prompt.MessageBox("q", "Save", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);

        OnNextDialog<QMessageBox>(
            [](QMessageBox& box)
            {
                QCOMPARE(box.icon(), QMessageBox::Warning);
                // A lone button is also the one Escape presses, so this box answers IDOK although
                // it has no Cancel.
                QTest::keyClick(&box, Qt::Key_Escape);
            });
        QCOMPARE(prompt.MessageBox("done", "Done", MB_OK | MB_ICONEXCLAMATION), IDOK);

        // Yes and No only, Yes the default; Escape and the close box answer neither (IDCANCEL),
        // so that no caller takes them for a Yes, nor, where No throws something away, for a No.
        OnNextDialog<QMessageBox>(
            [](QMessageBox& box)
            {
                QStringList shown;
                for (const QAbstractButton* pButton : box.buttons())
                {
                    // Counts what the user sees: a button the box holds but hides does not enter
                    // the comparison.
                    if (pButton->isVisible())
                    {
                        // The ampersand marks the shortcut letter in a button's text, so "&Yes" is
                        // compared as "Yes".
                        shown << pButton->text().remove(QLatin1Char('&'));
                    }
                }
                QCOMPARE(shown, QStringList({QStringLiteral("Yes"), QStringLiteral("No")}));
                QCOMPARE(box.standardButton(box.defaultButton()), QMessageBox::Yes);
                QTest::keyClick(&box, Qt::Key_Escape);
            });
        QCOMPARE(prompt.MessageBox("Replace?", "Save", MB_YESNO | MB_ICONQUESTION), IDCANCEL);
        OnNextDialog<QMessageBox>([](QMessageBox& box) { box.close(); });
        QCOMPARE(prompt.MessageBox("q", "Restore", MB_YESNO | MB_ICONQUESTION), IDCANCEL);
        // The key goes to the box itself and not to a button, so the answer shows which button is
        // the default.
        OnNextDialog<QMessageBox>([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
        QCOMPARE(prompt.MessageBox("q", "Restore", MB_YESNO | MB_ICONQUESTION), IDYES);
        OnNextDialog<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
        QCOMPARE(prompt.MessageBox("q", "Restore", MB_YESNO | MB_ICONQUESTION), IDNO);
        // With the second button the default, Return answers No, in both kinds of question.
        for (const UINT nType : {MB_YESNO, MB_YESNOCANCEL})
        {
            // A timer serves one dialog, so it is armed again on each pass. Yes comes first and No
            // second in both kinds, with or without Cancel after them.
            OnNextDialog<QMessageBox>(
                [](QMessageBox& box)
                {
                    QCOMPARE(box.standardButton(box.defaultButton()), QMessageBox::No);
                    QTest::keyClick(&box, Qt::Key_Return);
                });
            QCOMPARE(prompt.MessageBox("q", "Play", nType | MB_ICONQUESTION | MB_DEFBUTTON2), IDNO);
        }
    }

    void aMessageBoxMaySayItsTextOtherwise()
    {
        // Shown as given; a screen reader reads the label's name, which is the said text.
        CQtPrompt prompt;
        // The first pair expects a name that differs from the text on screen, the second the shown
        // text itself.
        for (const auto& [strSaid, strName] :
             {std::pair<std::string, QString>{"Best, 7 minutes 42 seconds.",
                                              QStringLiteral("Best, 7 minutes 42 seconds.")},
              std::pair<std::string, QString>{"", QStringLiteral("Best: 7:42.")}})
        {
            // The init-capture copies the name into the lambda; C++17 does not let a structured
            // binding be captured directly.
            OnNextDialog<QMessageBox>(
                [strName = strName](QMessageBox& box)
                {
                    QCOMPARE(box.text(), QStringLiteral("Best: 7:42."));
                    // This is the object name Qt itself gives the label inside a message box, so
                    // the lookup depends on Qt's internals.
                    const auto* pLabel = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                    QVERIFY(pLabel != nullptr);
                    QCOMPARE(pLabel->text(), QStringLiteral("Best: 7:42."));
                    // The query takes a non-const QObject, hence the cast; the label is not
                    // changed.
                    QAccessibleInterface* pAccessible =
                        QAccessible::queryAccessibleInterface(const_cast<QLabel*>(pLabel));
                    QVERIFY(pAccessible != nullptr);
                    QCOMPARE(pAccessible->text(QAccessible::Name), strName);
                    box.button(QMessageBox::Ok)->click();
                });
            QCOMPARE(prompt.MessageBoxSaid("Best: 7:42.", strSaid, "Done", MB_OK), IDOK);
        }
    }

    void saveDialogAddsTheSuffix()
    {
        const CScratchDir dir;
        CQtPrompt prompt;
        const QString folder = QString::fromStdString(dir.Root());
        OnNextDialog<QFileDialog>(
            [folder](QFileDialog& dialog)
            {
                QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
                QCOMPARE(dialog.defaultSuffix(), QStringLiteral("SUD"));
                QCOMPARE(dialog.nameFilters(),
                         QStringList({QStringLiteral("Sudoku Files (*.SUD *.sud)"),
                                      QStringLiteral("The puzzle's givens for other programs "
                                                     "(*.sdk)"),
                                      QStringLiteral("All Files (*)")}));
                // Qt's own widget dialog is needed here: the tests find it as the active modal
                // widget and reach into its child widgets, which a native dialog would not offer.
                QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
                // The option is a negative: left unset, the dialog asks before it replaces an
                // existing file.
                QVERIFY(!dialog.testOption(QFileDialog::DontConfirmOverwrite));
                // The dialog starts in the folder its caller gave.
                QCOMPARE(dialog.directory().absolutePath(), folder);
                dialog.selectFile(QStringLiteral("puzzle"));
                // QFileDialog declares accept() protected while QDialog has it public and virtual,
                // so the call through the base still runs QFileDialog's version. That adds the
                // default suffix: "puzzle" comes back as "puzzle.SUD".
                static_cast<QDialog&>(dialog).accept();
            });
        std::string strPath;
        QVERIFY(prompt.GetSaveFileName(folder.toStdString(), &strPath));
        QCOMPARE(QString::fromStdString(strPath), folder + QStringLiteral("/puzzle.SUD"));
    }

    void saveDialogOfTheGivensAddsItsSuffix()
    {
        const CScratchDir dir;
        CQtPrompt prompt;
        const QString folder = QString::fromStdString(dir.Root());
        OnNextDialog<QFileDialog>(
            [](QFileDialog& dialog)
            {
                // The type chosen as the user chooses it, in the dialog's list of types.
                auto* pTypes = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                // The dialog is rejected before the failure is reported, because QFAIL returns
                // from the lambda and an open dialog would keep GetSaveFileName blocked.
                if (pTypes == nullptr)
                {
                    dialog.reject();
                    QFAIL("no list of file types");
                }
                // Index 1 is the "*.sdk" filter. Setting the index from code does not emit the
                // activated signals, which Qt keeps for a user's choice, so they are emitted by
                // hand.
                pTypes->setCurrentIndex(1);
                emit pTypes->activated(1);
                emit pTypes->textActivated(pTypes->itemText(1));
                // Read while the dialog is open but compared after accept(), so that a mismatch
                // cannot leave the dialog open and the test hanging.
                const QString strSuffix = dialog.defaultSuffix();
                dialog.selectFile(QStringLiteral("givens"));
                static_cast<QDialog&>(dialog).accept();
                QCOMPARE(strSuffix, QStringLiteral("sdk"));
            });
        std::string strPath;
        QVERIFY(prompt.GetSaveFileName(folder.toStdString(), &strPath));
        QCOMPARE(QString::fromStdString(strPath), folder + QStringLiteral("/givens.sdk"));
    }

    void openDialogListsPuzzlesInAnyCase()
    {
        const CScratchDir dir;
        // Three spellings of the suffix that must be listed and one file that must not. The
        // differing first letters keep the names distinct where the file system ignores case.
        for (const char* pszName : {"a.SUD", "b.sud", "c.Sud", "d.txt"})
        {
            QFile file(QString::fromStdString(dir.Path(pszName)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        CQtPrompt prompt;
        const QString folder = QString::fromStdString(dir.Root());
        QStringList listed;
        OnNextDialog<QFileDialog>(
            [folder, &listed](QFileDialog& dialog)
            {
                QCOMPARE(dialog.directory().absolutePath(), folder);
                QCOMPARE(dialog.nameFilters().size(), 3);
                QVERIFY(dialog.nameFilters()[1].contains(QStringLiteral("*.sdk *.sdm *.ss")));
                auto* pView = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
                QVERIFY(pView != nullptr);
                // The file model reads the folder in the background, so the rows may arrive late;
                // this keeps events running until there are three or the time runs out.
                QTRY_COMPARE(pView->model()->rowCount(pView->rootIndex()), 3);
                for (int i = 0; i < 3; ++i)
                {
                    listed << pView->model()->index(i, 0, pView->rootIndex()).data().toString();
                }
                dialog.reject();
            });
        std::string strPath;
        QVERIFY(!prompt.GetOpenFileName(folder.toStdString(), &strPath));
        // Sorted so that the comparison does not depend on the view's order.
        listed.sort();
        QCOMPARE(listed, QStringList({"a.SUD", "b.sud", "c.Sud"}));
    }
};

QTEST_MAIN(PromptTest)
#include "PromptTest.moc"
