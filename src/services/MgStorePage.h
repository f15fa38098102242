#pragma once

#include <string>
#include <string_view>

// The game's page where a player rates it: by default the desktop's software centre on the
// game's own component (appstream://{0}). Its address is a build setting, that page or an https
// page, with "{0}" for the package identifier, which is also the component id.
namespace MgStorePage {

// The address for a package identifier (the identifier is filled in as it stands).
std::string Url(std::string_view format, std::string_view packageId);
// Opens the page of this application; false, with one line on standard error, when the page
// cannot be opened.
bool Open();

// Who opens the address; the platform's link opener unless a test puts its own.
using Opener = bool (*)(const std::string& url);
void SetOpener(Opener opener);

}  // namespace MgStorePage
