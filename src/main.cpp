// Cellwick's entry point: the application object reads the command line and runs the splash
// screen and the main window.
#include "app/PuzzleApp.h"

int main(int argc, char* argv[])
{
    CPuzzleApp app(argc, argv);
    // InitInstance returns once the main window has closed, or once the command line has been
    // answered, which ends the program.
    app.InitInstance();
    return app.GetExitCode();
}
