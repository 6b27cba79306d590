/*
 * Turns a LevelSource into the entry tree of a level script and writes it as text. Small builders
 * make scalars, blocks and typed blocks; Header, Design and Graph combine them into the level's
 * description, its board and the node graph that plays it. LevelFile joins all three into a whole
 * file, while WithPreview puts the header alone into a catalogue of levels. Both use the same
 * Header, so a level's file and its preview agree on their common fields. Entries are written in
 * the order they are built.
 */
#include "tools/levels/LevelFileWriter.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

#include <optional>

namespace KMatchThree::Tools {
namespace {

using Korvane::Serialization::Entry;

Entry Scalar(const std::string& key, const std::string& value) {
    Entry entry;
    entry.key = key;
    entry.value = value;
    entry.form = Entry::Form::Scalar;
    return entry;
}

/// A block under the key (none for an item of a list) holding the entries.
Entry Block(std::optional<std::string> key, std::vector<Entry> childs = {}) {
    Entry entry;
    entry.key = std::move(key);
    // Tests entry.key because key has been moved from. Only a keyed block gets a value, an empty
    // one; a list item leaves it unset.
    if (entry.key) entry.value = std::string();
    entry.childs = std::move(childs);
    entry.form = Entry::Form::Block;
    return entry;
}

/// A block naming its class in the leading "type" entry.
Entry Typed(std::optional<std::string> key, const std::string& type, std::vector<Entry> childs = {}) {
    // Inserted at the front so that the class name comes before the fields that belong to it.
    childs.insert(childs.begin(), Scalar("type", type));
    return Block(std::move(key), std::move(childs));
}

/// An item of a list: a value without a key.
Entry Item(const std::string& text) {
    Entry entry;
    entry.value = text;
    entry.form = Entry::Form::Scalar;
    return entry;
}

// Recursive: a list becomes a block of keyless items, plain text a scalar or an item, and the rest
// a block with its type in front. A list holding "1x2" under the key "coordinates" thus becomes a
// block with that key and one keyless value.
Entry Value(std::optional<std::string> key, const SourceValue& value) {
    if (value.isList) {
        std::vector<Entry> childs;
        for (const SourceValue& item : value.items) childs.push_back(Value(std::nullopt, item));
        return Block(std::move(key), std::move(childs));
    }
    if (!value.IsBlock()) return key ? Scalar(*key, value.text) : Item(value.text);
    std::vector<Entry> childs;
    for (const auto& [name, inner] : value.entries) childs.push_back(Value(name, inner));
    return Typed(std::move(key), value.type, std::move(childs));
}

// The fields come out as type, ID and then the variables in their source order.
Entry Record(const SourceRecord& record) {
    std::vector<Entry> childs{Scalar("ID", record.ID)};
    for (const auto& [name, value] : record.variables) childs.push_back(Value(name, value));
    return Typed(std::nullopt, "KMatchThree.Core.ContentInfo", std::move(childs));
}

// With no records the block is still written, empty, under its key.
Entry Records(const std::string& key, const std::vector<SourceRecord>& records) {
    std::vector<Entry> childs;
    for (const SourceRecord& record : records) childs.push_back(Record(record));
    return Block(key, std::move(childs));
}

// Leaves out the "type" entry, which each caller puts in front itself.
std::vector<Entry> Header(const LevelSource& level) {
    return {Scalar("world", level.world),
            Scalar("path", ""),
            Scalar("order", level.order.value_or(level.ID)),
            Scalar("id", level.ID),
            Scalar("name", level.name),
            Typed("stars", "KMatchThree.Core.LevelStars",
                  {Scalar("1", level.stars[0]), Scalar("2", level.stars[1]), Scalar("3", level.stars[2])}),
            Typed("colorSettings", "KMatchThree.Core.FixedSizeColorSettings", {Scalar("count", level.colors)}),
            Scalar("localizationKey", ""),
            Scalar("difficulty", level.difficulty)};
}

Entry Slots(const LevelSource& level) {
    std::vector<Entry> slots;
    const int height = static_cast<int>(level.rows.size());
    for (int y = 0; y < height; ++y) {
        // Rows are drawn from the top down while y counts from the bottom up. With three rows, y 0
        // reads rows[2] and y 2 reads rows[0], so the first character of the last row is slot
        // "0x0".
        const std::string& row = level.rows[static_cast<std::size_t>(height - 1 - y)];
        for (std::size_t x = 0; x < row.size(); ++x) {
            const auto meaning = level.legend.find(row[x]);
            // A character missing from the legend makes no slot, which leaves a hole in the board.
            if (meaning == level.legend.end()) continue;
            slots.push_back(Typed(std::nullopt, "KMatchThree.Core.SlotInfo",
                                  {Scalar("coordinate", std::to_string(x) + "x" + std::to_string(y)),
                                   Records("content", meaning->second)}));
        }
    }
    return Block("slots", std::move(slots));
}

/// The record of a per-slot map drawn over the board ("Gravitation", "Walls"): the coordinates of the
/// characters that mean something, bottom row first, and their flags; none when nothing is drawn.
std::optional<SourceRecord> CoordinateMap(const std::vector<std::string>& rows, const std::string& id,
                                          const std::string& keys, const std::string& values, int (*flags)(char)) {
    // Only a map without rows gives no record. One whose characters all lack flags still gives a
    // record with two empty lists, so the extension is present in the level.
    if (rows.empty()) return std::nullopt;
    SourceValue coordinates;
    coordinates.isList = true;
    SourceValue numbers;
    numbers.isList = true;
    const int height = static_cast<int>(rows.size());
    for (int y = 0; y < height; ++y) {
        const std::string& row = rows[static_cast<std::size_t>(height - 1 - y)];
        for (std::size_t x = 0; x < row.size(); ++x) {
            // The caller's function gives the character's meaning; zero or less leaves the slot
            // out of both lists.
            const int flag = flags(row[x]);
            if (flag <= 0) continue;
            coordinates.items.push_back(SourceValue::Scalar(std::to_string(x) + "x" + std::to_string(y)));
            // Added in step with the coordinate, because the lists are parallel: the nth number
            // belongs to the nth coordinate.
            numbers.items.push_back(SourceValue::Scalar(std::to_string(flag)));
        }
    }
    return SourceRecord{id, {{keys, coordinates}, {values, numbers}}};
}

Entry Layers(const LevelSource& level) {
    // The layer "Main" is written first and is the one marked as default; the source's own layers
    // follow it.
    std::vector<Entry> layers{
        Typed(std::nullopt, "KMatchThree.Core.AllSlotsLayer", {Scalar("ID", "Main"), Scalar("default", "1")})};
    for (const SourceLayer& layer : level.layers) {
        std::vector<Entry> coordinates;
        for (const std::string& coordinate : layer.coordinates) coordinates.push_back(Item(coordinate));
        layers.push_back(Typed(std::nullopt, "KMatchThree.Core.SlotLayer",
                               {Scalar("ID", layer.ID), Block("coordinates", std::move(coordinates))}));
    }
    return Block("layers", std::move(layers));
}

Entry Design(const LevelSource& level) {
    // Width by height, so nine rows of seven characters give "7x9". The level needs at least one
    // row, since front() on an empty list is undefined, and the width is taken from the first row
    // alone.
    const std::string size = std::to_string(level.rows.front().size()) + "x" + std::to_string(level.rows.size());
    // A copy, because the gravity and wall records are added after the goals and the source must
    // not change.
    std::vector<SourceRecord> extensions = level.goals;
    // A slot drawn '.' in the gravity rows gets no entry, and with the extension a slot without one
    // keeps no falling direction: nothing falls out of it.
    if (auto gravity = CoordinateMap(level.gravity, "Gravitation", "directionKeys", "directionValues",
                                     [](char symbol) { return LevelSource::FallingSides(symbol); }))
        extensions.push_back(std::move(*gravity));
    if (auto walls = CoordinateMap(level.walls, "Walls", "orientationKeys", "orientationValues",
                                   [](char symbol) { return LevelSource::WallSides(symbol); }))
        extensions.push_back(std::move(*walls));
    return Typed("level", "KMatchThree.Core.Level",
                 {Scalar("size", size), Scalar("gamePlay", level.gamePlay), Scalar("physic", level.physic),
                  Scalar("seed", level.seed), Scalar("nullSlotBlockingType", level.nullSlotBlockingType), Layers(level),
                  Slots(level), Block("slotBlockingTypes"), Records("extensions", extensions)});
}

// The smallest graph that plays a level: start (1) -> build (2) -> complete (3). The tutorial's steps
// follow from 4 on: each starts from the output of the step before it (the build for the first), a
// "with" step from the same output as the step before it.
std::vector<Entry> Graph(const LevelSource& level) {
    std::vector<Entry> nodes{
        Typed(std::nullopt, "KMatchThree.Core.LevelStartNode", {Scalar("ID", "1")}),
        Typed(std::nullopt, "KMatchThree.Core.BuildLevelNode", {Scalar("ID", "2"), Design(level)}),
        Typed(std::nullopt, "KMatchThree.Core.LevelCompleteNode",
              {Scalar("ID", "3"), Scalar("bonus", level.bonus), Scalar("completeType", level.completeType)})};
    // Links read "(node, port)-(node, port)". The first joins start to build and the second joins
    // build to complete; the steps below add one link each.
    std::vector<std::string> links{"(1, 0)-(2, 0)", "(2, 1)-(3, 0)"};
    int source = 2;
    int previous = 2;
    for (std::size_t index = 0; index < level.steps.size(); ++index) {
        const SourceStep& step = level.steps[index];
        // IDs 1 to 3 belong to the fixed nodes, so step 0 becomes node 4.
        const int id = static_cast<int>(index) + 4;
        std::vector<Entry> childs{Scalar("ID", std::to_string(id))};
        for (const auto& [name, value] : step.node.variables) childs.push_back(Value(name, value));
        nodes.push_back(Typed(std::nullopt, step.node.ID, std::move(childs)));
        // Take steps A, B marked together, and C, with IDs 4, 5 and 6. A starts from node 2; B
        // keeps that source and starts from 2 as well; C starts from 4, because B did not become
        // previous. A first step marked together also starts from node 2.
        if (!step.together) source = previous;
        links.push_back("(" + std::to_string(source) + ", 1)-(" + std::to_string(id) + ", 0)");
        if (!step.together) previous = id;
    }
    Entry connections = Block("connections");
    for (const std::string& text : links) connections.childs.push_back(Item(text));
    return {Block("nodes", std::move(nodes)), std::move(connections)};
}

std::string Write(const std::vector<Entry>& entries) {
    Korvane::Serialization::Writer top;
    {
        // Ends with its scope, before top is turned into text.
        Korvane::Serialization::Writer block = top.Subwriter();
        for (const Entry& entry : entries) block.WriteEntry(entry);
    }
    return top.ToString();
}

// Entries without a key never match, and a key that is missing or has no value reads as empty
// text.
std::string EntryText(const Entry& block, const std::string& key) {
    for (const Entry& child : block.childs)
        if (child.key == key && child.value) return *child.value;
    return {};
}

// Text that is not a number or does not fit gives 0, so such entries sort as order 0. Trailing
// characters are ignored: "12a" gives 12.
long long Number(const std::string& text) {
    try {
        return std::stoll(text);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

std::string LevelFileWriter::LevelFile(const LevelSource& level) {
    std::vector<Entry> script = Header(level);
    // Header brings no type of its own, so it is put in front of the other entries here.
    script.insert(script.begin(), Scalar("type", "KMatchThree.Core.LevelScriptOrdered"));
    script.push_back(Scalar("chipBody", level.chipBody));
    std::vector<SourceRecord> extensions;
    // A move limit becomes the first extension, ahead of the level's own; a level without one gets
    // no such record.
    if (level.moves) {
        SourceValue count;
        count.text = *level.moves;
        extensions.push_back({"LevelMovements", {{"count", count}}});
    }
    extensions.insert(extensions.end(), level.scriptExtensions.begin(), level.scriptExtensions.end());
    script.push_back(Records("extensions", extensions));
    // The loop keeps the returned list alive until it ends, so its entries can be moved out
    // instead of copied.
    for (Entry& entry : Graph(level)) script.push_back(std::move(entry));
    return Write(script);
}

// Holds the header alone, without board or graph.
Entry LevelFileWriter::PreviewEntry(const LevelSource& level) {
    return Typed(std::nullopt, "KMatchThree.Core.LevelScriptOrdered", Header(level));
}

std::string LevelFileWriter::WithPreview(const std::string& catalogue, const LevelSource& level) {
    const Korvane::Serialization::Reader reader(catalogue);
    std::vector<Entry> top = reader.data().childs;
    // An empty catalogue gets its type first, so the result is a complete file and not just a list
    // of scripts.
    if (top.empty()) top.push_back(Scalar("type", "KMatchThree.Core.LevelScriptOrderedPreviews"));
    Entry* scripts = nullptr;
    for (Entry& entry : top)
        if (entry.key == "scripts") scripts = &entry;
    // Adding to top may move its entries, so the pointer is taken from the new one. Nothing may be
    // added to top after this, as scripts and list point into it.
    if (!scripts) scripts = &top.emplace_back(Block("scripts"));
    // Set whatever form the entry was read in, because items are about to be placed under it.
    scripts->form = Entry::Form::Block;
    auto& list = scripts->childs;
    const Entry preview = PreviewEntry(level);
    for (Entry& entry : list)
        if (EntryText(entry, "id") == level.ID) {
            // A level already listed is replaced where it stands, so writing it again makes no
            // second entry. Its place stays the same even if its order has changed.
            entry = preview;
            return Write(top);
        }
    const long long order = Number(level.order.value_or(level.ID));
    // Stops at the first entry with a greater order, which relies on the list being in ascending
    // order. With orders 1, 3, 3 and 7, a new 3 goes after the other two and before the 7; the
    // highest order goes to the end.
    auto place = list.begin();
    while (place != list.end() && Number(EntryText(*place, "order")) <= order) ++place;
    list.insert(place, preview);
    return Write(top);
}

} // namespace KMatchThree::Tools
