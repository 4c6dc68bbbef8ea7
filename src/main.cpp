// Cellwick's entry point: the application object reads the command line and runs the splash
// screen and the main window.
#include "app/PuzzleApp.h"

#include <csignal>

int main(int argc, char* argv[])
{
    int nExitCode = 0;
    int nEndSignal = 0;
    {
        CPuzzleApp app(argc, argv);
        // InitInstance returns once the main window has closed, once the command line has been
        // answered, or once a signal asked the program to end, which ends the program.
        app.InitInstance();
        nExitCode = app.GetExitCode();
        nEndSignal = app.GetEndSignal();
    }
    if (nEndSignal != 0)
    {
        // Whoever sent it sees the program end by it, as it would have without a handler.
        std::signal(nEndSignal, SIG_DFL);
        std::raise(nEndSignal);
    }
    return nExitCode;
}
