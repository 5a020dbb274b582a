#pragma once
// The stack of game states and the body of the frame loop. States change
// screens by pushing and popping from inside their Update. The states are
// not owned: main makes and deletes them.
#include <deque>

namespace GameStateModule {
class GameState;
}
class Kernel;

class StateManager {
public:
    explicit StateManager(Kernel* kernel);
    ~StateManager();

    StateManager(const StateManager&) = delete;
    StateManager& operator=(const StateManager&) = delete;

    void PushState(GameStateModule::GameState* state);
    void PopState();
    // Drops every state without calling any of them, as on a quit event.
    void EmptyStack();
    // One frame: the top state, the render pass, the frame cap, input,
    // quit and the volume buttons.
    void Update();

    std::deque<GameStateModule::GameState*> stack;
    Kernel* kernel;
};
