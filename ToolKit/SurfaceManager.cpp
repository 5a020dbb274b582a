/*
 * Runs the image pool. A file is read with SDL_image, colour-keyed and converted to the screen's
 * format, and the result is stored in a pool cell. Loading sorts failures into a bad file or a
 * failed conversion, so each caller can log and report them. The constructor also makes
 * BlankSurface from one key-coloured pixel.
 */
#include "ToolKit/SurfaceManager.h"

#include "ToolKit/Log.h"
#include "ToolKit/PictureConversion.h"

#include <SDL/SDL_image.h>

namespace {

enum class LoadResult { Loaded, FileFailed, ConversionFailed };

// Writes cell.surface without releasing it, so callers pass a cell holding no picture.
// KeyedDisplayCopy releases the loaded picture whether or not it converts.
LoadResult LoadPicture(SurfaceWrapper& cell, const std::string& fileName)
{
    SDL_Surface* loaded = IMG_Load(fileName.c_str());
    if (!loaded) {
        cell.surface = nullptr;
        return LoadResult::FileFailed;
    }
    cell.surface = KeyedDisplayCopy(loaded);
    return cell.surface ? LoadResult::Loaded : LoadResult::ConversionFailed;
}

void LogLoadFailure(LoadResult result)
{
    // A success logs nothing, so callers may pass any result.
    if (result == LoadResult::FileFailed)
        ErrLog << "File failed to load. Error: " << SDL_GetError() << "\n";
    else if (result == LoadResult::ConversionFailed)
        ErrLog << "Error occured on SDL_Surface conversion to HW\n";
}

// Without a video mode there is no format to match; the blank cell then
// holds no picture, which draws nothing all the same.
SDL_Surface* MakeBlankPicture()
{
    const SDL_Surface* screen = SDL_GetVideoSurface();
    if (!screen)
        return nullptr;
    // A 1x1 picture filled with the key colour and keyed before conversion ends up fully
    // transparent.
    SDL_Surface* pixel = ScreenLikeSurface(screen, 1, 1);
    if (!pixel)
        return nullptr;
    SDL_FillRect(pixel, nullptr, KeyColourOf(pixel->format));
    return KeyedDisplayCopy(pixel);
}

void ReleasePictureLogged(SurfaceWrapper& cell)
{
    if (!cell.surface)
        return;
    ErrLog << "Freeing the Surface\n";
    cell.Release();
}

}

SurfaceManager::SurfaceManager(unsigned count)
    : ResourcePool<SurfaceWrapper>(count)
{
    ErrLog << "<< Creating the SDL_Surface Manager with " << count << " Surfaces >>\n";
    // Made after the cells and before any sprite, since a sprite copies this pointer when it is
    // created or reset.
    BlankSurface = new SurfaceWrapper();
    BlankSurface->surface = MakeBlankPicture();
    ErrLog << "<< Created the SDL_Surface Manager >>\n";
}

SurfaceManager::~SurfaceManager()
{
    ErrLog << "<< Destroying SDL_Surface Manager >>\n";
    ErrLog << "Freeing all SDL_Surfaces\n";
    // Deleting a cell frees its picture through its destructor, so held cells lose theirs too, and
    // their handles dangle afterwards.
    delete BlankSurface;
    BlankSurface = nullptr;
    DeleteCells();
    ErrLog << "Freeed all SDL_Surfaces\n";
    ErrLog << "<< Destroyed SDL_Surface Manager >>\n";
}

SurfaceWrapper* SurfaceManager::CreateSurface(const std::string& fileName)
{
    ErrLog << "Creating a new SDL_Surface with Filename: " << fileName << "\n";
    // Every free cell holds no picture, since giving a cell back releases it, so LoadPicture may
    // overwrite the pointer.
    SurfaceWrapper* cell = FrontFreeCell();
    if (!cell) {
        ErrLog << "No Surface Wrappers are Free\n";
        return nullptr;
    }
    LoadResult result = LoadPicture(*cell, fileName);
    if (result != LoadResult::Loaded) {
        LogLoadFailure(result);
        return nullptr;
    }
    return TakeFrontFreeCell();
}

SurfaceWrapper* SurfaceManager::GetFreeWrapper()
{
    ErrLog << "Getting a free Surface Wrapper object\n";
    SurfaceWrapper* cell = TakeFrontFreeCell();
    if (!cell)
        ErrLog << "No Surface Wrappers are Free\n";
    return cell;
}

SurfaceWrapper* SurfaceManager::LoadSurface(SurfaceWrapper* cell, const std::string& fileName)
{
    ErrLog << "Loading a new Surface to a Wrapper of Filename: " << fileName << "\n";
    if (!cell) {
        ErrLog << "Wrapper is NULL\n";
        return nullptr;
    }
    // The old picture is released before loading, so any failure leaves the cell empty.
    ReleasePictureLogged(*cell);
    LoadResult result = LoadPicture(*cell, fileName);
    LogLoadFailure(result);
    return result == LoadResult::FileFailed ? nullptr : cell;
}

void SurfaceManager::ClearSurface(SurfaceWrapper* cell)
{
    ErrLog << "Clearing the Surface of a Wrapper\n";
    if (cell)
        ReleasePictureLogged(*cell);
    else
        ErrLog << "Wrapper is NULL\n";
    ErrLog << "Cleared Surface of a Wrapper\n";
}

void SurfaceManager::ClearAllSurfaces()
{
    ErrLog << "Clearing all the Surfaces of the Wrappers\n";
    // Pictures go from every cell, taken or free; Release logs nothing, unlike ClearSurface.
    for (SurfaceWrapper* cell : pool)
        cell->Release();
    ErrLog << "Cleared all the Surfaces of the Wrappers\n";
}

void SurfaceManager::FreeSurface(SurfaceWrapper* cell)
{
    ErrLog << "Freeing a Surface Wrapper\n";
    if (cell) {
        ReleasePictureLogged(*cell);
        // The picture is released before queueing, which keeps every free cell empty for
        // CreateSurface.
        QueueAtBack(cell);
    } else {
        ErrLog << "Wrapper is NULL\n";
    }
    ErrLog << "Freed the Surface\n";
}

void SurfaceManager::FreeAllSurfaces()
{
    ErrLog << "Freeing all Surface Wrappers\n";
    ErrLog << "Clearing the queue\n";
    ErrLog << "Clearing all the Surfaces of the Wrappers\n";
    // Afterwards every cell is free and empty, queued in pool order as after construction.
    FreeEveryCell([](SurfaceWrapper& cell) { cell.Release(); });
    ErrLog << "Cleared all the Surfaces of the Wrappers\n";
    ErrLog << "Freeed all Surface Wrappers\n";
}
