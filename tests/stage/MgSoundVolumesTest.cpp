/*
 * Checks that the two volumes survive Encode and Decode, and that Next steps down by 25 and wraps
 * to 100.
 */
#include "stage/MgSoundVolumes.h"

#include <gtest/gtest.h>

namespace {

TEST(MgSoundVolumes, KeepsTwoStepsAndReadsAnythingElseAsFullVolume) {
    const MgSoundVolumes kept{75, 25};
    EXPECT_EQ(kept.Encode(), "75 25");
    const MgSoundVolumes back = MgSoundVolumes::Decode(kept.Encode());
    EXPECT_EQ(back.fx, 75);
    EXPECT_EQ(back.voice, 25);
    // One bad half discards both: "75 60" gives 100 and 100, although 75 alone is a step. Extra
    // spaces count as bad too.
    for (const char* bad : {"", "75", "75 60", "200 100", "-25 100", "75 25 ", "a b", "75  25"}) {
        const MgSoundVolumes read = MgSoundVolumes::Decode(bad);
        EXPECT_EQ(read.fx, 100) << '"' << bad << '"';
        EXPECT_EQ(read.voice, 100) << '"' << bad << '"';
    }
    // Down through the steps, and from the quietest (or no step) back to the loudest.
    EXPECT_EQ(MgSoundVolumes::Next(100), 75);
    EXPECT_EQ(MgSoundVolumes::Next(50), 25);
    EXPECT_EQ(MgSoundVolumes::Next(25), 100);
    EXPECT_EQ(MgSoundVolumes::Next(60), 100);
}

}  // namespace
