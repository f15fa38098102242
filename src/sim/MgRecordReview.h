#pragma once

#include <optional>
#include <string>
#include <vector>

#include "progress/MgGameRecord.h"
#include "search/MgGameReview.h"

// The review of a kept game: the game is played again from its record on engines of its own,
// heard by nothing but the replay (MgEventScope), while a recorder keeps the user's decisions,
// which the master's search then weighs. Safe in the middle of another game: the table's views,
// the journal and the rules' random stream are left as they were.
class MgRecordReview {
public:
    // None, with why in one line, when the record does not play again to its end in this
    // build.
    static std::optional<MgGameReview::Result> Review(const MgGameRecord& record,
                                                      std::string* why = nullptr);
    // The user's decisions as the game is played again; none, with why, as for Review. Whether
    // a kept game can be replayed at all.
    static std::optional<std::vector<MgGameReview::Decision>> Replayed(const MgGameRecord& record,
                                                                       std::string* why = nullptr);
};
