/*
 * Hangs the service parts on one new child node, building each part after whatever it takes by
 * reference, and returns plain pointers to them; a null pointer means that part was not made.
 */
#include "scene/MgServicesBuilder.h"

#include <memory>

#include "platform/MgNode.h"
#include "platform/MgPart.h"
#include "services/MgAdMob.h"
#include "services/MgDesktopGamesService.h"
#include "services/MgDesktopNotificationService.h"
#include "services/MgGpgs.h"
#include "services/MgLocalNotification.h"

namespace {

// Holds what the reminders are kept in for as long as the scene.
class MgNotificationServicePart : public MgPart {
public:
    std::unique_ptr<MgDesktopNotificationService> service;
};

}  // namespace

MgServicesBuilder::Views MgServicesBuilder::Build(MgNode& parent, const Options& options) {
    Views views;
    MgNode& services = parent.CreateChild("services");
    auto& holder = services.AddPart<MgNotificationServicePart>();
    // The store is dereferenced only when one is given. Without it holder.service stays null, the
    // reminders part below is skipped and views.reminders remains null, so users of the views must
    // test it.
    if (options.store != nullptr)
        holder.service = std::make_unique<MgDesktopNotificationService>(*options.store);
    views.gamesService = &services.AddPart<MgDesktopGamesService>(
        options.cloudFolder.empty() ? MgDesktopGamesService::DefaultFolder() : options.cloudFolder);
    views.gpgs = &services.AddPart<MgGpgs>(*views.gamesService);
    if (holder.service) views.reminders = &services.AddPart<MgLocalNotification>(*holder.service);
    views.adsSdk = &services.AddPart<MgDesktopAdsSdk>(options.ads);
    views.adMob = &services.AddPart<MgAdMob>(*views.adsSdk);
    return views;
}
