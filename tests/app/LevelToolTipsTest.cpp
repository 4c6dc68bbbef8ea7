// The tool tips of Board › New puzzle's levels: each names techniques of its own level only, as
// the technique table gives the levels ("A new puzzle that needs triples, quads or X-wings").
#include "app/Commands.h"
#include "app/Ids.h"
#include "solve/TechniqueTable.h"
#include "support/TechniqueWords.h"

#include <QtTest>

class LevelToolTipsTest : public QObject
{
    Q_OBJECT

private slots:
    void eachLevelNamesItsOwnTechniques()
    {
        for (solve::ELevel eLevel :
             {solve::ELevel::Easy, solve::ELevel::Medium, solve::ELevel::Hard,
              solve::ELevel::Fiendish, solve::ELevel::Diabolical})
        {
            const CCommand* pCommand =
                FindCommand(ID_BOARD_NEWPUZZLE_EASY + static_cast<UINT>(eLevel));
            QVERIFY(pCommand != nullptr);
            QVERIFY(pCommand->pszToolTip != nullptr);
            const std::vector<solve::ETechnique> named =
                technique_words::TechniquesNamedIn(pCommand->pszToolTip);
            QVERIFY2(!named.empty(), pCommand->pszToolTip);
            for (solve::ETechnique eTechnique : named)
            {
                QVERIFY2(
                    solve::LevelOf(eTechnique) == eLevel,
                    qPrintable(QStringLiteral("%1: %2 is %3")
                                   .arg(QString::fromLatin1(pCommand->pszToolTip),
                                        QString::fromStdString(solve::TechniqueName(eTechnique)),
                                        QString::fromStdString(
                                            solve::LevelName(solve::LevelOf(eTechnique))))));
            }
        }
    }
};

QTEST_MAIN(LevelToolTipsTest)
#include "LevelToolTipsTest.moc"
