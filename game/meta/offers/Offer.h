#pragma once

#include "framework/serialization/stores/Storage.h"
#include "framework/serialization/text/ISerializable.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Utilities {
class KRandom;
}

namespace Korvane::Store {
class StorePack;
class StoreGood;
} // namespace Korvane::Store

namespace Korvane::Offers {

/// An entry of the "Offers" catalogue: something proposed to the player that knows how to show itself.
class Offer : public Serialization::ISerializableID {
public:
    /// The catalogue "Offers" (read-only content folder, encrypted), loaded at first use.
    static Serialization::Storage<Offer>& storage();
    /// Forgets the catalogue, so the next use reads it again (for tests).
    static void ResetStorage();

    std::string ID() const override { return id; }
    void ID(std::string value) override { id = std::move(value); }
    /// Proposes the offer.
    virtual void Show() = 0;

    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;

protected:
    std::string id;
};

/// An offer that decides itself whether it is ready, and may be queued or picked at random.
class UXOffer : public Offer {
public:
    /// Flags of an offer.
    enum class Parameters : std::int32_t { None = 0, OrderOnly = 1 };

    /// The offer's flags.
    Parameters parameters = Parameters::None;

    /// Whether the offer can be proposed now.
    virtual bool IsReady() const = 0;
    /// Whether the offer is shown only when queued.
    bool IsOrderOnly() const;

    /// The offers queued for showing.
    static std::deque<std::shared_ptr<UXOffer>>& ordered();
    /// Queues an offer; none is ignored.
    static void Order(std::shared_ptr<UXOffer> offer);
    /// Shows the first queued offer, when there is one.
    static void ShowOfferOrdered();
    /// Shows an offer; none is ignored.
    static void ShowOffer(const std::shared_ptr<Offer>& offer);
    /// Shows the first queued offer, else one ready catalogue offer that is not order-only, picked with the
    /// generator (the application's own when none is given); reports the offer shown.
    static std::shared_ptr<UXOffer> ShowOffer(Utilities::KRandom* random = nullptr);
    /// The ready catalogue offers that may be picked at random, in catalogue order.
    static std::vector<std::shared_ptr<UXOffer>> Candidates();

    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
};

/// An offer shown as a composed page on the page host "Offer".
class UXOfferComposedPage : public UXOffer {
public:
    /// Shows the page of an offer on a composed-page host; installed by the screens, none shows nothing.
    static std::function<void(const std::string& host, UXOfferComposedPage& offer)>& showPage();
    void Show() override;
};

} // namespace Korvane::Offers

namespace Korvane::Store {

/// An offer of a store pack that grants keys the player does not hold yet.
class StorePackOffer : public Offers::UXOffer {
public:
    /// The store pack offered.
    std::string packID;

    /// The first store pack with that ID; none when the catalogue lacks it.
    std::shared_ptr<StorePack> GetPack() const;
    /// Ready while the pack exists, was never redeemed and grants a key the player does not hold.
    bool IsReady() const override;

    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
};

/// A pack offer shown as a page of its pack on the page host "Offer".
class StorePackPageOffer final : public StorePackOffer {
public:
    /// Shows a pack on a page host; installed by the screens, none shows nothing.
    static std::function<void(const std::string& host, const std::shared_ptr<StorePack>& pack)>& showPackPage();
    void Show() override;
};

/// The goods a page proposes outside the store: at most three, without repeats.
class UnlockPackOffer {
public:
    /// Every pack granting the key, by offer order (catalogue order among equals).
    static std::vector<std::shared_ptr<StorePack>> GetGoods(const std::string& unlockKey);
    /// The goods a page shows: no null entries, no repeats, at most the first three.
    static std::vector<std::shared_ptr<StoreGood>> PageGoods(const std::vector<std::shared_ptr<StoreGood>>& goods);
};

} // namespace Korvane::Store
