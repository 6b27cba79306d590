#include "framework/core/launch/Utils.h"

#include "engine/platform/MainThread.h"

namespace Korvane::Utilities {

void Utils::SetMainThread() { Engine::MainThread::Record(); }

bool Utils::IsMainThread() { return Engine::MainThread::IsCurrent(); }

std::vector<const TypeInfo*> Utils::GetAllTypes() { return TypeRegistry::Instance().All(); }

} // namespace Korvane::Utilities
