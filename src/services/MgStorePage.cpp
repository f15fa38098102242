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
    // Only a secure page: the address comes from the build, but a store link opened in the
    // clear could be redirected on the way. (The opener says itself why it failed.)
    if (url.rfind("https://", 0) != 0) {
        std::fprintf(stderr, "matgo: not opening the store page %s: not an https page\n",
                     url.c_str());
        return false;
    }
    return opener(url);
}

void SetOpener(Opener o) {
    opener = o != nullptr ? o : &openWithPlatform;
}

}  // namespace MgStorePage
