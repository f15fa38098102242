#include "platform/sdl/MgSdlX11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);

ErrorHandler previousHandler = nullptr;
bool handlerInstalled = false;
Display* ourDisplay = nullptr;
Window ourWindow = 0;
bool windowGone = false;

int onXError(Display* display, XErrorEvent* event) {
    // The first error about the window itself says it is gone; every later error of this display
    // follows from that (drawing into it, SDL's own clean-up of it) and is one more of the same.
    if (display == ourDisplay && (windowGone || event->resourceid == ourWindow)) {
        windowGone = true;
        return 0;
    }
    return previousHandler ? previousHandler(display, event) : 0;
}

}  // namespace

void MgSdlX11::Adopt(SDL_Window* window, const std::string& title) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    const Window xwindow = info.info.x11.window;
    if (xwindow != ourWindow) windowGone = false;
    ourDisplay = display;
    ourWindow = xwindow;
    if (!handlerInstalled) {
        previousHandler = XSetErrorHandler(onXError);
        handlerInstalled = true;
    }

    // Compound text holds any script whatever the locale; UTF8_STRING, which most readers also
    // take, is the fallback when Xlib has no conversion for a character.
    char* text = const_cast<char*>(title.c_str());
    XTextProperty property{};
    int status = Xutf8TextListToTextProperty(display, &text, 1, XStdICCTextStyle, &property);
    if (status != Success) {
        if (property.value) XFree(property.value);
        property = {};
        status = Xutf8TextListToTextProperty(display, &text, 1, XUTF8StringStyle, &property);
    }
    if (status == Success) {
        XSetWMName(display, xwindow, &property);
        XSetWMIconName(display, xwindow, &property);
    }
    if (property.value) XFree(property.value);
    // The modern icon name, beside the modern name SDL sets.
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    XChangeProperty(display, xwindow, XInternAtom(display, "_NET_WM_ICON_NAME", False), utf8, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(title.data()),
                    static_cast<int>(title.size()));
    XFlush(display);
}

bool MgSdlX11::HasWindowManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &items, &after, &data);
    const bool named = status == Success && type == XA_WINDOW && items == 1;
    if (data) XFree(data);
    return named;
}

bool MgSdlX11::WindowGone() {
    return windowGone;
}

void MgSdlX11::Release() {
    if (!handlerInstalled) return;
    // SDL's destruction of a vanished window errs once more, and only the display's closing
    // would read that error, after SDL has put Xlib's default handler back: read it now.
    if (windowGone && ourDisplay) XSync(ourDisplay, False);
    XSetErrorHandler(previousHandler);
    handlerInstalled = false;
    ourDisplay = nullptr;
    ourWindow = 0;
}
