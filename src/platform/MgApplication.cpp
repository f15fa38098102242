#include "platform/MgApplication.h"

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "MgBuildConfig.h"
#if __has_include("platform/MgDataDirectory.h")
#include "platform/MgDataDirectory.h"
#define MG_HAS_DATA_DIRECTORY 1
#endif

namespace {

// The opener's path, searched in PATH before forking: after a fork only plain exec is safe.
std::string findProgram(const std::string& name) {
    if (name.empty()) return {};
    if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? name : "";
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr && *path != '\0' ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::string dir = end > start ? dirs.substr(start, end - start) : ".";
        const std::string candidate = dir + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

}  // namespace

bool MgApplication::IsOpenableUrl(const std::string& url) {
    const bool http = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (url.rfind(AppStreamScheme, 0) == 0) {
        // A software centre's page names one component: reverse-DNS letters, digits, dots,
        // dashes and underscores, nothing the centre could read as an option or a path.
        const std::string id = url.substr(std::string(AppStreamScheme).size());
        if (id.empty() || id.size() > 255 || id[0] == '-' || id[0] == '.') return false;
        for (const char ch : id) {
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
    // Built before forking: after fork only exec and _exit are safe.
    const std::string program = findProgram(_urlOpener);
    if (program.empty()) {
        std::fprintf(stderr, "matgo: cannot open the link: %s is not installed\n",
                     _urlOpener.c_str());
        return false;
    }
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()),
                          nullptr};
    // The grandchild reports a failed exec through this pipe; a successful exec closes it.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        std::perror("matgo: cannot open the link (pipe)");
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        std::perror("matgo: cannot open the link (fork)");
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        // The grandchild runs the opener; the child exits as soon as the exec is done, so
        // nothing is left to reap and the game never waits on the browser.
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            close(report[0]);
            execv(argv[0], argv);
            const char failed = 1;
            (void)!write(report[1], &failed, 1);
            _exit(127);
        }
        close(report[1]);
        char failed = 0;
        const ssize_t n = grandchild < 0 ? 1 : read(report[0], &failed, 1);
        _exit(n == 0 ? 0 : 1);
    }
    close(report[0]);
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            std::perror("matgo: cannot open the link (wait)");
            return false;
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "matgo: cannot open the link (could not start %s)\n", program.c_str());
        return false;
    }
    return true;
}

std::string MgApplication::Identifier() {
    return MgBuildConfig::PackageId;
}

std::string MgApplication::PersistentDataPath() {
    if (!_dataPath.empty()) return _dataPath;
#ifdef MG_HAS_DATA_DIRECTORY
    return MgDataDirectory::Resolve().string();
#else
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return std::string(xdg) + "/matgo";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::string(home) + "/.local/share/matgo";
    return ".matgo";
#endif
}
