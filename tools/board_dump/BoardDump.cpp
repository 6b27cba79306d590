/*
 * Turns a level ID into a printed board. Run reads the command line and prepares the engine, then
 * Dump loads and checks the level file, has Build make the board and prints it slot by slot. Build
 * drives the field's coroutine by running player loop frames itself, as no application loop does
 * it here. It leaves its space alive for the caller to read the field, so the caller must call
 * Space::DestroyAll afterwards, also when the build failed. The types must be registered before
 * Build.
 */
#include "tools/board_dump/BoardDump.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/values/KRandom.h"
#include "framework/flow/launch/FrameworkTypes.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/Serializator.h"
#include "game/board/chips/Chip.h"
#include "game/board/field/Field.h"
#include "game/board/levels/Level.h"
#include "game/board/levels/LevelFileCheck.h"
#include "game/board/levels/LevelFiles.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/pieces/Block.h"
#include "game/board/pieces/ChipGenerator.h"
#include "game/board/pieces/SlotModifier.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/levelscripts/registration/PuzzleTypes.h"

#include <exception>
#include <optional>
#include <ostream>
#include <string>

namespace KMatchThree::Tools {
namespace {

using namespace KMatchThree::Core;
using Korvane::Utilities::int2;

// The level space of the dump: it builds nothing of its own.
class DumpSpace final : public Korvane::Spaces::Space {
public:
    // The co_return makes this a coroutine, one that ends without waiting for anything.
    Korvane::Enumerator Complete() override { co_return; }
};

// At 1/60 second a frame this is about 1667 simulated seconds.
constexpr int frameLimit = 100000;

// No slot and an empty slot are told apart before the content's type is tested. The first matching
// type wins, so the order of the casts matters for content that fits more than one.
char SlotCharacter(const std::shared_ptr<Slot>& slot) {
    if (!slot) return ' ';
    const auto current = slot->GetCurrentContent();
    if (!current) return '.';
    if (std::dynamic_pointer_cast<Block>(current)) return '#';
    if (std::dynamic_pointer_cast<Chip>(current)) {
        const ItemColorInfo color = current->colorInfo();
        if (color.type == ItemColor::Universal) return '*';
        // Only colours 0 to 9 have a digit: ID 7 prints '7', while a chip with ID 12 falls through
        // to 'c'.
        if (color.type == ItemColor::Known && color.ID >= 0 && color.ID <= 9) return static_cast<char>('0' + color.ID);
        return 'c';
    }
    if (std::dynamic_pointer_cast<SlotModifier>(current)) return 'm';
    if (std::dynamic_pointer_cast<ChipGenerator>(current)) return 'g';
    return '?';
}

// Returns the exit code, so a caller can report and leave in one statement.
int Fail(std::ostream& err, const std::string& reason) {
    err << "board_dump: " << reason << "\n";
    return 1;
}

int Dump(const std::string& id, std::optional<std::int64_t> seed, std::ostream& out, std::ostream& err) {
    // The ID becomes part of a file name, so it is checked before the path is made.
    if (!LevelFiles::IsSafeID(id))
        return Fail(err, "the level ID \"" + id + "\" may hold only letters, digits, \"-\" and \"_\"");
    const auto file = LevelFiles::LevelFile("LevelScriptOrdered", id);
    std::optional<std::string> text;
    try {
        text = Korvane::Serialization::TextData::LoadText(*file, Korvane::Serialization::TextCatalog::StreamingAssets);
    } catch (const std::exception& error) {
        return Fail(err, error.what());
    }
    if (!text || text->empty()) return Fail(err, "the level file \"" + *file + "\" is missing or empty");
    // The faults of a refused file go to err through the log.
    const auto script = LevelFileCheck::Read(*file, *text);
    if (!script) return Fail(err, "the level file \"" + *file + "\" is refused");
    std::string failure;
    const auto field = BoardDump::Build(script, seed, frameLimit, failure);
    if (!field) {
        // Build may have created its space before it failed.
        Korvane::Spaces::Space::DestroyAll();
        return Fail(err, failure);
    }
    const auto design = field->level;

    out << "legend: ' ' no slot, '.' empty slot, '#' block, '0'-'9' chip of that palette colour, '*' universal "
           "chip, 'c' other chip, 'm' modifier, 'g' generator\n";
    // The seed comes from the field rather than from the option, which may not have been given.
    out << "level " << id << " seed " << field->seed() << " size " << design->width() << "x" << design->height()
        << "\n";
    // Row 0 is the bottom of the board, so the rows are printed from the highest y down: a height
    // of 9 prints y = 8 first.
    for (int y = design->height() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < design->width(); ++x) row += SlotCharacter(field->slots->FindSlot(int2(x, y)));
        out << row << "\n";
    }
    // Comes after the last read of the slots, since the field lives in the space that goes away
    // here.
    Korvane::Spaces::Space::DestroyAll();
    return 0;
}

} // namespace

