#pragma once

#include <string>

// The application as the views see it: quitting, opening a URL, the package identifier, the
// data directory and the frame-rate policy.
class MgApplication {
public:
    // Asks the main loop to end after the current frame.
    static void Quit() { _quitRequested = true; }
    static bool QuitRequested() { return _quitRequested; }
    static void ClearQuit() { _quitRequested = false; }

    // Opens an http or https URL, or a software centre's page (appstream://COMPONENT-ID, which
    // GNOME Software and KDE Discover answer), through the opener the backend set (the SDL
    // backend's hands it to the desktop's xdg-open, no shell, not waited for). False, with a
    // message on stderr, for any other URL (another scheme, spaces or control characters), when
    // no backend with a desktop set an opener, or when the opener fails.
    static bool OpenUrl(const std::string& url);
    // What opens a URL that passed the check; none (the default, and every headless run) opens
    // nothing. Tests set one of their own.
    using UrlOpener = bool (*)(const std::string& url);
    static void SetUrlOpener(UrlOpener opener) { _urlOpener = opener; }
    static UrlOpener CurrentUrlOpener() { return _urlOpener; }
    static bool IsOpenableUrl(const std::string& url);
    static constexpr const char* AppStreamScheme = "appstream://";

    // The package identifier, a build setting (MgBuildConfig::PackageId).
    static std::string Identifier();

    // Where the game keeps its records.
    static std::string PersistentDataPath();
    static void SetPersistentDataPath(std::string path) { _dataPath = std::move(path); }

    // Frame rate the views ask for (0: the display's own).
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    // There is no garbage collector: the views' periodic collection has nothing to do.
    static void CollectGarbage() {}

private:
    static inline bool _quitRequested = false;
    static inline UrlOpener _urlOpener = nullptr;
    static inline std::string _dataPath;
    static inline int _targetFrameRate = 0;
};
