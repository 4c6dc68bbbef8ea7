// Cellwick's entry point: the application object runs the splash screen and the main window.
#include "app/PuzzleApp.h"

int main(int argc, char* argv[])
{
    CPuzzleApp app(argc, argv);
    return app.Run();
}
