#pragma once

#include <string>
#include <string_view>

#include "platform/MgLocalText.h"
#include "platform/MgSubscription.h"
#include "platform/MgView.h"
#include "progress/MgRecovery.h"

// Says at once, in the toast, that a save of the records was not kept (a full disk, a file held
// by another program). The game plays on from memory and the next save point writes the whole
// record again, so the notice only tells; it asks nothing. When the table opens on records the
// store could not read (the game then plays from the defaults and saves nothing over them), it
// says that first; when it opens on a record that could not be used, and was kept aside while
// the defaults took its place, it says that. It sits on the toast's node, which stays active for
// the life of the scene.
class MgUiSaveNotice : public MgView {
public:
    // Scene values: what the toast says for each record, and for records not read.
    MgLocalText progressText;
    MgLocalText optionText;
    MgLocalText notReadText;
    // What it says for a record reset to the defaults and kept aside.
    MgLocalText resetProgressText;
    MgLocalText resetOptionText;

protected:
    void OnStart() override;

private:
    void _onSaveFailed(const void* sender, MgRecovery::Types type, const std::string& reason);
    MgSubscription _saveFailed =
        WhileExists<&MgUiSaveNotice::_onSaveFailed>(MgRecovery::SaveFailed);
};
