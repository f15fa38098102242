/*
 * Replaced handler lists go onto one lock-free stack shared by all threads; Reclaim detaches the
 * whole stack in a single exchange, so a list retired meanwhile simply waits for the next call.
 */
#include "events/MgEvent.h"

namespace {
std::atomic<MgEventRetired*> retiredLists{nullptr};
}

void MgEventRetired::Retire(MgEventRetired* list) {
    MgEventRetired* head = retiredLists.load(std::memory_order_relaxed);
    do {
        list->_nextRetired = head;
    } while (!retiredLists.compare_exchange_weak(head, list, std::memory_order_release,
                                                 std::memory_order_relaxed));
}

void MgEventRetired::Reclaim() {
    if (EmissionDepth() != 0) return;
    MgEventRetired* list = retiredLists.exchange(nullptr, std::memory_order_acquire);
    while (list != nullptr) {
        // Read before the delete, which destroys the link.
        MgEventRetired* next = list->_nextRetired;
        delete list;
        list = next;
    }
}
