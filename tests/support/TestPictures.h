#pragma once
// Pictures that tests make for themselves: uncompressed 8-bit RGB or RGBA PNG
// files, written into a temporary folder that lives as long as the
// TestPictureFolder.
#include <SDL/SDL.h>

#include <functional>
#include <string>

struct PixelColour {
    Uint8 red;
    Uint8 green;
    Uint8 blue;
    Uint8 alpha = 255;
};

enum class PngChannels { Rgb, Rgba };

using PixelSource = std::function<PixelColour(int x, int y)>;

// Writes a width x height PNG whose pixel (x, y) is pixelAt(x, y); the alpha
// is written only for Rgba. False when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, PngChannels channels, const PixelSource& pixelAt);

class TestPictureFolder {
public:
    TestPictureFolder();
    ~TestPictureFolder();

    TestPictureFolder(const TestPictureFolder&) = delete;
    TestPictureFolder& operator=(const TestPictureFolder&) = delete;

    std::string Path(const std::string& name) const;
    // Writes the picture under name and returns its path.
    std::string Png(const std::string& name, int width, int height, PngChannels channels,
                    const PixelSource& pixelAt) const;

private:
    std::string folder;
};
