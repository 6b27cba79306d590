/*
 * Decides whether a level text may be used, by collecting readable fault messages and refusing the
 * level if there is at least one. The text is parsed a second time next to the loaded script,
 * because entries that loading dropped can be seen only by comparing the two. The checks go from
 * syntax through nodes, links, designs and entries to colours, adding to one list, so a single run
 * reports several problems. Read loads and checks in one call; Faults and Accept serve callers
 * that already have a script or a list.
 */
#include "game/board/levels/LevelFileCheck.h"

#include "engine/platform/Debug.h"
#include "framework/flow/graphs/ConnectionText.h"
#include "framework/serialization/text/Reader.h"
#include "game/board/colors/ItemColorInfo.h"
#include "game/board/colors/ItemColorPalette.h"
#include "game/board/colors/LevelColorSettings.h"
#include "game/board/content/LevelContent.h"
#include "game/board/design/SlotInfo.h"
#include "game/board/levels/Level.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/levels/LevelScriptNodes.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace KMatchThree::Core {
namespace {

using Korvane::Nodes::Node;
using Korvane::Nodes::Port;

// Flags are tested by shared bits, so a port may count as both input and output.
bool Has(Port::Info flags, Port::Info flag) {
    return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) != 0;
}

std::string Describe(const Korvane::Utilities::int2& end) {
    return "(" + std::to_string(end.X()) + ", " + std::to_string(end.Y()) + ")";
}

void TextFaults(const Korvane::Serialization::Reader& reader, std::vector<std::string>& faults) {
    for (const auto& problem : reader.Problems())
        faults.push_back("line " + std::to_string(problem.line) + ": " + problem.message);
}

void NodeFaults(const Korvane::Serialization::Reader& reader, const LevelScriptBase& script,
                std::vector<std::string>& faults) {
    const auto* listed = reader.FindEntry("nodes");
    // A text without a "nodes" entry counts as zero written nodes.
    const std::size_t written = listed ? listed->childs.size() : 0;
    // With 5 written and 3 loaded the message says 2. The min keeps the unsigned subtraction from
    // wrapping round when the script holds more nodes than the text.
    if (written != script.nodes.size())
        faults.push_back(std::to_string(written - std::min(written, script.nodes.size())) +
                         " of the graph's nodes name no node class that can be read");
    // The first use of an ID is accepted and later ones are reported, so three nodes with one ID
    // give two faults.
    std::set<std::int32_t> seen;
    for (const auto& node : script.nodes)
        if (!seen.insert(node->ID).second)
            faults.push_back("the node ID " + std::to_string(node->ID) + " is used by more than one node");
}

// Pushes and pulls run from an output port to the input at the other end; a circle of them would
// run until the depth guard stops the whole level.
bool HasCircle(const std::map<const Node*, std::vector<const Node*>>& edges) {
    // Walked with a stack of its own: a damaged file may chain thousands of nodes.
    std::map<const Node*, bool> open;
    // A node missing from open has not been visited, true means it is on the current path, and
    // false means it is finished. Starting from each key reaches parts of the graph that are not
    // connected to one another.
    for (const auto& [start, ignored] : edges) {
        if (open.contains(start)) continue;
        std::vector<std::pair<const Node*, std::size_t>> path{{start, 0}};
        open[start] = true;
        while (!path.empty()) {
            // These are references into the last path entry. The pop and the emplace below
            // invalidate them, so node is marked finished before the pop and next is advanced
            // before the emplace.
            auto& [node, next] = path.back();
            const auto found = edges.find(node);
            if (found == edges.end() || next == found->second.size()) {
                open[node] = false;
                path.pop_back();
                continue;
            }
            const Node* target = found->second[next++];
            const auto mark = open.find(target);
            // Meeting a node on the current path closes a circle: for A to B to A, B's target A is
            // still true. A node linked to itself is caught the same way.
            if (mark != open.end() && mark->second) return true;
            // A finished node led to no circle and is not walked again. When B and C both lead to
            // D, D is walked once.
            if (mark != open.end()) continue;
            open[target] = true;
            path.emplace_back(target, 0);
        }
    }
    return false;
}

