// CPuzzleApp: for now a single empty main window titled "Cellwick".
#include "app/PuzzleApp.h"

#include <QDialog>

CPuzzleApp::CPuzzleApp(int& argc, char** argv) : m_app(argc, argv) {}

int CPuzzleApp::Run()
{
    QDialog window;
    window.setWindowTitle(QStringLiteral("Cellwick"));
    window.resize(480, 478);
    window.exec();
    return 0;
}
