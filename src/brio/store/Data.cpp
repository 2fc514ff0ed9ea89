/*
 * Keeps one JSON tree of values in memory and mirrors the declared keys in a file. Reads walk the
 * tree by dotted path, and writes end in the path form of set, which changes the tree and then
 * tells the dispatcher. Loading goes from decoding through normalising and mending to one set per
 * top-level key; saving dumps the table, enciphers it if there is a cipher and hands it to a
 * background writer. Late failures of that writer pass through report into lastSaveFailed_, which
 * decides whether a resume reads the file or writes it again.
 */
#include "brio/store/Data.h"

#include "brio/bus/Dispatcher.h"
#include "brio/bus/namespaces.h"
#include "brio/store/normalise.h"
#include "brio/strings.h"
#include "engine/Runtime.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace brio {

using engine::Folder;

namespace {

/// The entry of a map under that key, or of a list at that position.
template <class Table>
Table* entryOf(Table& table, std::string_view segment) {
    if (table.is_object()) {
        const auto found = table.find(segment);
        return found == table.end() ? nullptr : &*found;
    }
    // Zero stands for a segment that is no number and fails the range check, so "x" finds nothing
    // in a list, while "2" gives index 1.
    const double position = toNumber(segment).value_or(0);
    const bool listed = table.is_array() && position >= 1 && position <= static_cast<double>(table.size());
    return listed ? &table[static_cast<std::size_t>(position) - 1] : nullptr;
}

/// Adds the entry when it is missing. A list that it doesn't continue becomes a map.
Json& openEntry(Json& table, const std::string& segment) {
    if (Json* entry = entryOf(table, segment))
        return *entry;
    // In a list of three, "4" appends a null for the caller to fill. "6" would leave a gap, so the
    // list is rebuilt below as a map with the keys "1" to "3", and "6" is added to that.
    if (table.is_array() && toNumber(segment) == static_cast<double>(table.size() + 1))
        return table.emplace_back();
    if (!table.is_object()) {
        Json map = Json::object();
        for (std::size_t i = 0; table.is_array() && i < table.size(); ++i)
            map[std::to_string(i + 1)] = std::move(table[i]);
        table = std::move(map);
    }
    return table[segment];
}

std::runtime_error unreadable(std::string_view name) {
    return std::runtime_error(fmt::format("data:loadFileFromPath \t Unable to load file with path: {}", name));
}

} // namespace

Data::Data(engine::Runtime& runtime, Dispatcher& dispatcher)
    : runtime_(runtime), dispatcher_(dispatcher), values_(std::make_unique<Json>(Json::object())),
      scope_(runtime.scheduler) {}

Data::~Data() = default;

// With ranks holding [5, 8], "ranks.2" finds the list first and then 8. The pointer leads into the
// tree, so a later set may leave it dangling.
const Json* Data::find(std::string_view path) const {
    const Json* value = values_.get();
    for (;;) {
        const std::size_t dot = path.find('.');
        value = entryOf(*value, path.substr(0, dot));
        if (!value || dot == path.npos)
            return value;
        path.remove_prefix(dot + 1);
    }
}

Json Data::get(std::string_view path) const {
    const Json* value = find(path);
    if (!value)
        return nullptr;
    // A text found by a dotted path is converted on the way out, so "12" inside a map comes back
    // as the number 12. A top-level text stays a text.
    return value->is_string() && path.find('.') != path.npos ? normalise(*value) : *value;
}

std::optional<int> Data::get(Key<NumberMap> key, std::string_view entry) const {
    return Stored<int>::read(get(fmt::format("{}.{}", key.name, entry)));
}

void Data::set(Key<NumberMap> key, std::string_view entry, int value) {
    set(fmt::format("{}.{}", key.name, entry), value);
}

void Data::set(std::string_view path, const Json& value) {
    const auto segments = split(path, ".");
    if (segments.empty() || value.is_null())
        return;
    Json* entry = values_.get();
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // The root is always a map, so this can't fire at the first segment, and segments[i - 1]
        // exists. It only meets values that were there before the call, so a throw leaves the tree
        // as it was. With a at 5, setting a.b throws.
        if (!entry->is_structured() && !entry->is_null() && *entry != false)
            throw std::runtime_error(fmt::format("Attempt to add entry \"{}\" to {} \"{}\"", segments[i],
                                                 entry->type_name(), segments[i - 1]));
        entry = &openEntry(*entry, segments[i]);
    }
    *entry = value;
    // Sent last, so that a listener reading the store finds the new value.
    dispatcher_.send(DATA.set, {path, value});
}