void LinkFaults(const Korvane::Serialization::Reader& reader, const LevelScriptBase& script,
                std::vector<std::string>& faults) {
    std::map<const Node*, std::vector<const Node*>> edges;
    for (const std::string& text : reader.ReadCollection<std::string>("connections")) {
        std::string error;
        const auto ends = Korvane::Nodes::ConnectionText::Read(text, error);
        if (!ends) {
            faults.push_back("the link \"" + text + "\" does not read: " + error);
            continue;
        }
        // In an end, X is the node ID and Y the port ID within that node.
        const auto nodeA = script.FindNode(ends->a.X());
        const auto nodeB = script.FindNode(ends->b.X());
        const Port* portA = nodeA ? nodeA->GetPortByID(ends->a.Y()) : nullptr;
        const Port* portB = nodeB ? nodeB->GetPortByID(ends->b.Y()) : nullptr;
        // Both ends are examined, so one link can give two faults. A missing node hides the port
        // message for its end.
        for (const auto& [node, port, end] :
             {std::tuple(nodeA.get(), portA, ends->a), std::tuple(nodeB.get(), portB, ends->b)}) {
            if (!node)
                faults.push_back("the link \"" + text + "\" names the node " + std::to_string(end.X()) +
                                 ", which the graph does not have");
            else if (!port)
                faults.push_back("the link \"" + text + "\" names the port " + Describe(end) +
                                 ", which its node does not have");
        }
        // A port is found only through its node, so past this line both nodes exist as well.
        if (!portA || !portB) continue;
        // The direction comes from the port flags, not from the order in the text: a link written
        // input first still gives an edge from output to input.
        if (Has(portA->info(), Port::Info::Output) && Has(portB->info(), Port::Info::Input))
            edges[nodeA.get()].push_back(nodeB.get());
        if (Has(portB->info(), Port::Info::Output) && Has(portA->info(), Port::Info::Input))
            edges[nodeB.get()].push_back(nodeA.get());
    }
    if (HasCircle(edges)) faults.push_back("the graph's links run in a circle");
}

void BuildFaults(const LevelScriptBase& script, std::vector<std::string>& faults) {
    // One node that holds a design is enough; a build node whose design is null does not count.
    const bool built = std::any_of(script.nodes.begin(), script.nodes.end(), [](const std::shared_ptr<Node>& node) {
        const auto holder = std::dynamic_pointer_cast<ILevelDesignNode>(node);
        return holder && holder->GetLevel();
    });
    if (!built) faults.push_back("the graph has no build node with a field design");
}

// No line of three fits on a board whose sides are both shorter than three: no move ever matches.
void DesignFaults(const LevelScriptBase& script, std::vector<std::string>& faults) {
    for (const auto& design : script.GetDesigns()) {
        const std::string size = std::to_string(design->width()) + "x" + std::to_string(design->height());
        // The longer side decides: 2x5 passes because a column has room for three, while 2x2 is
        // reported.
        if (std::max(design->width(), design->height()) < 3)
            faults.push_back("the field design's \"size\" " + size + " has no room for a line of three");
        // A design read from text already has its size clamped, so records of a 20x8 text are
        // checked against 12x8.
        const Korvane::Utilities::area board = design->Area();
        std::set<std::pair<std::int32_t, std::int32_t>> taken;
        for (const auto& record : design->slots) {
            if (!record || record->coordinate.IsNull()) continue;
            const std::string at = Describe(record->coordinate);
            // Records outside are reported but not added to taken, so two of them at one place
            // give two outside faults and no duplicate fault.
            if (!board.Contains(record->coordinate))
                faults.push_back("the \"slots\" record at " + at + " lies outside the " + size + " board");
            else if (!taken.emplace(record->coordinate.X(), record->coordinate.Y()).second)
                faults.push_back("the \"slots\" hold two records at " + at);
        }
    }
}

bool IsCountKey(const std::optional<std::string>& key) {
    // The length is tested first because substr would throw if the subtraction wrapped round on a
    // shorter key.
    if (!key || key->size() < 5) return false;
    std::string tail = key->substr(key->size() - 5);
    // Case is ignored, so "moveCount" and "count" both match. The unsigned char parameter matters,
    // since tolower is undefined for negative values other than EOF.
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == "count";
}

bool IsCount(const std::optional<std::string>& value) {
    if (!value) return false;
    std::int32_t count = 0;
    const char* end = value->data() + value->size();
    const auto read = std::from_chars(value->data(), end, count);
    // The whole text must be a number that fits 32 bits: "12" passes, while "12a" stops early,
    // "3000000000" overflows and "-1" is negative. An empty text or a leading space fails too.
    return read.ec == std::errc{} && read.ptr == end && count >= 0;
}

