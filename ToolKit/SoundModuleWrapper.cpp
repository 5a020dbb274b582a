/*
 * Makes the two sound managers in order, effects then music, and owns both pointers until it
 * deletes them in reverse order, which is why copying is disabled.
 */
#include "ToolKit/SoundModuleWrapper.h"

#include "ToolKit/Log.h"
#include "ToolKit/MusicManager.h"
#include "ToolKit/SfxManager.h"

SoundModuleWrapper::SoundModuleWrapper(unsigned numChunks, unsigned numChannels)
    : sfxManager(nullptr)
    , musicManager(nullptr)
{
    ErrLog << "<< Creating the SoundModuleWrapper >>\n";
    sfxManager = new SfxManager(numChunks, numChannels);
    musicManager = new MusicManager();
    ErrLog << "<< Created the SoundModuleWrapper >>\n";
}

SoundModuleWrapper::~SoundModuleWrapper()
{
    ErrLog << "<< Destroying the SoundModuleWrapper >>\n";
    delete musicManager;
    delete sfxManager;
    ErrLog << "<< Destroyed the SoundModuleWrapper >>\n";
}
