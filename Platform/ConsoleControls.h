#pragma once
// The console reports its controls as the 19 buttons of SDL joystick 0. On a
// desktop the keyboard stands in for them: an SDL event filter turns each
// mapped key press or release into the joystick-0 button event the console
// would send, so the input module reads joystick events only. A real joystick
// still delivers its own events. Install after SDL's video has started, since
// starting it drops any filter. A button event that SDL's full queue refuses
// is owed, and pushed once the queue has room, so the buttons the game sees
// end up matching the keys held.
#include <SDL/SDL.h>

namespace Platform {

// The console button a key stands for, or -1 when the key is not mapped.
int ConsoleButtonOfKey(SDLKey key);

void InstallConsoleControls();

// Pushes the button events still owed; true when it pushed any. The input
// module calls it once it has emptied the queue.
bool PushOwedButtonEvents();

}