// A record whose prototype is unknown is dropped as the level is read, and a negative count is taken
// as met at once: both would leave a level that differs from its file without a word.
void EntryFaults(const Korvane::Serialization::Entry& entry, const std::string& path, std::vector<std::string>& faults,
                 std::size_t depth) {
    // Bounds the recursion on deeply nested text; entries below the limit are not examined.
    if (depth > Korvane::Serialization::Reader::MaxDepth) return;
    std::optional<std::string> type;
    std::optional<std::string> id;
    // Type and ID are collected first, since the children may come in any order. If a key is
    // repeated, its last value is used.
    for (const auto& child : entry.childs) {
        if (child.key == "type") type = child.value;
        if (child.key == "ID") id = child.value;
    }
    const bool record = type == "KMatchThree.Core.ContentInfo" || type == "ContentInfo";
    if (record && !LevelContent::GetItem<LevelContent>(id.value_or("")))
        faults.push_back("the record at \"" + path + "\" names the content \"" + id.value_or("") +
                         "\", which the content catalogue does not have");
    std::size_t index = 0;
    for (const auto& child : entry.childs) {
        // A child without a key is named by its position among its siblings, so the second unnamed
        // block under "slots" is "slots.1". Children with keys advance the index as well.
        const std::string at = path + (path.empty() ? "" : ".") + child.key.value_or(std::to_string(index));
        ++index;
        // A block is entered even when its key ends in "count"; the number test is for entries
        // that are not blocks.
        if (child.form == Korvane::Serialization::Entry::Form::Block) {
            EntryFaults(child, at, faults, depth + 1);
        } else if (IsCountKey(child.key) && !IsCount(child.value)) {
            faults.push_back("\"" + at + "\" is \"" + child.value.value_or("") + "\", not a count of 0 or more");
        }
    }
}

// Fewer than three colours fill the board with lines that refill into new lines for ever. Counted
// as the settings count them, without drawing: a random palette shuffle would use up a draw of the
// run's main generator.
void ColorFaults(const LevelScriptBase& script, std::vector<std::string>& faults) {
    if (!script.colorSettings) {
        faults.push_back("the level has no \"colorSettings\"");
        return;
    }
    const auto palette = script.colorSettings->colorPalette ? script.colorSettings->colorPalette
                                                            : LevelContent::GetDefault<ItemColorPalette>();
    if (!palette) {
        faults.push_back("the content catalogue has no colour palette for the \"colorSettings\"");
        return;
    }
    // A colour needs both a palette entry and an ID, so the shorter list sets the limit. If the
    // settings ask for 5 and the palette has 2, used is 2 and the level is reported.
    const auto available = static_cast<std::int32_t>(std::min(palette->colors.size(), ItemColorInfo::IDs.size()));
    const std::int32_t used = std::min(script.colorSettings->Count(), available);
    // A negative setting is shown as 0 in the message.
    if (used < 3)
        faults.push_back("the \"colorSettings\" give " + std::to_string(std::max(used, 0)) +
                         " colours (the palette \"" + palette->ID() + "\" has " +
                         std::to_string(palette->colors.size()) + "); a board needs at least 3");
}

} // namespace

std::vector<std::string> LevelFileCheck::Faults(std::string_view text, const LevelScriptBase* script) {
    std::vector<std::string> faults;
    const Korvane::Serialization::Reader reader(text);
    TextFaults(reader, faults);
    // The remaining checks dereference the script, so without one the list ends with the text
    // faults and this message.
    if (!script) {
        faults.push_back("the text names no level-script class");
        return faults;
    }
    NodeFaults(reader, *script, faults);
    LinkFaults(reader, *script, faults);
    BuildFaults(*script, faults);
    DesignFaults(*script, faults);
    EntryFaults(reader.data(), "", faults, 0);
    ColorFaults(*script, faults);
    return faults;
}

std::shared_ptr<LevelScriptBase> LevelFileCheck::Read(std::string_view file, std::string_view text) {
    auto script = LevelScriptBase::LoadScript(text, false);
    // A null script always yields a fault, so a script returned from here is never null.
    if (!Accept(file, Faults(text, script.get()))) return nullptr;
    return script;
}

bool LevelFileCheck::Accept(std::string_view file, const std::vector<std::string>& faults) {
    if (faults.empty()) return true;
    // The faults are logged one by one before the refusal, with the file name in front so that
    // lines from several levels can be told apart.
    for (const std::string& fault : faults) Engine::Debug::LogError(std::string(file) + ": " + fault);
    Engine::Debug::LogError(std::string(file) + ": the level is refused");
    return false;
}

} // namespace KMatchThree::Core
