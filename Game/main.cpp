// The program: starts the kernel with the build's settings, runs the screens
// from the splash pages until the state stack is empty, takes everything
// down and hands the console back to its menu program.
#include "Game/PlayState.h"
#include "Game/RatingState.h"
#include "Game/SplashPageState.h"
#include "Game/TitleScreenState.h"
#include "Platform/ConsoleControls.h"
#include "ToolKit/Kernel.h"
#include "ToolKit/Log.h"
#include "ToolKit/StateManager.h"

#include <unistd.h>

int main()
{
    Kernel* kernel = new Kernel(320, 240, 16, ScreenFlags, 5, 128, 30, 16, 4, 4);
    if (!kernel->ok)
        return -1;
    Platform::InstallConsoleControls();

    StateManager* stateManager = new StateManager(kernel);
    new TitleScreenState();
    new SplashPageState();
    new RatingState();
    new PlayState();
    stateManager->PushState(TitleScreenState::GetSingletonPtr());
    stateManager->PushState(SplashPageState::GetSingletonPtr());

    while (!stateManager->stack.empty())
        stateManager->Update();

    delete PlayState::GetSingletonPtr();
    delete RatingState::GetSingletonPtr();
    delete SplashPageState::GetSingletonPtr();
    delete TitleScreenState::GetSingletonPtr();
    delete stateManager;
    delete kernel;

    // Replacing the process runs no destructors: the log must be closed now.
    ErrLog.flush();
    ErrLog.close();
    chdir("/usr/gp2x");
    execl("/usr/gp2x/gp2xmenu", "/usr/gp2x/gp2xmenu", static_cast<char*>(nullptr));
    return 0;
}
