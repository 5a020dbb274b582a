/*
 * Keeps the state stack and runs one frame at a time. The top state updates and may push or pop;
 * then the kernel renders and caps the rate, and input decides about quitting and volume. Every
 * state callback receives the kernel's graphics and sound modules.
 */
#include "ToolKit/StateManager.h"

#include "ToolKit/GameState.h"
#include "ToolKit/InputModule.h"
#include "ToolKit/Kernel.h"
#include "ToolKit/Log.h"
#include "ToolKit/MusicManager.h"
#include "ToolKit/SfxManager.h"
#include "ToolKit/SoundModuleWrapper.h"

StateManager::StateManager(Kernel* kernel)
    : kernel(nullptr)
{
    ErrLog << "<< Creating Stack Manager >>\n";
    this->kernel = kernel;
    ErrLog << "<< Created Stack Manager >>\n";
}

StateManager::~StateManager()
{
    ErrLog << "<< Destroying State Manager >>\n";
    ErrLog << "<< Clearing State Manager Stack >>\n";
    stack.clear();
    ErrLog << "<< Destroyed State Manager >>\n";
}

void StateManager::PushState(GameStateModule::GameState* state)
{
    if (!stack.empty()) {
        ErrLog << "Cleaning up the Game State that is at the top of the Stack\n";
        // The state being covered is paused before the new one initialises; it stays on the stack
        // for PopState to resume.
        stack.back()->Pause(kernel->gfx, kernel->sound);
    }
    ErrLog << "Pushing a new Game State onto the Stack\n";
    stack.push_back(state);
    ErrLog << "Initialising the new Game State\n";
    stack.back()->Init(kernel->gfx, kernel->sound);
}

void StateManager::PopState()
{
    // No caller pops an empty stack; refusing keeps a mistake harmless.
    if (stack.empty())
        return;
    ErrLog << "Cleaning up the Game State that is at the top of the Stack\n";
    stack.back()->Cleanup(kernel->gfx, kernel->sound);
    ErrLog << "Popping off a Game State off the Stack\n";
    // Popped only after Cleanup, so the state still sits on top while it cleans up.
    stack.pop_back();
    if (!stack.empty()) {
        ErrLog << "Initialising the current Game State on top of the Stack\n";
        stack.back()->Resume(kernel->gfx, kernel->sound);
    }
}

void StateManager::EmptyStack()
{
    ErrLog << "Empting the entire stack\n";
    stack.clear();
    ErrLog << "Emptied the entire stack\n";
}

void StateManager::Update()
{
    if (stack.empty())
        return;
    stack.back()->Update(kernel->gfx, kernel->sound, kernel->input, this);
    kernel->Render();
    kernel->CapFrameRate();
    InputModule* input = kernel->input;
    input->Update();
    // After a quit the next Update returns at once; the volume buttons are still read in this
    // frame.
    if (input->quit)
        EmptyStack();
    const Uint32 buttons = input->buttons;
    // Each button steps music and effects together; both buttons in one frame step up, then down.
    if (buttons & Buttons::VolumeUp) {
        kernel->sound->musicManager->VolumeUp();
        kernel->sound->sfxManager->VolumeUp();
    }
    if (buttons & Buttons::VolumeDown) {
        kernel->sound->musicManager->VolumeDown();
        kernel->sound->sfxManager->VolumeDown();
    }
}
