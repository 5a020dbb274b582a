#pragma once
// The TrueType font that tests open: DejaVu Sans from Debian's
// fonts-dejavu-core package.

inline constexpr const char* TestFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
