#pragma once
// Pieces of parameterised test names made from a case's values, for tables
// whose rows have no name of their own. GoogleTest takes only letters, digits
// and '_' in a name.
#include <cctype>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <sstream>
#include <string>
#include <string_view>

// A printed number in words where it has signs: "-1.5" reads "Minus1Point5"
// and "1e+30" reads "1e30".
inline std::string NumberName(std::string_view number)
{
    std::string name;
    for (char c : number) {
        if (c == '-')
            name += "Minus";
        else if (c == '.')
            name += "Point";
        else if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    }
    return name;
}

inline std::string IntegerName(long long n) { return NumberName(std::to_string(n)); }

// To 15 significant digits, so that 0.064 reads "0Point064" rather than its
// binary expansion.
inline std::string DecimalName(double x)
{
    if (std::isnan(x))
        return "NotANumber";
    if (std::isinf(x))
        return x < 0 ? "MinusInfinity" : "Infinity";
    std::ostringstream printed;
    printed << std::setprecision(15) << x;
    return NumberName(printed.str());
}

// The file's name with each run of other characters as one '_':
// "Fonts/adlibn.ttf" reads "adlibn_ttf".
inline std::string FileNameAsTestName(const std::string& path)
{
    std::string name;
    bool separate = false;
    for (char c : std::filesystem::path(path).filename().string()) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (separate && !name.empty())
                name += '_';
            name += c;
            separate = false;
        } else {
            separate = true;
        }
    }
    return name;
}
