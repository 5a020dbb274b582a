/*
 * Draws the title menu and moves the selection between "start" and "quit". Init puts the title
 * picture on layer 0 and takes the selector picture, a sprite, two fonts and two sounds. Pause
 * gives back everything except the title picture, so it stays on its layer while other screens run
 * above, and Resume takes those resources again. Cleanup also clears the layer and frees the
 * picture. Each frame, Update draws the name and the items, places the bar by selection, and acts
 * on B.
 */
#include "Game/TitleScreenState.h"

#include "Game/Confirmation.h"
#include "Game/PlayState.h"
#include "Game/RatingState.h"
#include "ToolKit/BGManager.h"
#include "ToolKit/FontManager.h"
#include "ToolKit/GfxModuleWrapper.h"
#include "ToolKit/InputModule.h"
#include "ToolKit/SfxManager.h"
#include "ToolKit/SoundModuleWrapper.h"
#include "ToolKit/SpriteManager.h"
#include "ToolKit/StateManager.h"
#include "ToolKit/SurfaceManager.h"
#include "ToolKit/Timer.h"

#include <string>

namespace {

SDL_Color white = { 255, 255, 255, 255 };
std::string fontPath = "./Fonts/drvinyl.ttf";

// These are the values of selection, and they also count bar positions below the first item.
enum Item : int { Start = 0, Quit = 1 };

constexpr int SelectorX = 100;
constexpr int SelectorFirstY = 119;
// The bar's y is 119 + 20 * selection: 119 on "start" and 139 on "quit", one pixel above each
// item's text at 120 and 140.
constexpr int ItemSpacing = 20;

}

TitleScreenState::TitleScreenState()
    : bigFont(nullptr)
    , smallFont(nullptr)
    , titlePicture(nullptr)
    , selectorPicture(nullptr)
    , titleLayer(nullptr)
    , selector(nullptr)
    , selection(Start)
    , changeSound(nullptr)
    , startSound(nullptr)
{
}

TitleScreenState::~TitleScreenState() = default;

void TitleScreenState::SetUpSelector(GfxModuleWrapper* gfx)
{
    selector = gfx->spriteManager->GetFreeSprite();
    // Without a free sprite the menu works on without its bar.
    if (!selector)
        return;
    selector->x = SelectorX;
    selector->y = SelectorFirstY;
    selector->layer = 0;
    selector->frame = 0;
    selector->numFrames = 1;
    selector->frameDelay = 0;
    selector->delayCounter = 0;
    selector->loop = false;
    selector->finished = false;
    // The sprite shows one still frame, 128 by 21 pixels, of the bar picture; no animation runs.
    selector->frameRect.w = 128;
    selector->frameRect.h = 21;
    selector->surface = selectorPicture;
}

void TitleScreenState::OpenFonts(GfxModuleWrapper* gfx)
{
    bigFont = gfx->fontManager->CreateFont(std::string(fontPath), 32);
    smallFont = gfx->fontManager->CreateFont(std::string(fontPath), 12);
}

void TitleScreenState::LoadSounds(SoundModuleWrapper* sound)
{
    changeSound = sound->sfxManager->CreateChunk("./Sounds/_common change.ogg");
    startSound = sound->sfxManager->CreateChunk("./Sounds/Common start.ogg");
}

void TitleScreenState::Init(GfxModuleWrapper* gfx, SoundModuleWrapper* sound)
{
    titlePicture = gfx->surfaceManager->CreateSurface("./Backgrounds/TitleScreen.png");
    titleLayer = gfx->bgManager->GetLayer(0);
    if (titleLayer)
        titleLayer->surface = titlePicture;
    selectorPicture = gfx->surfaceManager->CreateSurface("./Graphics/SelectorBar.png");
    SetUpSelector(gfx);
    OpenFonts(gfx);
    LoadSounds(sound);
    // A fresh entry always starts on "start".
    selection = Start;
}

void TitleScreenState::Pause(GfxModuleWrapper* gfx, SoundModuleWrapper* sound)
{
    gfx->fontManager->FreeFont(bigFont);
    gfx->fontManager->FreeFont(smallFont);
    gfx->surfaceManager->FreeSurface(selectorPicture);
    gfx->spriteManager->FreeSprite(selector);
    sound->sfxManager->FreeChunk(changeSound);
    sound->sfxManager->FreeChunk(startSound);
}

void TitleScreenState::Resume(GfxModuleWrapper* gfx, SoundModuleWrapper* sound)
{
    // The layer is emptied and given the kept title picture again, because screens above this one,
    // such as the result screen, also use layer 0.
    gfx->bgManager->ClearLayer(titleLayer);
    if (titleLayer)
        titleLayer->surface = titlePicture;
    selectorPicture = gfx->surfaceManager->CreateSurface("./Graphics/SelectorBar.png");
    SetUpSelector(gfx);
    OpenFonts(gfx);
    selection = Start;
    LoadSounds(sound);
}

void TitleScreenState::Cleanup(GfxModuleWrapper* gfx, SoundModuleWrapper* sound)
{
    gfx->bgManager->ClearLayer(titleLayer);
    gfx->surfaceManager->FreeSurface(titlePicture);
    Pause(gfx, sound);
}

void TitleScreenState::Update(GfxModuleWrapper* gfx, SoundModuleWrapper* sound, InputModule* input, StateManager* states)
{
    FontManager* fonts = gfx->fontManager;
    fonts->RenderTextColor(bigFont, 20, 40, "Stepora", &white, 0);
    fonts->RenderTextColor(smallFont, 130, 120, "start", &white, 0);
    fonts->RenderTextColor(smallFont, 139, 140, "quit", &white, 0);
    if (selector)
        selector->y = SelectorFirstY + ItemSpacing * selection;

    // Up moves back only from "quit" and Down moves only from "start", so selection stays 0 or 1.
    if (IsNewlyPressed(*input, Buttons::Up) && selection != Start) {
        selection -= 1;
        sound->sfxManager->PlayChunk(changeSound, 0);
    }
    if (IsNewlyPressed(*input, Buttons::Down) && selection == Start) {
        selection = Quit;
        sound->sfxManager->PlayChunk(changeSound, 0);
    }
    if (!(input->buttons & Buttons::B))
        return;
    // The confirmation is heard on every frame B is held; it acts only once.
    sound->sfxManager->PlayChunk(startSound, 0);
    Timer::Delay(ConfirmationHaltMs);
    // If B was already held on the earlier frame, nothing more happens; the action is taken only
    // on the frame B goes down.
    if (input->previousButtons & Buttons::B)
        return;
    if (selection == Start) {
        PlayState::GetSingletonPtr()->SelectSong("", selection);
        // The result screen is pushed first so it lies under the play screen, which pops back to
        // it when the song ends.
        states->PushState(RatingState::GetSingletonPtr());
        states->PushState(PlayState::GetSingletonPtr());
    } else if (selection == Quit) {
        // This screen lies at the bottom of the stack, so this pop empties it.
        states->PopState();
    }
}
