#include "scene/MgAppIcon.h"

#include <gtest/gtest.h>

namespace {

int alphaAt(const MgPicture& p, int x, int y) {
    return p.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) +
                   static_cast<std::size_t>(x)) *
                      4 +
                  3];
}

// At every size a desktop asks for, the cards fill the middle and leave the square's corners
// clear; the fan of the larger sizes stays off every edge, so no card is cut.
TEST(MgAppIcon, EverySizeIsSquareWithTheCardsWholeInside) {
    for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const MgPicture icon = MgAppIcon::Render(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        ASSERT_EQ(icon.rgba.size(), static_cast<std::size_t>(size * size * 4));
        EXPECT_EQ(alphaAt(icon, size / 2, size / 2), 255) << size;
        const int last = size - 1;
        for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
            EXPECT_EQ(alphaAt(icon, x, y), 0) << size << " at " << x << "," << y;
        int edgeInk = 0;
        for (int i = 0; i < size; ++i)
            edgeInk += alphaAt(icon, i, 0) + alphaAt(icon, i, last) + alphaAt(icon, 0, i) +
                       alphaAt(icon, last, i);
        if (size >= 40) {
            EXPECT_EQ(edgeInk, 0) << size;
        }
    }
}

}  // namespace