Json Data::persisted() const {
    Json table = Json::object();
    for (const Default& declared : defaults_)
        table[declared.name] = get(declared.name);
    return table;
}

bool Data::save() {
    return save(persisted(), storeFile);
}

bool Data::save(const Json& table, std::string_view name) {
    // Bytes that aren't valid UTF-8 are replaced, where the default handler would throw.
    std::string content = table.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (std::string enciphered = cipher_ ? cipher_->encipher(content, buildKey(name)) : ""; !enciphered.empty())
        content = std::move(enciphered);
    // Known failures of earlier writes are taken in before this one starts. Collected later, they
    // would count against the new save.
    report(writer_.takeFailures());
    const auto file = runtime_.files.path(name, Folder::documents);
    // A file kept because it couldn't be read was named in the log then; the player is still warned at every save.
    if (untouchable_.contains(name) && runtime_.files.exists(name, Folder::documents)) {
        lastSaveFailed_ = lastSaveFailed_ || name == storeFile;
        saveFailed.emit();
        return false;
    }
    const std::error_code error =
        file ? writer_.write(*file, content) : std::make_error_code(std::errc::invalid_argument);
    if (error) {
        report({{std::string(name), error}});
        return false;
    }
    // Provisional, as the flush can still fail; report then sets the flag again.
    if (name == storeFile)
        lastSaveFailed_ = false;
    // A game that has been sent to sleep may be ended without another word.
    if (isAsleep_) {
        // Only a failure of this very file makes the save fail. Those of other files are just
        // reported.
        const auto failures = writer_.settle();
        report(failures);
        if (std::ranges::any_of(failures, [&](const auto& failure) { return failure.file == *file; }))
            return false;
    }
    // A barred name gets this far only when its file was found to be gone, so the one just written
    // may be replaced from now on.
    untouchable_.erase(std::string(name));
    dispatcher_.send(DATA.save, {name});
    return true;
}

bool Data::settle() {
    report(writer_.settle());
    return !lastSaveFailed_;
}

bool Data::isBehind() {
    report(writer_.takeFailures());
    return lastSaveFailed_;
}

void Data::report(const std::vector<engine::BackgroundWriter::Failure>& failures) {
    for (const auto& [file, error] : failures) {
        runtime_.log.write(fmt::format("Could not save {}: {}", file.filename().native(), error.message()));
        // Once set, the flag outlasts batches that don't name the store's file; a later save of
        // the store clears it.
        lastSaveFailed_ = lastSaveFailed_ || file.filename() == storeFile;
    }
    if (!failures.empty())
        saveFailed.emit();
}

Json Data::load(std::string_view name, Folder folder) {
    if (folder == Folder::documents) {
        // A save may still be on its way to the disk, and the read must not overtake it.
        settle();
        return merge(readDocument(name), name);
    }
    const auto content = runtime_.files.read(name, folder);
    if (!content)
        throw unreadable(name);
    return merge(decode(*content, name), name);
}

Json Data::decode(const std::string& content, std::string_view name) const {
    // Plain JSON is tried first, so a file written without a cipher still loads after one is
    // enabled. A lone number also parses, but is no table and goes on to the cipher.
    auto table = engine::parseJson(content);
    if (table && table->is_structured())
        return std::move(*table);
    if (!cipher_)
        throw std::runtime_error("data:attemptDecryption \t Unable to decrypt file.");
    if (const auto text = cipher_->decipher(content, buildKey(name))) {
        table = engine::parseJson(text->empty() ? "{}" : *text);
        if (table && table->is_structured())
            return std::move(*table);
    }
    throw std::runtime_error(fmt::format("data:decodeFile \t Unable to decode file.{}", name));
}