std::shared_ptr<Field> BoardDump::Build(const std::shared_ptr<LevelScriptBase>& script,
                                        std::optional<std::int64_t> seed, int frames, std::string& failure) {
    // A null script and a script without designs end in the same failure.
    const auto designs = script ? script->GetDesigns() : std::vector<std::shared_ptr<Level>>();
    if (designs.empty()) {
        failure = "the level has no build node with a field design";
        return nullptr;
    }
    // A run works on its own copy of the design, made through its text as the build node does.
    const auto design = Korvane::Serialization::ISerializableExtensions::Clone(designs.front());
    // Without a seed the design keeps its own, and the main generator is left as it is.
    if (seed) {
        design->randomSeed = *seed;
        // The palette shuffle of random colour settings draws from the main generator.
        Korvane::Utilities::KRandom::main()->last(*seed == 0 ? 1 : *seed);
    }
    const auto space = Korvane::Spaces::Space::Create<DumpSpace>();
    space->enabled(true);
    // The script is put into the context before the field is created and built in that space.
    space->context()->SetArgument<LevelScriptBase>(script);
    const auto field = Field::Create(design, space);
    // Only the board's logic is built: no bodies, clips or sounds, which draw nothing of the board.
    field->SetSimulation(std::make_shared<FastForwardSimulation>());
    space->AddItem(field);
    const auto routine = Korvane::Coroutines::CoroutineExtensions::Run(field->BuildStage());
    // Stops at the end of the routine or after the given number of frames, whichever comes first.
    // A null routine runs no frame.
    for (int frame = 0; routine && !routine->IsComplete() && frame < frames; ++frame)
        Engine::PlayerLoop::RunFrame(1.0f / 60);
    // The field's own state decides, not the end of the routine, as a routine can also end with a
    // failure.
    if (field->IsBuilt()) return field;
    // The field's own reason goes first. LevelFuzz searches the failure for "did not end within"
    // to recognise a build that ran out of frames, so the wording must stay the same in both
    // places.
    failure = field->buildFailure.value_or("the build did not end within " + std::to_string(frames) + " frames");
    return nullptr;
}

// LevelFuzz calls this too, in its own setup, before its first Build.
void BoardDump::RegisterTypes() {
    Korvane::RegisterFrameworkTypes();
    RegisterPuzzleTypes();
}

int BoardDump::Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    std::optional<std::string> id;
    std::optional<std::int64_t> seed;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // Checked before either option steps to its value, so the ++index below stays within the
        // arguments.
        if ((argument == "--seed" || argument == "--content-dir") && index + 1 >= arguments.size()) {
            err << "board_dump: " << argument << " needs a value\n";
            return 2;
        }
        if (argument == "--seed") {
            try {
                std::size_t used = 0;
                seed = std::stoll(arguments[++index], &used);
                // stoll stops at the first character that is no digit: "12x" gives 12 with used =
                // 2 against a size of 3. The throw sends it to the same message as text without a
                // number or one out of range.
                if (used != arguments[index].size()) throw std::invalid_argument("seed");
            } catch (const std::exception&) {
                err << "board_dump: the seed \"" << arguments[index] << "\" is not a whole number\n";
                return 2;
            }
        } else if (argument == "--content-dir") {
            Engine::ApplicationPaths::SetContentFolder(arguments[++index]);
        } else if (!id && (argument.empty() || argument[0] != '-')) {
            // Only the first argument without a leading dash becomes the ID; a second one is
            // reported as unknown.
            id = argument;
        } else {
            err << "board_dump: unknown argument \"" << argument << "\"\n";
            return 2;
        }
    }
    if (!id) {
        err << "usage: board_dump LEVEL_ID [--seed N] [--content-dir DIR]\n";
        return 2;
    }
    Engine::MainThread::Record();
    // The listener below passes errors on to err, so the log's own echo is turned off.
    Engine::Debug::SetEchoToStandardError(false);
    // Errors of the build are the reasons a level cannot be built: they go to err.
    const auto token = Engine::Debug::AddListener([&err](Engine::LogType type, const std::string& message) {
        if (type == Engine::LogType::Error || type == Engine::LogType::Exception) err << message << "\n";
    });
    RegisterTypes();
    // Called for its effect alone, before Dump starts any coroutine.
    Korvane::Coroutines::GlobalCoroutine::Instance();
    const int code = Dump(*id, seed, out, err);
    // The listener holds a reference to err, so it must not outlive this call.
    Engine::Debug::RemoveListener(token);
    return code;
}

} // namespace KMatchThree::Tools
