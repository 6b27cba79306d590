/*
 * Keeps one process-wide record of an automatic-simulation switch and a step counter; the static
 * methods reach it through State(), and Simulate adds one per positive call, whatever its length.
 */
#include "engine/physics/Physics3D.h"

namespace Engine {
namespace {

struct WorldState {
    bool autoSimulation = true;
    long long steps = 0;
};

WorldState& State() {
    static WorldState state;
    return state;
}

} // namespace

bool Physics3D::autoSimulation() { return State().autoSimulation; }
void Physics3D::SetAutoSimulation(bool value) { State().autoSimulation = value; }

void Physics3D::Simulate(float seconds) {
    if (seconds > 0) ++State().steps;
}

long long Physics3D::simulatedSteps() { return State().steps; }
void Physics3D::Reset() { State() = WorldState{}; }

} // namespace Engine
