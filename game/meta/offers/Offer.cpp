/*
 * Decides which offer to propose to the player and hands it to the screens. Offers come from a
 * catalogue loaded on first use or from a static queue; the queue goes first, and otherwise one
 * ready catalogue offer is drawn at random. Store pack offers judge readiness by the player's
 * store data. Page offers show themselves through static callbacks that the screens install, so
 * this code does not depend on them. Two helpers choose the packs and goods that a page lists.
 */
#include "game/meta/offers/Offer.h"

#include "framework/core/values/KRandom.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/meta/catalogue/StoreItem.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/store/StoreData.h"

#include <algorithm>

namespace Korvane::Offers {
namespace {

// Held by pointer, so ResetStorage can drop the catalogue and the next storage() call makes a new
// one. References obtained from storage() must not be kept across a reset.
std::shared_ptr<Serialization::Storage<Offer>>& Catalogue() {
    static std::shared_ptr<Serialization::Storage<Offer>> storage;
    return storage;
}

} // namespace

Serialization::Storage<Offer>& Offer::storage() {
    auto& storage = Catalogue();
    if (!storage)
        storage = std::make_shared<Serialization::Storage<Offer>>("Offers", Serialization::TextCatalog::StreamingAssets,
                                                                  true);
    return *storage;
}

void Offer::ResetStorage() { Catalogue().reset(); }

void Offer::Serialize(Serialization::Writer& writer) const { writer.Write("ID", id); }

void Offer::Deserialize(const Serialization::Reader& reader) { reader.Read("ID", id); }

bool UXOffer::IsOrderOnly() const {
    // Tests the single bit, so other flags set beside it do not matter.
    return (static_cast<std::int32_t>(parameters) & static_cast<std::int32_t>(Parameters::OrderOnly)) != 0;
}

std::deque<std::shared_ptr<UXOffer>>& UXOffer::ordered() {
    static std::deque<std::shared_ptr<UXOffer>> queue;
    return queue;
}

void UXOffer::Order(std::shared_ptr<UXOffer> offer) {
    if (offer) ordered().push_back(std::move(offer));
}

void UXOffer::ShowOfferOrdered() {
    if (ordered().empty()) return;
    const auto offer = ordered().front();
    // Removed before it is shown, so a Show that queues or shows further offers does not meet this
    // one again at the front. The local copy keeps the offer alive meanwhile.
    ordered().pop_front();
    offer->Show();
}

void UXOffer::ShowOffer(const std::shared_ptr<Offer>& offer) {
    if (offer) offer->Show();
}

std::vector<std::shared_ptr<UXOffer>> UXOffer::Candidates() {
    std::vector<std::shared_ptr<UXOffer>> ready;
    for (const auto& offer : storage().Items<UXOffer>())
        if (!offer->IsOrderOnly() && offer->IsReady()) ready.push_back(offer);
    return ready;
}

// A queued offer is shown without asking IsReady, so whoever queues it answers for that. The
// random pick applies only when the queue is empty, and with no candidates nothing is drawn from
// the generator and the result is null.
std::shared_ptr<UXOffer> UXOffer::ShowOffer(Utilities::KRandom* random) {
    if (!ordered().empty()) {
        const auto offer = ordered().front();
        ordered().pop_front();
        offer->Show();
        return offer;
    }
    const auto ready = Candidates();
    if (ready.empty()) return nullptr;
    Utilities::KRandom& generator = random ? *random : *Utilities::KRandom::main();
    // The upper bound passed is the last index: three candidates ask for Range(0, 2).
    const auto offer = ready[static_cast<std::size_t>(generator.Range(0, static_cast<int>(ready.size()) - 1))];
    offer->Show();
    return offer;
}

void UXOffer::Serialize(Serialization::Writer& writer) const {
    Offer::Serialize(writer);
    writer.Write("parameters", parameters);
}

void UXOffer::Deserialize(const Serialization::Reader& reader) {
    Offer::Deserialize(reader);
    reader.Read("parameters", parameters);
}

std::function<void(const std::string&, UXOfferComposedPage&)>& UXOfferComposedPage::showPage() {
    static std::function<void(const std::string&, UXOfferComposedPage&)> show;
    return show;
}

void UXOfferComposedPage::Show() {
    if (const auto& show = showPage()) show("Offer", *this);
}

} // namespace Korvane::Offers

namespace Korvane::Store {

using KMatchThree::Meta::PlayerData;

std::shared_ptr<StorePack> StorePackOffer::GetPack() const {
    return StoreItem::storage().GetItemByID<StorePack>(packID);
}

// One missing key is enough: a pack granting A and B is ready for a player who holds only A, and
// not for one who holds both. A pack that grants no keys is never ready, because any_of over an
// empty list is false.
bool StorePackOffer::IsReady() const {
    const auto pack = GetPack();
    if (!pack) return false;
    const auto store = PlayerData::store();
    if (store->HasKeychain(packID)) return false;
    const auto& keys = pack->GetAccessKeys();
    return std::any_of(keys.begin(), keys.end(), [&](const std::string& key) { return !store->HasAccess(key); });
}

void StorePackOffer::Serialize(Serialization::Writer& writer) const {
    UXOffer::Serialize(writer);
    writer.Write("packID", packID);
}

void StorePackOffer::Deserialize(const Serialization::Reader& reader) {
    UXOffer::Deserialize(reader);
    reader.Read("packID", packID);
}

std::function<void(const std::string&, const std::shared_ptr<StorePack>&)>& StorePackPageOffer::showPackPage() {
    static std::function<void(const std::string&, const std::shared_ptr<StorePack>&)> show;
    return show;
}

// The pack is looked up again at this point, so an offer whose pack is not in the catalogue shows
// nothing.
void StorePackPageOffer::Show() {
    const auto pack = GetPack();
    if (!pack) return;
    if (const auto& show = showPackPage()) show("Offer", pack);
}

std::vector<std::shared_ptr<StorePack>> UnlockPackOffer::GetGoods(const std::string& unlockKey) {
    std::vector<std::shared_ptr<StorePack>> packs;
    for (const auto& pack : StoreItem::storage().Items<StorePack>()) {
        const auto& keys = pack->GetAccessKeys();
        if (std::find(keys.begin(), keys.end(), unlockKey) != keys.end()) packs.push_back(pack);
    }
    // Stability keeps catalogue order among equals: packs P, Q and R with orders 2, 1 and 1 come
    // out as Q, R, P.
    std::stable_sort(packs.begin(), packs.end(),
                     [](const auto& left, const auto& right) { return left->offerOrder < right->offerOrder; });
    return packs;
}

std::vector<std::shared_ptr<StoreGood>>
UnlockPackOffer::PageGoods(const std::vector<std::shared_ptr<StoreGood>>& goods) {
    std::vector<std::shared_ptr<StoreGood>> kept;
    for (const auto& good : goods) {
        // Repeats are found by comparing pointers, so two separate objects with equal contents
        // both stay. The list A, null, A, B, C, D gives A, B, C, and the loop stops before it
        // reaches D.
        if (!good || std::find(kept.begin(), kept.end(), good) != kept.end()) continue;
        kept.push_back(good);
        if (kept.size() == 3) break;
    }
    return kept;
}

} // namespace Korvane::Store
