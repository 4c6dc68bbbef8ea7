// Cellwick's entry point: the application object runs the splash screen and the main window.
#include "app/PuzzleApp.h"

int main(int argc, char* argv[])
{
    CPuzzleApp app(argc, argv);
    // InitInstance returns once the main window has closed, which ends the program normally.
    app.InitInstance();
    return 0;
}
