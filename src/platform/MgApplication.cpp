/*
 * Checks a link's text before it leaves the program, and finds where the program keeps its data.
 * OpenUrl passes the unchanged string to _urlOpener only once IsOpenableUrl accepts it; with no
 * opener set it returns false. The data path is worked out on each call, a non-empty _dataPath
 * winning over the data directory or the environment.
 */
#include "platform/MgApplication.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "MgBuildConfig.h"
#if __has_include("platform/MgDataDirectory.h")
#include "platform/MgDataDirectory.h"
#define MG_HAS_DATA_DIRECTORY 1
#endif

bool MgApplication::IsOpenableUrl(const std::string& url) {
    const bool http = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (url.rfind(AppStreamScheme, 0) == 0) {
        // A software centre's page names one component: reverse-DNS letters, digits, dots,
        // dashes and underscores, nothing the centre could read as an option or a path.
        const std::string id = url.substr(std::string(AppStreamScheme).size());
        if (id.empty() || id.size() > 255 || id[0] == '-' || id[0] == '.') return false;
        for (const char ch : id) {
            // Without the cast, a byte above 0x7f could be negative, which isalnum does not
            // accept.
            const auto c = static_cast<unsigned char>(ch);
            if (std::isalnum(c) == 0 && c != '.' && c != '-' && c != '_') return false;
        }
        return true;
    }
    if (!http || url.size() > 2048) return false;
    for (const char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        // No spaces or control characters: the URL is one argument, as it stands.
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

bool MgApplication::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        std::fprintf(stderr,
                     "matgo: not opening \"%s\": only plain http and https links and a software "
                     "centre's appstream:// page\n",
                     url.c_str());
        return false;
    }
    if (_urlOpener == nullptr) {
        std::fprintf(stderr, "matgo: cannot open the link: no desktop to open it on\n");
        return false;
    }
    return _urlOpener(url);
}

std::string MgApplication::Identifier() {
    return MgBuildConfig::PackageId;
}

std::string MgApplication::PersistentDataPath() {
    if (!_dataPath.empty()) return _dataPath;
#ifdef MG_HAS_DATA_DIRECTORY
    return MgDataDirectory::Resolve().string();
#else
    // An empty variable counts as unset; otherwise the path would become "/matgo", at the root.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return std::string(xdg) + "/matgo";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::string(home) + "/.local/share/matgo";
    // Relative, so it follows the working directory.
    return ".matgo";
#endif
}
