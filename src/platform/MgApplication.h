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
    // GNOME Software and KDE Discover answer), with the desktop's opener (xdg-open), started
    // directly (no shell) and not waited for. False, with a message on stderr, for any other URL
    // (another scheme, spaces or control characters) or when the opener cannot be started.
    static bool OpenUrl(const std::string& url);
    // The program that opens URLs; tests point it at a harmless one.
    static void SetUrlOpener(std::string program) { _urlOpener = std::move(program); }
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
    static inline std::string _urlOpener = "xdg-open";
    static inline std::string _dataPath;
    static inline int _targetFrameRate = 0;
};
