#pragma once
// Makes one of SDL's picture calls fail while an InjectedFailure lives, so the
// graphics module's failure paths run without exhausting memory: the
// conversion to the display format (SDL_DisplayFormat) or SDL_gfx's zoom
// (zoomSurface) then returns null. Outside its life both calls go to SDL.
#include <ostream>

class InjectedFailure {
public:
    enum class Call { DisplayFormat, Zoom };

    explicit InjectedFailure(Call call);
    ~InjectedFailure();

    InjectedFailure(const InjectedFailure&) = delete;
    InjectedFailure& operator=(const InjectedFailure&) = delete;

private:
    Call call;
};

inline void PrintTo(InjectedFailure::Call call, std::ostream* out)
{
    switch (call) {
    case InjectedFailure::Call::DisplayFormat:
        *out << "DisplayFormat";
        break;
    case InjectedFailure::Call::Zoom:
        *out << "Zoom";
        break;
    }
}
