#include "services/MgStorePage.h"

#include <cstdio>

#include "MgBuildConfig.h"
#include "core/MgUtils.h"
#include "platform/MgApplication.h"

namespace MgStorePage {
namespace {

bool openWithPlatform(const std::string& url) {
    return MgApplication::OpenUrl(url);
}

Opener opener = &openWithPlatform;

}  // namespace

std::string Url(std::string_view format, std::string_view packageId) {
    return MgUtils::Format(format, packageId);
}

bool Open() {
    const std::string url = Url(MgBuildConfig::StoreUrl, MgApplication::Identifier());
    // The desktop's software centre (GNOME Software, KDE Discover), or a secure page: the
    // address comes from the build, but a store link opened in the clear could be redirected on
    // the way. (The opener says itself why it failed.)
    if (url.rfind(MgApplication::AppStreamScheme, 0) != 0 && url.rfind("https://", 0) != 0) {
        std::fprintf(stderr,
                     "matgo: not opening the store page %s: neither a software centre's page "
                     "nor an https page\n",
                     url.c_str());
        return false;
    }
    return opener(url);
}

void SetOpener(Opener o) {
    opener = o != nullptr ? o : &openWithPlatform;
}

}  // namespace MgStorePage
