#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The advertising service as the game uses it: the user's consent, one initialisation, then
// full-screen advertisements loaded by unit id and shown on request. Every answer comes later, on
// the main thread in a later frame, never inside the call that asked.
class MgAdsSdk {
public:
    enum class FormatTypes { Interstitial, Rewarded };

    // What a shown advertisement reports: opened, then its impression, then closed when the user
    // closes it; or failed (with the reason) instead of all of them.
    struct ShowCallbacks {
        std::function<void()> opened;
        std::function<void()> impression;
        std::function<void(const std::string&)> failed;
        std::function<void()> closed;
    };

    // One loaded advertisement. Dropping it drops every callback it has not given yet.
    class Ad {
    public:
        virtual ~Ad() = default;
        virtual bool CanShow() const = 0;
        virtual void Show(ShowCallbacks callbacks) = 0;
    };

    // The advertisement, or nullptr and the reason.
    using LoadAnswer = std::function<void(std::unique_ptr<Ad>, const std::string& error)>;
    // Empty when all went well.
    using ErrorAnswer = std::function<void(const std::string& error)>;

    virtual ~MgAdsSdk() = default;

    virtual void RequestConsentInfoUpdate(bool underAgeOfConsent, ErrorAnswer answer) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void LoadAndShowConsentFormIfRequired(ErrorAnswer dismissed) = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    // `label` names the advertisement where a stand-in shows one of its own.
    virtual void Load(FormatTypes format, std::string_view unitId, std::string_view label,
                      LoadAnswer answer) = 0;
};
