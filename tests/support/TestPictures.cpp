/*
 * Writes PNG files without any image library: the signature, then IHDR, IDAT and IEND chunks, each
 * framed by its length and a CRC-32. Pixels come from a callback, are laid out as unfiltered
 * scanlines and are wrapped in zlib as stored, uncompressed deflate blocks with an Adler-32
 * trailer. TestPictureFolder gives each instance its own temporary folder, deleted with everything
 * in it when the instance goes.
 */
#include "support/TestPictures.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void AppendBigEndian(Bytes& out, std::uint32_t value)
{
    // Most significant byte first, as PNG and zlib need: 320 becomes 00 00 01 40.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t Crc32(const Bytes& data, std::size_t from)
{
    // The table is built once, on the first call, by the usual bitwise CRC-32 loop.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries {};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    // Starting at from lets the CRC cover a chunk's type and body but not its length field.
    for (std::size_t i = from; i < data.size(); ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const Bytes& data)
{
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    // For no bytes at all, a stays 1 and b stays 0, giving 1.
    return (b << 16) | a;
}

void AppendChunk(Bytes& png, const char* type, const Bytes& body)
{
    AppendBigEndian(png, static_cast<std::uint32_t>(body.size()));
    std::size_t typeStart = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), body.begin(), body.end());
    AppendBigEndian(png, Crc32(png, typeStart));
}

// A zlib stream of "stored" deflate blocks: no compression at all.
Bytes StoredZlib(const Bytes& raw)
{
    Bytes out = { 0x78, 0x01 };
    std::size_t offset = 0;
    // A do-while, so that empty input still gets one final, empty block.
    do {
        // A stored block holds at most 65535 bytes: 70000 bytes become blocks of 65535 and 4465,
        // and only the second is marked last.
        std::size_t length = std::min<std::size_t>(raw.size() - offset, 65535);
        bool last = offset + length == raw.size();
        out.push_back(last ? 1 : 0);
        // The length and then its one's complement, each low byte first, as stored blocks require.
        out.push_back(static_cast<std::uint8_t>(length));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        out.push_back(static_cast<std::uint8_t>(~length));
        out.push_back(static_cast<std::uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + offset, raw.begin() + offset + length);
        offset += length;
    } while (offset < raw.size());
    AppendBigEndian(out, Adler32(raw));
    return out;
}

Bytes Scanlines(int width, int height, PngChannels channels, const PixelSource& pixelAt)
{
    Bytes raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0); // filter: none
        for (int x = 0; x < width; ++x) {
            // Each row is one filter byte plus three or four bytes per pixel: width 2 in Rgba
            // gives 9 bytes.
            PixelColour pixel = pixelAt(x, y);
            raw.insert(raw.end(), { pixel.red, pixel.green, pixel.blue });
            if (channels == PngChannels::Rgba)
                raw.push_back(pixel.alpha);
        }
    }
    return raw;
}

}

bool WritePng(const std::string& path, int width, int height, PngChannels channels, const PixelSource& pixelAt)
{
    Bytes png = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
    Bytes header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    std::uint8_t colourType = channels == PngChannels::Rgba ? 6 : 2;
    // Bit depth 8, then the colour type, then the compression, filter and interlace methods, all
    // 0.
    header.insert(header.end(), { 8, colourType, 0, 0, 0 });
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", StoredZlib(Scanlines(width, height, channels, pixelAt)));
    AppendChunk(png, "IEND", {});
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(file);
}

TestPictureFolder::TestPictureFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "stepora-pictures-XXXXXX").string();
    // mkdtemp fills in the Xs in place; on failure folder stays empty and the destructor removes
    // nothing.
    if (mkdtemp(pattern.data()))
        folder = pattern;
}

TestPictureFolder::~TestPictureFolder()
{
    if (!folder.empty()) {
        std::error_code ignored;
        // The error_code overload reports failures there instead of throwing, so a destructor that
        // cannot remove the folder still returns.
        std::filesystem::remove_all(folder, ignored);
    }
}

std::string TestPictureFolder::Path(const std::string& name) const
{
    return folder + "/" + name;
}

std::string TestPictureFolder::Png(const std::string& name, int width, int height, PngChannels channels,
                                   const PixelSource& pixelAt) const
{
    std::string path = Path(name);
    WritePng(path, width, height, channels, pixelAt);
    return path;
}
