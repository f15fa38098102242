#include "platform/MgView.h"

#include "platform/MgNode.h"
#include "platform/MgScene.h"
#include "platform/MgSequencer.h"

MgView::~MgView() {
    if (auto* sequencer = MgSequencer::Instance()) sequencer->StopAll(this);
    if (auto* scene = MgScene::Instance()) scene->Forget(*this);
}

void MgView::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (IsAttached())
        if (auto* scene = MgScene::Instance()) scene->Refresh(*this);
}

MgSequenceHandle MgView::StartSequence(MgSequence sequence) {
    MgSequencer* sequencer = MgSequencer::Instance();
    if (sequencer == nullptr || !IsAttached() || _destroyed || !Node().InScene() ||
        !Node().ActiveInHierarchy())
        return {};
    return sequencer->Start(std::move(sequence), this);
}

void MgView::StopSequence(MgSequenceHandle& handle) {
    if (auto* sequencer = MgSequencer::Instance()) sequencer->Stop(handle);
    handle = {};
}

void MgView::StopAllSequences() {
    if (auto* sequencer = MgSequencer::Instance()) sequencer->StopAll(this);
}
