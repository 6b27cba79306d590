/*
 * Decides which boosters a level offers by comparing booster IDs with a list taken from the
 * level's content records. A BoosterSetVariable carries the list through serialization,
 * SetupVariable copies it into the extension, and Filter then answers from that copy. Until a
 * variable has been set up the list is empty and no booster passes.
 */
#include "game/gameplay/boosters/BoosterSets.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/gameplay/boosters/FieldBooster.h"
#include "game/gameplay/boosters/LevelBooster.h"

#include <algorithm>

namespace KMatchThree::Core {
namespace {

bool Names(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

void BoosterSetVariable::Serialize(Korvane::Serialization::Writer& writer) const { writer.Write("set", IDs); }

void BoosterSetVariable::Deserialize(const Korvane::Serialization::Reader& reader) {
    // A record without "set" leaves the current list as it was instead of emptying it.
    if (reader.FindEntry("set")) IDs = reader.ReadCollection<std::string>("set").ToVector();
}

std::vector<std::type_index> FieldBoosterSet::GetVariblesTypes() const {
    // Starting from the base's types keeps the variables that the base class declares.
    auto types = FieldBoosterSetBase::GetVariblesTypes();
    types.emplace_back(typeid(BoosterSetVariable));
    return types;
}

void FieldBoosterSet::SetupVariable(const Korvane::Serialization::ISerializable& variable) {
    // The cast picks out the one variable kind handled here; a later one replaces the IDs and does
    // not add to them.
    if (const auto* set = dynamic_cast<const BoosterSetVariable*>(&variable)) boosterIDs = set->IDs;
}

bool FieldBoosterSet::Filter(const FieldBooster& booster) const { return Names(boosterIDs, booster.ID()); }

std::vector<std::type_index> LevelBoosterSet::GetVariblesTypes() const {
    auto types = LevelBoosterSetBase::GetVariblesTypes();
    types.emplace_back(typeid(BoosterSetVariable));
    return types;
}

void LevelBoosterSet::SetupVariable(const Korvane::Serialization::ISerializable& variable) {
    if (const auto* set = dynamic_cast<const BoosterSetVariable*>(&variable)) boosterIDs = set->IDs;
}

bool LevelBoosterSet::Filter(const LevelBooster& booster) const { return Names(boosterIDs, booster.ID()); }

} // namespace KMatchThree::Core
