#pragma once

#include <string_view>

#include "platform/MgColor.h"
#include "scene/MgPicture.h"

// The pictures of the dialogs and overlays: the lacquer panel with its gold rim, the buttons,
// the toast's pill and the banner words. Sizes are canvas units; `scale` is pixels per unit.
class MgDialogArt {
public:
    static MgPicture Panel(float width, float height, float scale);
    // The affirmative button is warm red, the other muted.
    static MgPicture Button(float width, float height, bool affirmative, float scale);
    // The ring round the button the keyboard would press: a gold glow a little larger than it.
    static MgPicture FocusRing(float width, float height, float scale);
    static constexpr float FocusMargin = 12.0f;
    static MgPicture Pill(float width, float height, float scale);
    // A bold word with a dark outline and a sheen, in the banner's colour, `size` its em size.
    // The picture is as wide as the word needs; BannerWidth tells the width in units.
    static MgPicture Banner(std::string_view word, const MgColor& color, float size, float scale);
    static float BannerWidth(const MgPicture& banner) { return banner.width / banner.scale; }
    static float BannerHeight(const MgPicture& banner) { return banner.height / banner.scale; }
};