Json Data::readDocument(std::string_view name) {
    if (runtime_.files.exists(name, Folder::documents)) {
        const auto content = runtime_.files.read(name, Folder::documents);
        if (content.error == std::errc::permission_denied) {
            // Not damage: left by a run with other rights, say. It holds the progress, so nothing replaces it.
            runtime_.log.write(
                fmt::format("{} can't be read, and is left as it is: {}", name, content.error.message()));
            untouchable_.emplace(name);
        } else {
            try {
                if (content)
                    return decode(*content, name);
                // Thrown into the catch below, so that other read errors set the file aside just
                // as damage does.
                throw unreadable(name);
            } catch (const std::runtime_error& error) {
                runtime_.log.write(error.what());
                // Has to come before the save below, which would write over the damaged file.
                moveAside(name);
            }
        }
    }
    // The store's new file takes the present values of the persisted keys, and any other file
    // starts empty.
    Json fresh = name == storeFile ? persisted() : Json::object();
    // A folder that can't be reached looks empty. Should it come back with the file in it, that holds the progress.
    if (!save(fresh, name))
        untouchable_.emplace(name);
    return fresh;
}

void Data::moveAside(std::string_view name) {
    const auto [isMoved, line] = runtime_.files.setAside(name);
    if (!isMoved)
        untouchable_.emplace(name);
    runtime_.log.write(line);
}

Json Data::merge(const Json& content, std::string_view name) {
    Json table = normalise(content);
    for (const auto& [key, value] : table.items()) {
        // items() counts list entries from 0 and paths count from 1, so "0" becomes "1".
        const std::string path = table.is_array() ? std::to_string(std::stoul(key) + 1) : key;
        const auto declared = std::ranges::find(defaults_, path, &Default::name);
        if (declared != defaults_.end()) {
            // An id made of digits is still a text, and must keep every one of them.
            auto sound = value.is_number() && content[key].is_string() ? declared->mend(content[key]) : nullptr;
            // For an int key, the text "5" fails the first mend and passes here as the number 5.
            sound = sound ? sound : declared->mend(value);
            // A value of the wrong kind gives way to the default, in the returned table as well.
            value = sound ? *sound : *declared->value;
        }
        // A key with a dot in it is taken as a path and can run into a scalar. Then only that
        // entry is dropped.
        try {
            set(path, value);
        } catch (const std::runtime_error& error) {
            runtime_.log.write(fmt::format("{}: {}", name, error.what()));
        }
    }
    hasLoaded_ = hasLoaded_ || name == storeFile;
    dispatcher_.send(DATA.load, {name});
    return table;
}

void Data::persist(std::vector<Default> defaults) {
    if (!defaults_.empty())
        throw std::logic_error("Persist can only be called once. It is for saving default values");
    defaults_ = std::move(defaults);
    // This also keeps the list from being empty, so a second call throws even if the first
    // declared nothing.
    defaults_.emplace_back(keys::firstLaunch, true);
    // The defaults are in place before the first event, so a key that the file lacks keeps its
    // default.
    for (const Default& declared : defaults_)
        set(declared.name, *declared.value);
    runtime_.system.connect(scope_, [this](engine::SystemEvent event) { onSystemEvent(event); });
}

void Data::onSystemEvent(engine::SystemEvent event) {
    using enum engine::SystemEvent;
    // Set before the save below, which then waits for the disk.
    isAsleep_ = event == suspend || event == exit;
    if (event == exit)
        set(keys::firstLaunch, false);
    // Brings lastSaveFailed_ up to date for the choice below. When the store is ahead of its file,
    // loading would bring back old values, so it is saved again instead.
    if (event == resume)
        settle();
    if (event == start || (event == resume && !lastSaveFailed_))
        load();
    else
        save();
}

void Data::reset() {
    Json table = Json::object();
    for (const Default& declared : defaults_)
        table[declared.name] = *declared.value;
    // The events of the save and the merge go out first, so DATA.reset arrives when the defaults
    // are in place.
    save(table, storeFile);
    merge(table, storeFile);
    dispatcher_.send(DATA.reset);
}

void Data::enableEncryption(std::unique_ptr<Cipher> cipher) {
    if (!cipher)
        throw std::invalid_argument("Encryption needs a cipher");
    cipher_ = std::move(cipher);
}

const std::string& Data::buildKey(std::string_view) const {
    return runtime_.settings["store.keyText"];
}

} // namespace brio
