/*
 * Reads a folder's sheet.json and turns the drawings it calls for into frames. The constructor
 * lists the folder's drawings, takes the defaults from the kind of table and lets the other
 * members of the JSON change them; after that the object stays as it is. `frames()` renders
 * portraits, the folder's own drawings and borrowed ones, in this order, while `inputs()` names
 * source files without rendering.
 */
#include "art/SheetSource.h"

#include "art/Drawing.h"
#include "art/Parallel.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace art {
namespace {

constexpr auto fileName = "sheet.json";

template <class Choice>
Choice choose(const std::string& name, const std::map<std::string, Choice>& choices) {
    if (!choices.contains(name))
        throw std::runtime_error(fmt::format("\"{}\" is not one of the choices", name));
    return choices.at(name);
}

} // namespace

bool SheetSource::isAt(const Path& folder) {
    return std::filesystem::exists(folder / fileName);
}

SheetSource::SheetSource(const Path& folder) : file_(folder / fileName), drawings_(filesIn(folder, ".svg")) {
    blaming(file_, [&] {
        const Json json = readJson(file_);
        table_ =
            choose<TableKind>(json.at("table"), {{"sprite", TableKind::sprite}, {"skeleton", TableKind::skeleton}});
        // Has to come before the members are read, since "trim" overrules it. Without that member
        // a sprite sheet trims all frames and a skeleton's sheet none.
        trimsAll_ = table_ == TableKind::sprite;
        if (const Path namesake = withSuffix(folder, ".json"); std::filesystem::exists(namesake))
            skeletons_.push_back(namesake);
        for (const auto& [member, value] : json.items())
            if (member != "table")
                read(member, value);
    });
}

// Paths count from the folder of sheet.json. Folding the ".." away gives "spine/cat.json" for
// "../cat.json" in "spine/cat/sheet.json", a form in which the "skeletons" member can compare
// files by path.
Path SheetSource::resolve(const Json& relative) const {
    Path path = (file_.parent_path() / relative.get<std::string>()).lexically_normal();
    if (!std::filesystem::exists(path))
        throw std::runtime_error(fmt::format("refers to {}, but there is no such file", relative.dump()));
    return path;
}

void SheetSource::read(const std::string& member, const Json& value) {
    if (member == "trim") {
        // A list, even an empty one, replaces trimming everything: `isTrimmed` then goes by the
        // names alone.
        trimsAll_ = false;
        value.get_to(trimmed_);
    } else if (member == "singles") {
        value.get_to(writesSingles_);
    } else if (member == "steps") {
        value.get_to(steps_);
    } else if (member == "skeletons") {
        for (const Json& name : value)
            if (const Path file = resolve("../" + name.get<std::string>() + ".json");
                !std::ranges::count(skeletons_, file))
                skeletons_.push_back(file);
    } else if (member == "frames") {
        for (const auto& [name, from] : value.items())
            borrowed_.push_back(from.is_string() ? Borrowed{name, resolve(from)}
                                                 : Borrowed{name, resolve(from.at("file")), from.value("scale", 1.f)});
    } else if (member == "portraits") {
        using enum Portraits::Look;
        portraits_ = {
            filesIn(resolve(value.at("of")), ".svg"),
            choose<Portraits::Look>(value.at("look"), {{"plain", plain}, {"grey", grey}, {"silhouette", silhouette}}),
            value.contains("mark") ? std::optional(resolve(value["mark"])) : std::nullopt};
    } else {
        // Refusing unknown members keeps a misspelt one from being passed over in silence.
        throw std::runtime_error(fmt::format("unknown member \"{}\"", member));
    }
}

std::vector<Path> SheetSource::inputs() const {
    std::vector<Path> inputs = portraits_ ? portraits_->inputs() : std::vector<Path>{};
    inputs.push_back(file_);
    inputs.insert(inputs.end(), drawings_.begin(), drawings_.end());
    for (const Borrowed& borrowed : borrowed_)
        inputs.push_back(borrowed.file);
    return inputs;
}

Frames SheetSource::framesOf(const Path& file) const {
    const Drawing drawing(file);
    if (steps_ <= 0)
        return drawing.frames();
    Frames frames;
    // With 4 steps a drawing "run" gives "run1" to "run4" at the moments 0, 0.25, 0.5 and 0.75; 1
    // is left out. With 12 the names are padded, as in "run01", which keeps them in order when
    // sorted.
    for (int step = 0; step < steps_; ++step)
        frames.push_back({fmt::format("{}{:0{}}", file.stem().string(), step + 1, std::to_string(steps_).size()),
                          drawing.render(1, static_cast<double>(step) / steps_)});
    return frames;
}

Frames SheetSource::frames() const {
    Frames frames = portraits_ ? portraits_->frames() : Frames{};
    for (Frames& some : mapInParallel(drawings_, [this](const Path& file) { return framesOf(file); }))
        std::ranges::move(some, std::back_inserter(frames));
    for (const Borrowed& borrowed : borrowed_)
        frames.push_back({borrowed.name, Drawing(borrowed.file).render(borrowed.scale)});
    // A name to trim that no frame bears would have no effect in `isTrimmed`, so it is reported
    // here, once all frames are known.
    for (const std::string& name : trimmed_)
        if (!findFrame(frames, name))
            throw SourceError(file_, fmt::format("there is no frame \"{}\" to trim", name));
    return frames;
}

} // namespace art
