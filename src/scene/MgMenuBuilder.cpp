#include "scene/MgMenuBuilder.h"

#include <memory>

#include "platform/MgNode.h"
#include "platform/MgPart.h"
#include "services/MgDesktopGamesService.h"
#include "services/MgDesktopNotificationService.h"
#include "services/MgGpgs.h"
#include "services/MgLocalNotification.h"

namespace {

// Keeps what the reminders are written to for as long as the scene.
class MgNotificationServicePart : public MgPart {
public:
    std::unique_ptr<MgDesktopNotificationService> service;
};

}  // namespace

MgMenuBuilder::Views MgMenuBuilder::Build(MgNode& parent, const Options& options) {
    Views views;
    // On a node of their own that stays active: the account answers in its update.
    MgNode& services = parent.CreateChild("services");
    views.gamesService = &services.AddPart<MgDesktopGamesService>(
        options.cloudFolder.empty() ? MgDesktopGamesService::DefaultFolder() : options.cloudFolder);
    views.gpgs = &services.AddPart<MgGpgs>(*views.gamesService);
    if (options.store != nullptr) {
        auto& holder = services.AddPart<MgNotificationServicePart>();
        holder.service = std::make_unique<MgDesktopNotificationService>(*options.store);
        views.reminders = &services.AddPart<MgLocalNotification>(*holder.service);
    }
    return views;
}
